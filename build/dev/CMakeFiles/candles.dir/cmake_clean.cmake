file(REMOVE_RECURSE
  "CMakeFiles/candles.dir/app/main.cpp.o"
  "CMakeFiles/candles.dir/app/main.cpp.o.d"
  "candles"
  "candles.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/candles.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
