# The browser build of funfair (included from app/CMakeLists.txt under emscripten):
# site/ in the build folder holds the page (web/), funfair.js, its wasm, its worker
# script and funfair.data (the fonts, at the paths the desktop reads them from).
set(FUNFAIR_SITE ${CMAKE_BINARY_DIR}/site)
add_executable(funfair web/Main.cpp)

set(funfair_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(funfair_web_link_options
  # WebGL2 only: the renderer speaks OpenGL ES 3.0.
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  # Worker threads for the services (engine/services/Workers.h); the page is served
  # cross-origin isolated (scripts/web/serve.py) so that memory can be shared.
  -pthread -sPTHREAD_POOL_SIZE=4
  -sFETCH=1 -lidbfs.js
  -fexceptions  # caught only where compiled with them (engine/app: the command line)
  -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1073741824 -Wno-pthreads-mem-growth
  -sENVIRONMENT=web,worker
  # JavaScript helpers SDL's web audio calls, which emscripten adds only when asked.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/sdl-js-functions.json
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js)
foreach(font ${funfair_fonts})
  list(APPEND funfair_web_link_options "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(funfair PRIVATE ${funfair_web_link_options})
set_property(TARGET funfair APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)

# The page's files are copied whenever they change, the app's files after each link.
file(GLOB funfair_page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css
     ${CMAKE_SOURCE_DIR}/web/page.js)
set(funfair_page_copies)
foreach(source ${funfair_page_sources})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${FUNFAIR_SITE}/${name} DEPENDS ${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${FUNFAIR_SITE}/${name})
  list(APPEND funfair_page_copies ${FUNFAIR_SITE}/${name})
endforeach()
add_custom_target(funfair_page DEPENDS ${funfair_page_copies})
add_dependencies(funfair funfair_page)

set(funfair_out $<TARGET_FILE_DIR:funfair>)
add_custom_command(TARGET funfair POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${funfair_out}/funfair.js ${funfair_out}/funfair.wasm
          ${funfair_out}/funfair.worker.js ${funfair_out}/funfair.data ${FUNFAIR_SITE}
  COMMENT "Putting the app into ${FUNFAIR_SITE}")
