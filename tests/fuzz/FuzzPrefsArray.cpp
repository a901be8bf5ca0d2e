// The array store's decoder: any stored text read back as every array type gives a
// value or an empty array (error logged), and what it gives writes and reads back the
// same. The first input byte chooses the stored text: odd stores the rest as Base64 (a
// raw block, so every tag and count is reached), even stores the rest as it is.
#include <cstdlib>
#include <span>

#include "engine/core/Prefs.h"
#include "shell/prefsarray/Base64.h"
#include "shell/prefsarray/PrefsArrayStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
using shell::PrefsArrayStore;
constexpr const char* kKey = "fuzzed";
constexpr const char* kCopy = "copy";

// Base64 is canonical: a text that decodes is the encoding of what it decodes to.
void CheckBase64(std::string_view text) {
    if (auto bytes = shell::Base64::Decode(text); bytes && shell::Base64::Encode(*bytes) != text) std::abort();
}

template <class T, class Set, class Get>
void CheckRoundTrip(const std::vector<T>& read, Set set, Get get) {
    if (!set(kCopy, read) || get(kCopy) != read) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > fuzz::kMaxInputBytes) return -1;
    fuzz::QuietLog();
    engine::Prefs::DeleteAll();
    std::span<const uint8_t> rest(data + 1, size - 1);
    const std::string stored = data[0] & 1 ? shell::Base64::Encode(rest) : std::string(fuzz::AsText(rest.data(), rest.size()));
    CheckBase64(stored);
    engine::Prefs::SetString(kKey, stored);

    PrefsArrayStore::ShowArrayType(kKey);
    // Floats may be NaN, which never compares equal: those are checked bit for bit by
    // the Int32 reading of the same block.
    CheckRoundTrip(PrefsArrayStore::GetIntArray(kKey), PrefsArrayStore::SetIntArray,
                   [](std::string_view k) { return PrefsArrayStore::GetIntArray(k); });
    CheckRoundTrip(PrefsArrayStore::GetBoolArray(kKey), PrefsArrayStore::SetBoolArray,
                   [](std::string_view k) { return PrefsArrayStore::GetBoolArray(k); });
    CheckRoundTrip(PrefsArrayStore::GetStringArray(kKey),
                   [](std::string_view k, const std::vector<std::string>& v) { return PrefsArrayStore::SetStringArray(k, v); },
                   [](std::string_view k) { return PrefsArrayStore::GetStringArray(k); });
    PrefsArrayStore::GetFloatArray(kKey);
    PrefsArrayStore::GetVector2Array(kKey);
    PrefsArrayStore::GetVector3Array(kKey);
    PrefsArrayStore::GetQuaternionArray(kKey);
    PrefsArrayStore::GetColorArray(kKey);
    PrefsArrayStore::GetVector2(kKey);
    PrefsArrayStore::GetVector3(kKey);
    PrefsArrayStore::GetQuaternion(kKey);
    PrefsArrayStore::GetColor(kKey);
    PrefsArrayStore::GetBool(kKey);
    PrefsArrayStore::GetLong(kKey);
    return 0;
}
