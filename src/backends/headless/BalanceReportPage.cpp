/*
 * Turns the finished runs into the report's JSON and its HTML page, both built as values and
 * returned to the caller. Of picks one figure from the completed runs of a level, SpreadOf reduces
 * it to minimum, median and maximum, and the charts, the table and the JSON draw on that same
 * pair. Losses by hazard go through MeanLost instead, which averages over the level's whole list
 * of runs. Each chart picks its scale with TopOf and lets Chart map values to drawing coordinates.
 * Hazard kinds are addressed by their index in kKinds throughout, for names, colours and losses
 * alike.
 */
#include "backends/headless/BalanceReportPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace {

using Kinds = decltype(HazardLossWatcher::kKinds);
constexpr const Kinds& kKinds = HazardLossWatcher::kKinds;
// One colour per hazard kind, "other" grey.
constexpr const char* kKindColours[] = {"#d1495b", "#edae49", "#00798c",
                                        "#e07a1f", "#8e5ea2", "#9a9a9a"};
// Colours are looked up with a kind's index, so a kind added without a colour stops the build here
// instead of reading past the array.
static_assert(std::size(kKindColours) == std::tuple_size_v<Kinds>);

// `any` tells a level nobody completed from one whose values really are 0.
struct Spread {
  double min = 0, median = 0, max = 0;
  bool any = false;
};

// Takes the values by copy because it sorts them; the caller's order stays as it was.
Spread SpreadOf(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.any = true;
  s.min = values.front();
  s.max = values.back();
  const size_t n = values.size();
  // An odd count has a middle value: 4, 6, 10 gives 6. An even count takes the mean of the middle
  // two: 4, 6, 10, 20 gives (6 + 10) / 2 = 8.
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return s;
}

bool Completed(const BalanceRunResult& run) { return run.result == "completed"; }

// Candles and money count where the level was completed; a lost run shows apart.
std::vector<double> Of(const BalanceLevel& level, double (*field)(const BalanceRunResult&)) {
  std::vector<double> out;
  for (const BalanceRunResult& run : level.runs) {
    if (Completed(run)) out.push_back(field(run));
  }
  return out;
}
// These three are plain functions so that they can be passed as the `field` pointer of Of and
// SpreadChart.
double CandlesOf(const BalanceRunResult& r) { return r.candles; }
double MoneyOf(const BalanceRunResult& r) { return r.moneyEarned; }
double SecondsOf(const BalanceRunResult& r) { return r.seconds; }

int CountResult(const BalanceLevel& level, const char* result) {
  return int(std::count_if(level.runs.begin(), level.runs.end(),
                           [&](const BalanceRunResult& r) { return r.result == result; }));
}

// Lost and timed-out runs count here too, unlike in Of. Three runs losing 3, 0 and 6 candles to a
// kind give a mean of 3.
double MeanLost(const BalanceLevel& level, size_t kind) {
  if (level.runs.empty()) return 0;
  double sum = 0;
  for (const BalanceRunResult& run : level.runs) sum += run.lost[kind];
  return sum / double(level.runs.size());
}

nlohmann::ordered_json SpreadJson(const Spread& s) {
  // Becomes null in the JSON, so a reader can't take a level without a completed run for one with
  // zeros.
  if (!s.any) return nullptr;
  return {{"min", s.min}, {"median", s.median}, {"max", s.max}};
}

// Works through the text once, character by character, so the ampersand of a replacement is not
// escaped again. Quotes are covered because titles also go into a quoted attribute.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Number(double v, int decimals = 0) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// A round step for about five grid lines up to `top`.
double NiceStep(double top) {
  // Written as a negation so that NaN is caught along with zero and negative values, before log10
  // sees them.
  if (!(top > 0)) return 1;
  const double raw = top / 5;
  // The power of ten at or below the raw step. For top = 430 the raw step is 86 and the power 10;
  // 10, 20 and 50 are too small, so the step is 100.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (raw <= m * power) return m * power;
  }
  return 10 * power;
}

// The frame of a chart: title, axes, grid, a label per level. Calls `plot` with the mapping
// from (level index, value) to the drawing.
struct Chart {
  // The margins leave a plot area of 900 - 64 - 16 = 820 by 300 - 36 - 40 = 224.
  static constexpr double kWidth = 900, kHeight = 300;
  static constexpr double kLeft = 64, kRight = 16, kTop = 36, kBottom = 40;
  size_t columns;
  double top;

