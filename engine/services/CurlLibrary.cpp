#include "engine/services/CurlLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"

namespace engine::http {
namespace {
constexpr const char* kDefaultFile = "libcurl.so.4";

struct Loader {
    std::mutex mutex;
    std::string file = kDefaultFile;
    // Every file tried since the file was last set: its functions, or none when it
    // could not be opened (so its warning is logged once).
    std::map<std::string, std::optional<CurlLibrary>> tried;
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
}

template <class F>
bool Bind(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

// Opens file and binds the functions; the library stays open for the process.
std::optional<CurlLibrary> Open(const std::string& file) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        LogWarning("the HTTP library {} could not be loaded ({}); web pages and the connectivity probe fail as "
                   "with no internet",
                   file, why ? why : "unknown reason");
        return std::nullopt;
    }
    CurlLibrary lib{};
    CURLcode (*globalInit)(long) = nullptr;
    bool bound = Bind(handle, "curl_global_init", globalInit) && Bind(handle, "curl_easy_init", lib.easyInit) &&
                 Bind(handle, "curl_easy_setopt", lib.easySetopt) &&
                 Bind(handle, "curl_easy_perform", lib.easyPerform) &&
                 Bind(handle, "curl_easy_getinfo", lib.easyGetinfo) &&
                 Bind(handle, "curl_easy_cleanup", lib.easyCleanup) &&
                 Bind(handle, "curl_easy_strerror", lib.easyStrerror);
    // The global set-up is not thread-safe in every libcurl: it runs here, under the
    // loader's lock, before any handle of this library exists.
    if (!bound || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        LogWarning("the HTTP library {} could not be set up; web pages and the connectivity probe fail as with "
                   "no internet",
                   file);
        dlclose(handle);
        return std::nullopt;
    }
    return lib;
}
}  // namespace

const CurlLibrary* LoadCurl() {
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
    auto [it, first] = loader.tried.try_emplace(loader.file);
    if (first) it->second = Open(loader.file);
    return it->second ? &*it->second : nullptr;
}

void SetCurlLibraryFile(std::string file) {
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
    loader.file = file.empty() ? kDefaultFile : std::move(file);
    std::erase_if(loader.tried, [](const auto& entry) { return !entry.second; });
}

}  // namespace engine::http
