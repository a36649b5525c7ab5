// Every reader of JSON from outside the game (save, preferences, remote values, level files,
// input scripts) against numbers no double holds and values nested far too deep: each is
// refused with its reason, where it used to abort the game or overflow the stack.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/RemoteConfigManager.h"
#include "core/StoreInformation.h"
#include "persistence/LevelSequenceData.h"
#include "persistence/LevelTemplateData.h"
#include "persistence/SaveSystem.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/Log.h"
#include "platform/ScriptedInput.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDataDirectory.h"

namespace {

using testsupport::FilesStartingWith;
using testsupport::WriteText;

// Runs one set of harmful JSON values through the readers of outside data and expects a refusal
// that names the reason. A Reader pairs a function that embeds a value in an otherwise valid
// document with one that reads the document and returns an Outcome, which hides whether the reader
// reports by return value, error text, log or a file set aside. The main test crosses the readers
// with the bad values, and a second test pins the exact depth limit of the parser.
std::string NestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Depth 2 gives {"a":{"a":1}}. Objects are tried besides arrays because a parser may handle the
// two on separate paths.
std::string NestedObjects(size_t depth) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(depth, '}');
}

struct Outcome {
  bool accepted = false;
  std::string said;  // the error text or the log lines
};

// Joins both channels, so a test can search one text whether the reader returned its error or only
// logged it.
std::string Said(const engine::LogCapture& log, const std::string& error = "") {
  std::string text = error;
  for (const engine::LogLine& line : log.Lines()) text += "\n" + line.text;
  return text;
}

struct Reader {
  const char* name;
  // The rest of the document must be valid for its reader, or a refusal would say nothing about
  // the embedded value.
  std::function<std::string(const std::string& value)> embed;  // a document holding it
  std::function<Outcome(const std::string& text)> read;
};

std::vector<Reader> Readers(const testsupport::TempDataDirectory& dir) {
  // The readers outlive this function, so they capture the path by value; the directory itself
  // belongs to the caller and must exist for as long as they are used.
  const std::filesystem::path file = dir.Path() / "input.json";
  return {
      {"save file", [](const std::string& v) { return R"({"levelNumber":3,"coin":)" + v + "}"; },
       [](const std::string& text) {
         // A fresh directory for each read, so a file set aside by an earlier read cannot be
         // mistaken for one of this read.
         testsupport::TempDataDirectory data;
         WriteText(data.Path() / "Saves" / "app_data.dat", text);
         engine::LogCapture log;
         SaveSystem system;
         // Accepted means that no copy with the ending .bad- was set aside and that level number 3
         // really arrived; starting over with default data would fail the second condition.
         return Outcome{FilesStartingWith(data.Path() / "Saves", "app_data.dat.bad-").empty() &&
                            system.Data().levelNumber == 3,
                        Said(log)};
       }},
      {"preferences", [](const std::string& v) { return R"({"a":)" + v + "}"; },
       [](const std::string& text) {
         testsupport::TempDataDirectory data;
         WriteText(data.Path() / "prefs.json", text);
         // Preferences are kept in memory for the process. This reset makes the next access read
         // the file just written, and the one after the check drops its values before the
         // directory goes.
         engine::PlayerPrefs::ResetForTests();
         engine::LogCapture log;
         // The value is not needed; the call is there to make the preferences load.
         engine::PlayerPrefs::GetInt("a");
         const bool kept = FilesStartingWith(data.Path(), "prefs.json.bad-").empty();
         engine::PlayerPrefs::ResetForTests();
         return Outcome{kept, Said(log)};
       }},
      {"remote configuration file",
       [](const std::string& v) { return R"({"bonus_config":)" + v + "}"; },
       [file](const std::string& text) {
         WriteText(file, text);
         // A local configuration, so the shared instance keeps nothing of the bad input.
         RemoteConfig config;
         engine::LogCapture log;
         std::string error;
         const bool loaded = config.LoadFromFile(file, &error);
         GameSettings settings;
         RemoteConfigManager::Apply(settings, config);  // reads every key, the JSON ones too
         return Outcome{loaded, Said(log, error)};
       }},
      {"level file",
       [](const std::string& v) {
         return R"({"trackLength":100,"objects":[{"kind":"finish","position":[0,0,100],)"
                R"("params":{"note":)" +
                v + "}}]}";
       },
       [file](const std::string& text) {
         WriteText(file, text);
         std::vector<std::string> errors;
         const bool parsed = LevelTemplateData::Load(file, errors).has_value();
         std::string said;
         for (const std::string& e : errors) said += e + "\n";
         return Outcome{parsed, said};
       }},
      {"input script", [](const std::string& v) { return R"({"t":1,"press":"A","x":)" + v + "}"; },
       [](const std::string& text) {
         std::string error;
         return Outcome{engine::ScriptedInput::Parse(text, &error).has_value(), error};
       }},
      {"remote upgrade table",
       [](const std::string& v) { return R"({"count":0,"costs":[],"values":[],"x":)" + v + "}"; },
       [](const std::string& text) {
         std::string error;
         return Outcome{
             RemoteConfigManager::UpgradeConfig::CreateFromJson(text, &error).has_value(), error};
       }},
      {"remote store details",
       [](const std::string& v) {
         return R"({"storePrices":[],"storeMultipliers":[],"storeRewardedNeeded":[],"x":)" + v +
                "}";
       },
       [](const std::string& text) {
         std::string error;
         return Outcome{StoreInformation::FromJson(text, &error).has_value(), error};
       }},
      {"level sequence",
       [](const std::string& v) { return R"({"levelSequence":[1,2],"x":)" + v + "}"; },
       [](const std::string& text) {
         engine::LogCapture log;
         return Outcome{LevelSequenceData::FromJsonText(text, "sequence").has_value(), Said(log)};
       }},
  };
}

