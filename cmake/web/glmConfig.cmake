# GLM for the browser build: the installed Debian headers, through the library cache
# (never /usr/include itself, whose C library headers are the host's).
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${FUNFAIR_WEB_LIBS}/include")
endif()
set(glm_FOUND TRUE)
