# CLI11 for the browser build: the installed Debian header, through the library cache.
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${FUNFAIR_WEB_LIBS}/include")
endif()
set(CLI11_FOUND TRUE)
