
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/Component.cpp" "CMakeFiles/candles_engine.dir/src/platform/Component.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Component.cpp.o.d"
  "/work/main/src/platform/Coroutine.cpp" "CMakeFiles/candles_engine.dir/src/platform/Coroutine.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Coroutine.cpp.o.d"
  "/work/main/src/platform/CoroutineScheduler.cpp" "CMakeFiles/candles_engine.dir/src/platform/CoroutineScheduler.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/CoroutineScheduler.cpp.o.d"
  "/work/main/src/platform/GameObject.cpp" "CMakeFiles/candles_engine.dir/src/platform/GameObject.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/GameObject.cpp.o.d"
  "/work/main/src/platform/Input.cpp" "CMakeFiles/candles_engine.dir/src/platform/Input.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Input.cpp.o.d"
  "/work/main/src/platform/Log.cpp" "CMakeFiles/candles_engine.dir/src/platform/Log.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Log.cpp.o.d"
  "/work/main/src/platform/Math.cpp" "CMakeFiles/candles_engine.dir/src/platform/Math.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Math.cpp.o.d"
  "/work/main/src/platform/Random.cpp" "CMakeFiles/candles_engine.dir/src/platform/Random.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Random.cpp.o.d"
  "/work/main/src/platform/SceneManager.cpp" "CMakeFiles/candles_engine.dir/src/platform/SceneManager.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/SceneManager.cpp.o.d"
  "/work/main/src/platform/Time.cpp" "CMakeFiles/candles_engine.dir/src/platform/Time.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Time.cpp.o.d"
  "/work/main/src/platform/Transform.cpp" "CMakeFiles/candles_engine.dir/src/platform/Transform.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/Transform.cpp.o.d"
  "/work/main/src/platform/World.cpp" "CMakeFiles/candles_engine.dir/src/platform/World.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/World.cpp.o.d"
  "/work/main/src/platform/files/DataDirectory.cpp" "CMakeFiles/candles_engine.dir/src/platform/files/DataDirectory.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/files/DataDirectory.cpp.o.d"
  "/work/main/src/platform/json/JsonRecord.cpp" "CMakeFiles/candles_engine.dir/src/platform/json/JsonRecord.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/json/JsonRecord.cpp.o.d"
  "/work/main/src/platform/physics/PhysicsWorld.cpp" "CMakeFiles/candles_engine.dir/src/platform/physics/PhysicsWorld.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/physics/PhysicsWorld.cpp.o.d"
  "/work/main/src/platform/tween/TweenManager.cpp" "CMakeFiles/candles_engine.dir/src/platform/tween/TweenManager.cpp.o" "gcc" "CMakeFiles/candles_engine.dir/src/platform/tween/TweenManager.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