  // Gives the middle of a column: with 10 columns each is 82 wide, so column 0 is centred at 64 +
  // 41 = 105. An empty level list counts as one column to avoid dividing by zero.
  double X(double column) const {
    return kLeft +
           (column + 0.5) * (kWidth - kLeft - kRight) / double(std::max<size_t>(columns, 1));
  }
  // SVG's y axis points down, so 0 maps to the bottom at 260 and `top` to 36. `top` must not be 0,
  // which TopOf guarantees for the charts here.
  double Y(double value) const { return kTop + (kHeight - kTop - kBottom) * (1 - value / top); }
  double ColumnWidth() const {
    return (kWidth - kLeft - kRight) / double(std::max<size_t>(columns, 1));
  }

  // Leaves the svg element open; the caller adds its marks and then the closing tag.
  std::string Open(const std::string& title, const std::string& unit,
                   const std::vector<BalanceLevel>& levels) const {
    std::ostringstream s;
    s << "<svg viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" width=\"" << kWidth
      << "\" height=\"" << kHeight << "\" role=\"img\" aria-label=\"" << Escape(title) << "\">\n";
    s << "<text x=\"" << kLeft << "\" y=\"22\" class=\"title\">" << Escape(title) << "</text>\n";
    const double step = NiceStep(top);
    // The small margin keeps the topmost line when repeated adding of a step such as 0.2 drifts
    // slightly above `top`.
    for (double v = 0; v <= top + 1e-9; v += step) {
      s << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << Y(v)
        << "\" y2=\"" << Y(v) << "\" class=\"grid\"/>";
      s << "<text x=\"" << kLeft - 6 << "\" y=\"" << Y(v) + 4 << "\" class=\"axis\" "
        << "text-anchor=\"end\">" << Number(v, step < 1 ? 1 : 0) << "</text>\n";
    }
    s << "<text x=\"12\" y=\"" << kTop + 10 << "\" class=\"axis\" transform=\"rotate(-90 12 "
      << kTop + 10 << ")\" text-anchor=\"end\">" << Escape(unit) << "</text>\n";
    for (size_t i = 0; i < levels.size(); ++i) {
      s << "<text x=\"" << X(double(i)) << "\" y=\"" << kHeight - kBottom + 16
        << "\" class=\"axis\" text-anchor=\"middle\">" << levels[i].level << "</text>";
    }
    s << "<text x=\"" << (kLeft + kWidth - kRight) / 2 << "\" y=\"" << kHeight - 6
      << "\" class=\"axis\" text-anchor=\"middle\">level</text>\n";
    return s.str();
  }
};

double TopOf(double highest) {
  // Rounds up to a whole number of steps so that the highest value fits under the last grid line:
  // 430 has step 100 and gives 500. The floor of 1 serves charts where everything is 0.
  return std::max(1.0, NiceStep(highest) * std::ceil(highest / NiceStep(highest)));
}

