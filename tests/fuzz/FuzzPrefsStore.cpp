// The preference store opened on any file: it loads the file's values or sets the file
// aside byte for byte and starts empty; either way the store it opens keeps a write.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Prefs.h"
#include "engine/core/PrefsStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInputBytes) return -1;
    fuzz::QuietLog();
    static const bool fixedClock = (engine::PrefsTesting::SetClock([] { return std::int64_t(1700000000); }), true);
    (void)fixedClock;
    const fs::path dir = fs::path(fuzz::TempDir()) / "prefs";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    const std::string_view file = fuzz::AsText(data, size);
    fuzz::WriteFile(path, file);

    engine::Prefs::Open(path);
    engine::Prefs::All();
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.db.damaged-") &&
            !entry.path().filename().string().ends_with("-wal") && !entry.path().filename().string().ends_with("-shm") &&
            ReadFile(entry.path()) != file)
            std::abort();  // a damaged file must be kept exactly as it was found
    const bool onDisk = !engine::Prefs::FilePath().empty();
    const bool written = engine::Prefs::SetInt("fuzz.written", 7);
    engine::Prefs::Close();
    engine::Prefs::DeleteAll();
    if (onDisk && written) {
        engine::Prefs::Open(path);
        if (engine::Prefs::GetInt("fuzz.written") != 7) std::abort();  // a write the store accepted was lost
        engine::Prefs::Close();
        engine::Prefs::DeleteAll();
    }
    return 0;
}
