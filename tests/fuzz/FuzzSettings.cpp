// The settings file (funfair.ini): any file gives the defaults overridden by its good
// lines; the timings stay in their range.
#include <cmath>
#include <cstdlib>

#include "engine/services/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInputBytes) return -1;
    fuzz::QuietLog();
    const std::string path = fuzz::TempDir() + "/funfair.ini";
    fuzz::WriteFile(path, fuzz::AsText(data, size));
    engine::Settings s = engine::Settings::Load(path);
    for (double seconds : {s.probeTimeoutSeconds, s.interstitialLoadSeconds})
        if (!(seconds >= 0 && seconds <= 3600)) std::abort();
    return 0;
}
