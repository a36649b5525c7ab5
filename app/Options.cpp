/*
 * Turns the command line into an Options value, or into a one-line error for the caller to print.
 * Parse fills one local Options through two lookup tables, one of flags that carry a value and one
 * of plain switches, then a loop feeds it the arguments in order. Each table entry judges its own
 * value; rules that join several flags wait until the loop has ended, so the order of flags
 * doesn't matter to them. The help text is a separate literal that has to be kept in step with the
 * tables and the defaults by hand.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

#include "liveops/ThemeType.h"

namespace {

// Accepts the text only if the whole of it is one finite number; on failure `out` keeps its old
// value.
bool ParseFloat(const std::string& text, float& out) {
  try {
    size_t used = 0;
    float v = std::stof(text, &used);
    // stof stops quietly at the first character it can't use: "0.5s" gives used = 3 of 4 and is
    // refused. It also reads "inf", which would otherwise pass a check such as > 0.
    if (used != text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
  } catch (...) {
    // stof throws both for text without a number, the empty string included, and for a number out
    // of float's range.
    return false;
  }
}

// Takes decimal digits with no leading space or plus sign; a minus sign works only for signed T.
// Text such as "12x" returns false but has already stored 12 in `out`, so callers must not use
// `out` after a failure.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
  // A number too large for T comes back as an error in `ec` instead of wrapping round.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "720x1280": both sides from 64 to 16384 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  // The split is at the first 'x', so "720x1280x2" leaves "1280x2" for the height and fails, as
  // does an empty side in "x1280".
  if (!ParseInteger(text.substr(0, x), w) || !ParseInteger(text.substr(x + 1), h)) return false;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
  // Written only once both sides have passed, so a refused size leaves the caller's pair whole.
  width = w;
  height = h;
  return true;
}

// `out` has three states: it stays empty when the flag is never given, which differs from an
// explicit "unavailable".
bool ParseAvailability(const std::string& text, std::optional<bool>& out) {
  if (text == "available") {
    out = true;
  } else if (text == "unavailable") {
    out = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace

const char* Options::HelpText() {
  return R"(candles: a candle-making runner.

Usage: candles [flags]

  --headless                run without a window (the default where no display exists)
  --autoplay                a bot plays: presses start, steers, leaves the level-end stores
  --dt SECONDS              fixed frame time of a headless run or a window run with --frames,
                            from 0.0001 to 1 (default 0.0166667)
  --seed N                  seed of the game's random numbers (default 1)
  --theme NAME              switch to a season's look at start and keep it: normal_theme,
                            halloween_theme, christmas_theme, valentines_theme,
                            spring_break_theme
  --frames N                stop after N frames (a window then steps a fixed --dt per frame)
  --until WHAT              stop at level-complete, level-failed, card, or next-level (the
                            scene after a level end, once the card or the retry led on)
  --levels N                play N levels in a row (with --until card, the default), printing
                            the summary line at the end of each level
  --max-seconds S           give up after S simulated seconds (default 900 per level)
  --input-script FILE       timed touches and presses, one JSON object a line
  --data-dir DIR            where the save file, preferences and analytics live
  --remote-config FILE      remote configuration values (a JSON object)
  --assets DIR              the game's data folder (default: the one it was built with)
  --print-settings          print the tuning values after remote overrides, then exit
  --validate-levels         check every level file, then exit (non-zero on a problem)
  --ad-ready-delay S        simulated ad network: seconds until it is ready
  --interstitial available|unavailable
  --rewarded available|unavailable
  --rewarded-result finished|skipped|failed
  --log-level debug|info|warning|error
  --window WxH              window size in screen units (default 720x1280)
  --fullscreen              fill the primary monitor
  --screenshot FILE         with --frames: write the last frame as a PNG, then exit
  --frame-stats             print frame-time percentiles and draw calls per frame at exit
  --dump-ui                 when the run stops, print every shown UI element as a JSON line
  --bench-wall              draw a test scene of the 1,000-layer score wall instead of the game
  --showcase                draw a test scene with every look the window has instead of the game
  --scene season-pass       open the season pass demo scene instead of the game (headless
                            with --frames N)
  --editor LEVEL_FILE       open the level editor on a level file (a new level if it is missing)
  --export-level-data FILE  print a level file as its LevelData record (JSON), then exit
  --import-level-data FILE  print the level file of a LevelData record, then exit
  --balance-report DIR      play every level with the bot and write DIR/report.json and
                            DIR/report.html (charts of candles, money and losses per level)
  --seeds K                 with --balance-report: seeds 1 to K for each level (default 3)
  --jobs J                  with --balance-report: processes at once (default: one per core)
  --help                    this text
  --version                 the game's version
)";
}

// `error` must not be null: it is written through on each failing path, and left alone on success.
std::optional<Options> Options::Parse(int argc, char** argv, std::string* error) {
  // Declared before the tables because their lambdas and pointers refer to it. A flag given twice
  // simply overwrites, so the last value wins.
  Options o;
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> withValue = {
      // A frame shorter than 0.1 ms would never let a run reach its end.
      {"--dt",
       [&](const std::string& v) { return ParseFloat(v, o.dt) && o.dt >= 1e-4f && o.dt <= 1; }},
      {"--seed", [&](const std::string& v) { return ParseInteger(v, o.seed); }},
      {"--frames",
       [&](const std::string& v) { return ParseInteger(v, o.frames) && o.frames >= 0; }},
      {"--until",
       [&](const std::string& v) {
         o.until = v;
         return v == "level-complete" || v == "level-failed" || v == "card" || v == "next-level";
       }},
      {"--max-seconds",
       [&](const std::string& v) {
         // Remembered apart from the value, since the scaling after the loop must tell a given 900
         // from the default 900.
         o.maxSecondsGiven = true;
         return ParseFloat(v, o.maxSeconds) && o.maxSeconds > 0;
       }},
      {"--levels",
       [&](const std::string& v) {
         return ParseInteger(v, o.levels) && o.levels >= 1 && o.levels <= 10000;
       }},
      // Authoring only, so not in the help text.
      {"--write-level-sequence",
       [&](const std::string& v) {
         return ParseInteger(v, o.writeLevelSequence) && o.writeLevelSequence >= 1;
       }},
      {"--input-script", [&](const std::string& v) { return !(o.inputScript = v).empty(); }},
      {"--data-dir", [&](const std::string& v) { return !(o.dataDir = v).empty(); }},
      {"--remote-config", [&](const std::string& v) { return !(o.remoteConfig = v).empty(); }},
      {"--assets", [&](const std::string& v) { return !(o.assetDir = v).empty(); }},
      {"--ad-ready-delay",
       [&](const std::string& v) {
         // Parsed into a local first, so the optional becomes set only by a valid delay; zero is
         // allowed.
         float s = 0;
         if (!ParseFloat(v, s) || s < 0) return false;
         o.adReadyDelay = s;
         return true;
       }},
      {"--interstitial",
       [&](const std::string& v) { return ParseAvailability(v, o.interstitialAvailable); }},
      {"--rewarded",
       [&](const std::string& v) { return ParseAvailability(v, o.rewardedAvailable); }},
      {"--rewarded-result",
       [&](const std::string& v) {
         o.rewardedResult = v;
         return v == "finished" || v == "skipped" || v == "failed";
       }},
      {"--window",
       [&](const std::string& v) { return ParseWindowSize(v, o.windowWidth, o.windowHeight); }},
      {"--screenshot", [&](const std::string& v) { return !(o.screenshot = v).empty(); }},
      {"--scene",
       [&](const std::string& v) {
         o.scene = v;
         return v == "season-pass";
       }},
      {"--editor", [&](const std::string& v) { return !(o.editor = v).empty(); }},
      {"--export-level-data",
       [&](const std::string& v) { return !(o.exportLevelData = v).empty(); }},
      {"--import-level-data",
       [&](const std::string& v) { return !(o.importLevelData = v).empty(); }},
      {"--balance-report", [&](const std::string& v) { return !(o.balanceReport = v).empty(); }},
      {"--seeds",
       [&](const std::string& v) {
         return ParseInteger(v, o.seeds) && o.seeds >= 1 && o.seeds <= 1000;
       }},
      {"--jobs",
       [&](const std::string& v) {
         // 0 is the default that stands for one per core, so it can't be asked for by number.
         return ParseInteger(v, o.jobs) && o.jobs >= 1 && o.jobs <= 1024;
       }},
      {"--theme",
       [&](const std::string& v) {
         // Kept as text; main parses the name again, which this check guarantees will succeed.
         o.theme = v;
         return StudioVarnel::ParseThemeName(v).has_value();
       }},
      {"--log-level",
       [&](const std::string& v) {
         o.logLevel = v;
         return v == "debug" || v == "info" || v == "warning" || v == "error";
       }},
  };
  const std::map<std::string, bool*> switches = {
      {"--headless", &o.headless},
      {"--autoplay", &o.autoplay},
      {"--print-settings", &o.printSettings},
      {"--validate-levels", &o.validateLevels},
      {"--help", &o.help},
      {"--version", &o.version},
      {"--fullscreen", &o.fullscreen},
      {"--frame-stats", &o.frameStats},
      {"--dump-ui", &o.dumpUi},
      {"--bench-wall", &o.benchWall},
      {"--showcase", &o.showcase},
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    // Tells "--data-dir=" (an empty value, refused by its setter) from "--data-dir", which takes
    // the next argument.
    bool inlineValue = false;
    // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b".
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    if (auto s = switches.find(arg); s != switches.end()) {
      if (inlineValue) {
        *error = arg + " takes no value (see --help)";
        return std::nullopt;
      }
      *s->second = true;
      continue;
    }
    // Names must match exactly, and a bare word without dashes also ends up here as an unknown
    // flag.
    auto v = withValue.find(arg);
    if (v == withValue.end()) {
      *error = "unknown flag " + arg + " (see --help)";
      return std::nullopt;
    }
    if (!inlineValue) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value (see --help)";
        return std::nullopt;
      }
      // The next argument is taken whatever it looks like, so "--frames -5" reaches the setter and
      // is refused there as a bad value.
      value = argv[++i];
    }
    // Setters may store a value before judging it, because a false here discards the whole of `o`.
    if (!v->second(value)) {
      *error = "bad value for " + arg + ": \"" + value + "\" (see --help)";
      return std::nullopt;
    }
  }
  // A negative count is the default and means that --frames was not given.
  if (!o.screenshot.empty() && o.frames < 0) {
    *error = "--screenshot needs --frames N: the frame to write (see --help)";
    return std::nullopt;
  }
  // An empty --until passes, since card is the default for a run of several levels.
  if (o.levels > 1 && !o.until.empty() && o.until != "card") {
    *error = "--levels counts level-complete cards; it goes with --until card only";
    return std::nullopt;
  }
  if (!o.scene.empty() && (!o.until.empty() || o.levels > 1 || o.autoplay)) {
    *error = "--scene " + o.scene + " has no levels: --until, --levels and --autoplay do not apply";
    return std::nullopt;
  }
  // The default is per level, a given limit is for the whole run: --levels 3 alone allows 2700
  // seconds, while adding --max-seconds 100 keeps 100. It must follow the loop, as --levels may
  // come after --max-seconds.
  if (!o.maxSecondsGiven) o.maxSeconds *= static_cast<float>(o.levels);
  return o;
}
