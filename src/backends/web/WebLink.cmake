# How the browser build's `candles` is linked: candles.js, candles.wasm and candles.data
# (the assets and the fonts) beside the page of page/index.html. Included by the top
# CMakeLists.txt under emcmake.
set(CANDLES_WEB_FONTS "" CACHE PATH "Folder of the fonts the page ships (scripts/build-web trims them)")
if(NOT CANDLES_WEB_FONTS)
  set(CANDLES_WEB_FONTS /usr/share/fonts/truetype)
endif()
set(web_page ${CMAKE_SOURCE_DIR}/src/backends/web/page)
set_target_properties(candles PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
target_link_options(candles PRIVATE
  -sENVIRONMENT=web,node
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,FS]
  -sEXPORTED_FUNCTIONS=[_main,_candles_probe,_candles_type_text]
  -lidbfs.js
  "SHELL:--pre-js ${web_page}/pre.js"
  # The folders where the game looks for them: its data folder and the system's fonts.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CANDLES_WEB_FONTS}@/usr/share/fonts/truetype")
set_property(TARGET candles APPEND PROPERTY LINK_DEPENDS ${web_page}/pre.js)
# The page itself goes beside the build's output.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page}/index.html ${CMAKE_BINARY_DIR}/site/index.html
  DEPENDS ${web_page}/index.html)
add_custom_target(candles_page ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