TEST(OutsideJsonTest, HugeNumbersAndDeepNestingAreRefusedWithTheirReason) {
  // The level file reader checks object kinds, and its document contains a finish.
  RegisterCoreTrackObjects();
  RemoteConfig::GetInstance().Clear();
  testsupport::TempDataDirectory dir;
  struct Bad {
    const char* name;
    std::string value;
    const char* reason;
  };
  // The reason is a fragment to find in the message, which is why the negative number is looked
  // for without its sign. A double ends near 1.8e308, so both numbers are out of range. The last
  // value is at the limit by itself and goes over it through the object it is embedded in.
  const Bad bad[] = {
      {"beyond double range", "1e400", "1e400"},
      {"beyond double range, negative", "-2e308", "2e308"},
      {"arrays 100,000 deep", NestedArrays(100000), "nested deeper"},
      {"objects 100,000 deep", NestedObjects(100000), "nested deeper"},
      {"just over the limit", NestedArrays(size_t(engine::kMaxJsonDepth)), "nested deeper"},
  };
  for (const Reader& reader : Readers(dir)) {
    SCOPED_TRACE(reader.name);
    // The same document with a plain 1 must pass first; otherwise a reader that refuses everything
    // would pass the checks below.
    const Outcome fine = reader.read(reader.embed("1"));
    EXPECT_TRUE(fine.accepted) << fine.said;
    for (const Bad& b : bad) {
      SCOPED_TRACE(b.name);
      const Outcome refused = reader.read(reader.embed(b.value));
      EXPECT_FALSE(refused.accepted);
      // The output is cut to 400 characters because a message may repeat a very long input.
      EXPECT_NE(refused.said.find(b.reason), std::string::npos) << refused.said.substr(0, 400);
    }
  }
}

TEST(OutsideJsonTest, NestingUpToTheLimitParses) {
  std::string error;
  // Here the arrays stand alone, with no object around them, so exactly kMaxJsonDepth levels must
  // parse and one more must not.
  EXPECT_FALSE(
      engine::ParseJson(NestedArrays(size_t(engine::kMaxJsonDepth)), &error).is_discarded())
      << error;
  EXPECT_TRUE(
      engine::ParseJson(NestedArrays(size_t(engine::kMaxJsonDepth) + 1), &error).is_discarded());
  EXPECT_EQ(error, "nested deeper than 32 levels");
}

}  // namespace
