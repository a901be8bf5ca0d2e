# The browser build has no libcurl: its HTTP client is the browser's fetch
# (engine/services/web/). This empty target satisfies the desktop's find_package.
if(NOT TARGET CURL::libcurl)
  add_library(CURL::libcurl INTERFACE IMPORTED)
endif()
set(CURL_FOUND TRUE)
set(CURL_VERSION_STRING "0 (browser fetch)")
