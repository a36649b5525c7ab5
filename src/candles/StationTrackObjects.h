#pragma once
/// Registers the station, hazard and zone kinds of level files. Sizes are in world units;
/// "width" runs across the track, "length" along it; each kind's default is in brackets.
///   "wax_pool"        {"color": "#RRGGBB" [#E8505B], "darkColor": "#RRGGBB", "paletteIndex":
///                     0..15 [0], "width": 1..10 [10], "length": 2..30 [6]}
///   "glitter_shower"  {"glitter": a glitter name [glitter_gold], "width" [10], "length": 1..10
///   [3]} "mould_door"      {"shape": a candle shape name [candle_star], "width" [10],
///   "length": 1..6 [2]} "packaging_zone"  {"width" [10], "length": 1..10 [3]} "wick"
///   {"wickIndex": 1..3 [1]} "saw"             {"radius": 0.5..2.5 [1.2], "swing": bool [false],
///   "direction": "left" or
///                     "right" [right], "swingAmount": 0..9 [3], "startDelay": 0..30 [0]}
///   "knife"           {"height": 0.3..3 [0.8], "width": 1..10 [4]} a blade across the track
///   "crusher"         {"width": 1..10 [3], "cycle": 1..8 [2], "phase": 0..8 [0]}
///   "burning_zone"    {"width" [10], "length": 1..20 [3]}
///   "melting_zone"    {"width" [10], "length": 1..30 [8]}
///   "turning_zone"    {"width" [10], "length": 1..10 [2]}
///   "mud"             {"width" [10], "length": 1..30 [6]} a marked patch, no effect
void RegisterStationTrackObjects();
