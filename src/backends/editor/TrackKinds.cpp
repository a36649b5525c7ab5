/*
 * Supplies the editor's label and colour for a kind, and a fixed list of wax colours. Both tables
 * are function-local statics, built on the first call and shared afterwards, which is why
 * PoolColours can return a reference that stays valid.
 */
#include "backends/editor/TrackKinds.h"

#include <cctype>
#include <map>

namespace TrackKinds {

std::string Label(const std::string& kind) {
  std::string label = kind;
  for (char& c : label) {
    c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return label;
}

engine::Color Colour(const std::string& kind) {
  // Keys must match the kind's identifier exactly, in lower case with underscores, not the text
  // Label returns.
  static const std::map<std::string, engine::Color> colours = {
      {"finish", {0.2f, 0.2f, 0.24f, 1}},
      {"candle", {0.96f, 0.93f, 0.86f, 1}},
      {"candle_row", {0.96f, 0.93f, 0.86f, 1}},
      {"candle_cluster", {0.9f, 0.86f, 0.78f, 1}},
      {"coin", {1.0f, 0.8f, 0.15f, 1}},
      {"wax_pool", {0.91f, 0.31f, 0.36f, 1}},
      {"glitter_shower", {0.95f, 0.78f, 0.3f, 1}},
      {"mould_door", {0.6f, 0.4f, 0.85f, 1}},
      {"packaging_zone", {0.95f, 0.5f, 0.7f, 1}},
      {"wick", {0.95f, 0.6f, 0.25f, 1}},
      {"saw", {0.55f, 0.58f, 0.64f, 1}},
      {"knife", {0.7f, 0.74f, 0.8f, 1}},
      {"crusher", {0.3f, 0.3f, 0.36f, 1}},
      {"burning_zone", {1.0f, 0.45f, 0.1f, 1}},
      {"melting_zone", {0.8f, 0.15f, 0.2f, 1}},
      {"turning_zone", {0.3f, 0.6f, 0.95f, 1}},
      {"mud", {0.5f, 0.36f, 0.24f, 1}},
  };
  auto it = colours.find(kind);
  // A kind with no entry shows in neutral grey, so adding a kind elsewhere does not break the
  // editor.
  return it == colours.end() ? engine::Color{0.7f, 0.7f, 0.7f, 1} : it->second;
}

const std::vector<std::string>& PoolColours() {
  static const std::vector<std::string> colours = {"#E8505B", "#F2994A", "#F2C94C", "#4DBF6A",
                                                   "#2EC4B6", "#3D7DD8", "#9B59B6", "#F78FB3"};
  return colours;
}

}  // namespace TrackKinds