// Median bar, the range over the seeds that completed, a dot per seed; a red mark over a
// level for each seed that lost it.
std::string SpreadChart(const std::vector<BalanceLevel>& levels, const std::string& title,
                        const std::string& unit, double (*field)(const BalanceRunResult&)) {
  // One scale is shared by the whole chart, so bars of different levels can be compared.
  double highest = 0;
  for (const BalanceLevel& level : levels) {
    for (double v : Of(level, field)) highest = std::max(highest, v);
  }
  const Chart chart{levels.size(), TopOf(highest)};
  std::ostringstream s;
  s << chart.Open(title, unit, levels);
  const double bar = chart.ColumnWidth() * 0.55;
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::vector<double> values = Of(levels[i], field);
    const Spread spread = SpreadOf(values);
    const double x = chart.X(double(i));
    if (spread.any) {
      // A rect is placed by its upper edge, so its height is the distance down to Y(0). With top =
      // 40 a median of 30 starts at 36 + 56 = 92 and is 168 high.
      s << "<rect x=\"" << x - bar / 2 << "\" y=\"" << chart.Y(spread.median) << "\" width=\""
        << bar << "\" height=\"" << chart.Y(0) - chart.Y(spread.median) << "\" class=\"bar\">"
        << "<title>level " << levels[i].level << ": median " << Number(spread.median) << ", "
        << Number(spread.min) << " to " << Number(spread.max) << "</title></rect>";
      s << "<line x1=\"" << x << "\" x2=\"" << x << "\" y1=\"" << chart.Y(spread.min) << "\" y2=\""
        << chart.Y(spread.max) << "\" class=\"range\"/>";
      for (double v : {spread.min, spread.max}) {
        s << "<line x1=\"" << x - bar / 4 << "\" x2=\"" << x + bar / 4 << "\" y1=\"" << chart.Y(v)
          << "\" y2=\"" << chart.Y(v) << "\" class=\"range\"/>";
      }
      for (double v : values) {
        s << "<circle cx=\"" << x << "\" cy=\"" << chart.Y(v) << "\" r=\"2.5\" class=\"dot\"/>";
      }
    }
    // Timeouts and errors are counted with the losses, since such runs have no dot of their own:
    // one lost and one timed-out run show as 2.
    const int lost = CountResult(levels[i], "lost") + CountResult(levels[i], "timeout") +
                     CountResult(levels[i], "error");
    if (lost > 0) {
      s << "<text x=\"" << x << "\" y=\"" << Chart::kTop - 4 << "\" class=\"lost\" "
        << "text-anchor=\"middle\">" << lost << "&#215;</text>";
    }
    s << "\n";
  }
  s << "</svg>\n";
  return s.str();
}

std::string LossChart(const std::vector<BalanceLevel>& levels) {
  double highest = 0;
  for (const BalanceLevel& level : levels) {
    double sum = 0;
    // The stack's height is the sum of its kinds' means, so the scale has to fit that sum and not
    // the largest single kind.
    for (size_t k = 0; k < kKinds.size(); ++k) sum += MeanLost(level, k);
    highest = std::max(highest, sum);
  }
  const Chart chart{levels.size(), TopOf(highest)};
  std::ostringstream s;
  s << chart.Open("Candles lost per run, by hazard (mean over seeds)", "candles", levels);
  const double bar = chart.ColumnWidth() * 0.55;
  for (size_t i = 0; i < levels.size(); ++i) {
    double base = 0;
    const double x = chart.X(double(i));
    for (size_t k = 0; k < kKinds.size(); ++k) {
      const double v = MeanLost(levels[i], k);
      if (v <= 0) continue;
      s << "<rect x=\"" << x - bar / 2 << "\" y=\"" << chart.Y(base + v) << "\" width=\"" << bar
        << "\" height=\"" << chart.Y(base) - chart.Y(base + v) << "\" fill=\"" << kKindColours[k]
        << "\"><title>level " << levels[i].level << ", " << kKinds[k] << ": " << Number(v, 1)
        << "</title></rect>";
      // The next kind starts where this one ended: means of 2 and 1.5 fill 0 to 2 and 2 to 3.5.
      base += v;
    }
    s << "\n";
  }
  double legendX = Chart::kLeft + 360;
  for (size_t k = 0; k < kKinds.size(); ++k) {
    s << "<rect x=\"" << legendX << "\" y=\"12\" width=\"10\" height=\"10\" fill=\""
      << kKindColours[k] << "\"/><text x=\"" << legendX + 14 << "\" y=\"21\" class=\"axis\">"
      << kKinds[k] << "</text>";
    // Text width is not known here, so it is estimated at 8 units a character plus 22 for the box
    // and gaps; a five-letter kind moves the legend on by 62.
    legendX += 22 + 8.0 * double(kKinds[k].size());
  }
  s << "\n</svg>\n";
  return s.str();
}

std::string Cell(const Spread& s) {
  if (!s.any) return "<td>&#8211;</td>";
  return "<td>" + Number(s.median) + " <small>(" + Number(s.min) + "&#8211;" + Number(s.max) +
         ")</small></td>";
}

}  // namespace

