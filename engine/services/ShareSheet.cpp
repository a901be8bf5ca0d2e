/*
 * Logs each share request and counts it; the count is atomic, so it can be read while another
 * thread adds to it.
 */
#include "engine/services/ShareSheet.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine::ShareSheet {

namespace {
std::atomic<int> sharedCount{0};
}

void Share(const ShareRequest& r) {
    ++sharedCount;
    LogMessage("share: {} {} subject \"{}\" title \"{}\" text \"{}\" stream {}", r.action, r.type, r.subject, r.title,
               r.text, r.stream.empty() ? "none" : r.stream);
}

int SharedCount() { return sharedCount; }

}  // namespace engine::ShareSheet
