#pragma once
/// Registers the pickup candle kinds of level files:
///   "candle"          one candle; params {"addToEnd": bool}
///   "candle_row"      {"count": 1..12, "spacing": 1.2..5, "along": bool} a row across the
///                     track centred on its position, or along it from there
///   "candle_cluster"  {"count": 1..25, "spacing": 1.2..4} a packed block centred on its
///                     position, rows across the track
///   "coin"            {"value": whole number >= 1} a coin worth that much money
/// Rows and clusters must fit the runner's reach (9 units across).
void RegisterCandleTrackObjects();
