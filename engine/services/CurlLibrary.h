#pragma once
// libcurl, opened on first use rather than linked: the app starts without the library
// and its dependency tree, and only the first page fetch or connectivity probe pays
// for loading it, on the worker thread that makes the request.
#include <curl/curl.h>

#include <string>

namespace engine::http {

// The few libcurl functions the services call.
struct CurlLibrary {
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyPerform)(CURL*);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    void (*easyCleanup)(CURL*);
    const char* (*easyStrerror)(CURLcode);
};

// The library, opened and initialised once per process; any thread. Null when it
// cannot be opened: a warning names the file and why, logged once per file.
const CurlLibrary* LoadCurl();

// The file LoadCurl opens, "libcurl.so.4" unless set (tests name a missing one);
// LoadCurl opens the new file the next time it is called, and tries again (warning
// again) a file that failed before.
void SetCurlLibraryFile(std::string file);

}  // namespace engine::http
