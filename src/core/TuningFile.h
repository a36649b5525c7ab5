#pragma once
// Reads a tuning file (game settings, publisher settings) as one JSON object.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// The file's object; nothing, with an error line naming `context`, when the file cannot be
/// read or is not a JSON object.
std::optional<nlohmann::json> ReadTuningFile(const std::filesystem::path& path,
                                             const std::string& context);
