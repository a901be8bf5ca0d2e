#pragma once
// The SQLite side of the preference store, private to engine/core: opening and checking
// the file, setting a damaged one aside, loading its rows, and writing each change
// through at once. engine/core/Prefs.h is the API games use.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs_detail {

// The alternative's index is the type code stored in the file: 0 int, 1 float, 2 text.
using PrefValue = std::variant<int, float, std::string>;
// Sorted byte-wise, the same order as SQLite's BINARY collation.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class PrefsStore {
public:
    PrefsStore() = default;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    ~PrefsStore();

    // Opens (or creates) the file and fills `values` with its rows. A damaged file is
    // renamed aside and a fresh one started. Returns false, with a warning logged and
    // `values` empty, when no file could be used at all.
    bool Open(const std::string& path, PrefMap& values);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }

    // One transaction each; false when SQLite refused the change (nothing changed on disk).
    bool Write(std::string_view key, const PrefValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();

    // Test hook: reconnects to the same file read-only, as when the file became
    // unwritable, so every later change is refused.
    bool ReopenReadOnly();

private:
    enum class Outcome { Ok, Damaged, Unavailable };
    Outcome TryOpen(PrefMap& values, std::string& reason);
    Outcome Classify(int rc, std::string& reason, std::string_view what) const;
    bool PrepareStatements();
    bool Finish(sqlite3_stmt* statement, std::string_view what);
    void CloseConnection();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool lastWriteFailed_ = false;  // warn once per run of refused writes, not per call
};

}  // namespace engine::prefs_detail

namespace engine::PrefsTesting {
// Replaces the clock that names a damaged file's aside copy (Unix seconds); an empty
// function restores the system clock.
void SetClock(std::function<std::int64_t()> unixSeconds);
// Makes the open store refuse every later change (see PrefsStore::ReopenReadOnly).
bool ReopenReadOnly();
}  // namespace engine::PrefsTesting