nlohmann::ordered_json BalanceReportPage::Json(const std::vector<BalanceLevel>& levels, int seeds) {
  nlohmann::ordered_json out;
  out["seeds"] = seeds;
  out["hazardKinds"] = nlohmann::ordered_json::array();
  for (const auto& kind : kKinds) out["hazardKinds"].push_back(std::string(kind));
  out["levels"] = nlohmann::ordered_json::array();
  for (const BalanceLevel& level : levels) {
    nlohmann::ordered_json row;
    row["level"] = level.level;
    row["file"] = level.file;
    row["name"] = level.name;
    // These two counts leave out timeouts and errors, so they need not add up to the number of
    // runs; the entries under "runs" carry each result.
    row["completed"] = CountResult(level, "completed");
    row["lost"] = CountResult(level, "lost");
    row["candlesAtFinish"] = SpreadJson(SpreadOf(Of(level, CandlesOf)));
    row["moneyEarned"] = SpreadJson(SpreadOf(Of(level, MoneyOf)));
    row["seconds"] = SpreadJson(SpreadOf(Of(level, SecondsOf)));
    nlohmann::ordered_json losses = nlohmann::ordered_json::object();
    for (size_t k = 0; k < kKinds.size(); ++k) losses[std::string(kKinds[k])] = MeanLost(level, k);
    row["candlesLostPerRun"] = losses;
    row["runs"] = nlohmann::ordered_json::array();
    for (const BalanceRunResult& run : level.runs) row["runs"].push_back(run.ToJson());
    out["levels"].push_back(row);
  }
  return out;
}

std::string BalanceReportPage::Html(const std::vector<BalanceLevel>& levels) {
  size_t runs = 0;
  for (const BalanceLevel& level : levels) runs += level.runs.size();
  std::ostringstream s;
  s << R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Candle Runner: balancing report</title>
<style>
body { font-family: sans-serif; margin: 24px; color: #222; }
svg { display: block; margin: 16px 0; background: #fcfcfc; border: 1px solid #ddd; }
.title { font-size: 15px; font-weight: bold; }
.axis { font-size: 11px; fill: #555; }
.grid { stroke: #e4e4e4; }
.bar { fill: #7aa6d6; }
.range { stroke: #1f3f66; stroke-width: 1.5; }
.dot { fill: #1f3f66; }
.lost { font-size: 12px; fill: #c0392b; font-weight: bold; }
table { border-collapse: collapse; font-size: 13px; }
th, td { border: 1px solid #ccc; padding: 4px 8px; text-align: right; }
th { background: #f0f0f0; } td.name { text-align: left; }
small { color: #777; }
</style></head><body>
<h1>Balancing report</h1>
)";
  s << "<p>" << levels.size() << " levels, " << runs
    << " runs of the autoplay bot, each from a fresh save at its level to the first level end. "
       "Bars are the median over the seeds that completed the level, the lines their range, "
       "the dots each seed; a red count over a level is the seeds that lost it.</p>\n";
  s << SpreadChart(levels, "Candles in the chain at the finish", "candles", CandlesOf);
  s << SpreadChart(levels, "Money earned by the level end", "money", MoneyOf);
  s << LossChart(levels);
  s << "<table>\n<tr><th>level</th><th>file</th><th>name</th><th>completed</th><th>lost</th>"
       "<th>candles at the finish</th><th>money earned</th><th>seconds</th>";
  // The header cells follow the order of kKinds, and the row cells below must be written in that
  // same order to stay under them.
  for (const auto& kind : kKinds) s << "<th>lost to " << kind << "</th>";
  s << "</tr>\n";
  for (const BalanceLevel& level : levels) {
    // File and level names come from the level files, so they are escaped before they enter the
    // page.
    s << "<tr><td>" << level.level << "</td><td class=\"name\">" << Escape(level.file)
      << "</td><td class=\"name\">" << Escape(level.name) << "</td><td>"
      << CountResult(level, "completed") << "</td><td>" << CountResult(level, "lost") << "</td>"
      << Cell(SpreadOf(Of(level, CandlesOf))) << Cell(SpreadOf(Of(level, MoneyOf)))
      << Cell(SpreadOf(Of(level, SecondsOf)));
    for (size_t k = 0; k < kKinds.size(); ++k)
      s << "<td>" << Number(MeanLost(level, k), 1) << "</td>";
    s << "</tr>\n";
  }
  s << "</table>\n</body></html>\n";
  return s.str();
}
