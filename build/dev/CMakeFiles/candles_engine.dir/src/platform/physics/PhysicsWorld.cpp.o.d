CMakeFiles/candles_engine.dir/src/platform/physics/PhysicsWorld.cpp.o: \
 /work/main/src/platform/physics/PhysicsWorld.cpp \
 /usr/include/stdc-predef.h \
 /work/main/src/platform/physics/PhysicsWorld.h
