file(REMOVE_RECURSE
  "CMakeFiles/candles_game.dir/src/flow/publisher/RemoteConfig.cpp.o"
  "CMakeFiles/candles_game.dir/src/flow/publisher/RemoteConfig.cpp.o.d"
  "libcandles_game.a"
  "libcandles_game.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/candles_game.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
