CMakeFiles/candles_engine.dir/src/platform/tween/TweenManager.cpp.o: \
 /work/main/src/platform/tween/TweenManager.cpp \
 /usr/include/stdc-predef.h /work/main/src/platform/tween/TweenManager.h
