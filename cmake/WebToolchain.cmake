# The browser build's toolchain: emscripten's own, plus the libraries that
# scripts/web/build-libs.sh compiled from the Debian sources into FUNFAIR_WEB_LIBS
# (a prefix with include/ and lib/), plus the stand-ins in cmake/web for what the
# browser provides itself (GL through WebGL2, HTTP through fetch).
#   cmake -S . -B build-web/app -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
#         -DFUNFAIR_WEB_LIBS=build-web/libs/prefix
if(NOT FUNFAIR_WEB_LIBS)
  message(FATAL_ERROR "set FUNFAIR_WEB_LIBS to the prefix made by scripts/web/build-libs.sh")
endif()
get_filename_component(FUNFAIR_WEB_LIBS "${FUNFAIR_WEB_LIBS}" ABSOLUTE)
set(FUNFAIR_WEB_LIBS "${FUNFAIR_WEB_LIBS}" CACHE PATH "Libraries of the browser build" FORCE)
# Passed on to the compiler checks' own projects.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FUNFAIR_WEB_LIBS)

execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE)
include("${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

# Every object shares one memory with the worker threads (engine/services/Workers.h).
# cmake/web/include stands in for headers the toolchain lacks (<coroutine>, epoxy).
set(CMAKE_C_FLAGS_INIT "-pthread")
set(CMAKE_CXX_FLAGS_INIT "-pthread -isystem ${CMAKE_CURRENT_LIST_DIR}/web/include -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread")

# Searched before emscripten's sysroot, which has configs for its own ports (never used).
list(PREPEND CMAKE_FIND_ROOT_PATH "${FUNFAIR_WEB_LIBS}")
set(SDL2_DIR "${FUNFAIR_WEB_LIBS}/lib/cmake/SDL2" CACHE PATH "" FORCE)
set(glm_DIR "${CMAKE_CURRENT_LIST_DIR}/web" CACHE PATH "" FORCE)
set(CLI11_DIR "${CMAKE_CURRENT_LIST_DIR}/web" CACHE PATH "" FORCE)
set(CURL_DIR "${CMAKE_CURRENT_LIST_DIR}/web" CACHE PATH "" FORCE)

# pkg-config finds the stand-in for libepoxy (and SDL2's own file) in the cache.
set(FUNFAIR_WEB_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/web/include")
file(MAKE_DIRECTORY "${FUNFAIR_WEB_LIBS}/lib/pkgconfig")
configure_file("${CMAKE_CURRENT_LIST_DIR}/web/epoxy.pc.in" "${FUNFAIR_WEB_LIBS}/lib/pkgconfig/epoxy.pc" @ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${FUNFAIR_WEB_LIBS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
