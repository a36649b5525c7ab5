file(REMOVE_RECURSE
  "CMakeFiles/candles_engine.dir/src/platform/Component.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Component.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/Coroutine.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Coroutine.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/CoroutineScheduler.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/CoroutineScheduler.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/GameObject.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/GameObject.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/Input.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Input.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/Log.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Log.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/Math.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Math.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/Random.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Random.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/SceneManager.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/SceneManager.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/Time.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Time.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/Transform.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/Transform.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/World.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/World.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/physics/PhysicsWorld.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/physics/PhysicsWorld.cpp.o.d"
  "CMakeFiles/candles_engine.dir/src/platform/tween/TweenManager.cpp.o"
  "CMakeFiles/candles_engine.dir/src/platform/tween/TweenManager.cpp.o.d"
  "libcandles_engine.a"
  "libcandles_engine.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/candles_engine.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
