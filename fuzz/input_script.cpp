// An input script (--input-script) and the brand-name text helpers: a script parses or
// names its bad line, its events fire in time order with finite positions, and any text a
// player types becomes a brand name the sign and the save file can hold.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "levelend/BrandFonts.h"
#include "levelend/BrandNamingRenderer.h"
#include "persistence/SaveData.h"
#include "platform/ScriptedInput.h"
#include "platform/json/JsonRecord.h"
#include "platform/text/Utf8.h"

namespace {

bool WellFormed(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = engine::Utf8::SequenceLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void CheckScript(const std::string& text) {
  std::string error;
  std::optional<engine::ScriptedInput> script = engine::ScriptedInput::Parse(text, &error);
  if (!script) {
    FUZZ_CHECK(error.rfind("line ", 0) == 0, "a bad script names its line");
    return;
  }
  engine::InputState state;
  for (double t : {0.0, 0.5, 1.0, 10.0, 1e6, 1e300}) {
    state.BeginFrame();
    script->Poll(t, state);
    for (const engine::Touch& touch : state.touches) {
      FUZZ_CHECK(std::isfinite(touch.position.x) && std::isfinite(touch.position.y) &&
                     std::isfinite(touch.deltaPosition.x) && std::isfinite(touch.deltaPosition.y),
                 "a scripted touch is somewhere on the screen");
    }
  }
}

void CheckBrandName(const std::string& typed) {
  const std::string clean = engine::Utf8::Sanitize(typed);
  FUZZ_CHECK(WellFormed(clean), "a sanitized text is well-formed UTF-8");
  FUZZ_CHECK(engine::Utf8::CountCodePoints(clean) <= engine::Utf8::CountCodePoints(typed),
             "sanitizing only removes");
  const std::string shown = BrandNamingRenderer::ShownName(typed);
  FUZZ_CHECK(WellFormed(shown), "the sign shows well-formed text");
  FUZZ_CHECK(engine::Utf8::CountCodePoints(shown) <= BrandNamingRenderer::kMaxBrandNameLength,
             "the sign shows at most its length");
  FUZZ_CHECK(clean.rfind(shown, 0) == 0, "the sign shows the start of the name");
  const float size = BrandFonts::FittedSize(shown, 20);
  FUZZ_CHECK(std::isfinite(size) && size > 0 && size <= 20, "a name gets a usable text size");

  // Whatever the record holds, the save file stays JSON and a read cuts it to the sign.
  SaveData record;
  record.brandName = typed;
  std::string error;
  const nlohmann::json json = engine::ParseJson(record.ToJsonText(), &error);
  FUZZ_CHECK(json.is_object(), "a record with any brand name writes as JSON");
  SaveData read;
  engine::JsonReader reader(json, "save file");
  read.ReadFrom(reader);
  read.CorrectValues();
  FUZZ_CHECK(engine::Utf8::CountCodePoints(read.brandName) <= SaveData::kMaxBrandNameLength,
             "a read brand name fits the sign");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckScript(text);
  CheckBrandName(text);
  return 0;
}
