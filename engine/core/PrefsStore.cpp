#include "engine/core/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine::prefs_detail {
namespace {

// Marks a file as ours ("FUNF"), so a database of some other program is never taken
// for a store and written over.
constexpr int kApplicationId = 0x46554e46;
constexpr int kSchemaVersion = 1;
// A busy file means another process holds the write lock: wait a little, not a frame's worth.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK(type BETWEEN 0 AND 2),"
    "  value ANY"
    ") STRICT, WITHOUT ROWID;";

std::function<std::int64_t()>& clockOverride() {
    static std::function<std::int64_t()> f;
    return f;
}

std::int64_t UnixSeconds() {
    if (clockOverride()) return clockOverride()();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// True when anything (file, folder, dangling link) is at this path.
bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames without ever replacing an existing file. Returns 0 or an errno value.
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE  // Linux; other systems (a browser's file system) take the link below
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // The file system cannot rename without replacing: a hard link fails on an existing name.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    if (Exists(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves a damaged file and its -wal/-shm companions to "<path>.damaged-<unix time>"
// (with "-<n>" added when that name is taken). Returns the aside path, or empty with
// `error` set.
std::string SetAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + std::to_string(UnixSeconds());
    for (int n = 0; n < 10000; ++n) {
        std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
        if (Exists(aside) || Exists(aside + "-wal") || Exists(aside + "-shm")) continue;
        if (int e = RenameNoReplace(path, aside); e == EEXIST) {
            continue;
        } else if (e != 0) {
            error = std::strerror(e);
            return {};
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (!Exists(path + suffix)) continue;
            // A stale -wal left beside a fresh file would be replayed into it.
            if (int e = RenameNoReplace(path + suffix, aside + suffix); e != 0) {
                error = fmt::format("{} moved to {}, but {}{}: {}", path, aside, path, suffix,
                                    std::strerror(e));
                return {};
            }
        }
        return aside;
    }
    error = "no free name to move it to";
    return {};
}

void BindKey(sqlite3_stmt* statement, int index, std::string_view key) {
    // A null pointer would bind SQL NULL, so an empty key gets a real empty string.
    sqlite3_bind_text(statement, index, key.data() ? key.data() : "", int(key.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int index) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement, index))) : std::string();
}

// Steps a statement to its end, handing each row to `row` (which may stop it with false).
int Run(sqlite3* db, const char* sql, const std::function<bool(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK) {
        int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        if (row && !row(statement)) break;
    }
    sqlite3_finalize(statement);
    return rc;
}

}  // namespace

PrefsStore::~PrefsStore() { Close(); }

PrefsStore::Outcome PrefsStore::Classify(int rc, std::string& reason, std::string_view what) const {
    reason = fmt::format("{}: {}", what, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    switch (rc & 0xff) {
        // The file may be fine; it is only not usable now. Never set a good file aside for this.
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT: return Outcome::Unavailable;
        default: return Outcome::Damaged;
    }
}

bool PrefsStore::Open(const std::string& path, PrefMap& values) {
    Close();
    values.clear();
    if (path.empty()) {
        // SQLite would open a private temporary file: nothing would be kept.
        LogWarning("prefs: cannot use store \"\" (no path given); values kept in memory only");
        return false;
    }
    path_ = path;

    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    std::string reason;
    Outcome outcome = ec ? Outcome::Unavailable : TryOpen(values, reason);
    if (ec) reason = fmt::format("cannot create folder {}: {}", parent.string(), ec.message());

    if (outcome == Outcome::Damaged) {
        CloseConnection();
        values.clear();
        std::string error;
        std::string aside = SetAside(path, error);
        if (aside.empty()) {
            LogWarning("prefs: store {} is damaged ({}) and could not be moved aside ({}); "
                       "values kept in memory only",
                       path, reason, error);
            path_.clear();
            return false;
        }
        LogWarning("prefs: store {} is damaged ({}); moved to {}; starting with defaults", path,
                   reason, aside);
        outcome = TryOpen(values, reason);
    }
    if (outcome == Outcome::Ok) return true;

    CloseConnection();
    values.clear();
    LogWarning("prefs: cannot use store {} ({}); values kept in memory only", path, reason);
    path_.clear();
    return false;
}

PrefsStore::Outcome PrefsStore::TryOpen(PrefMap& values, std::string& reason) {
    const bool existed = Exists(path_);
    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        Outcome outcome = Classify(rc, reason, "open");
        return existed ? outcome : Outcome::Unavailable;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not checkpoint a -wal into it:
    // a damaged file is kept exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    // Only reads until the checks pass.
    std::string check;
    rc = Run(db_, "PRAGMA quick_check(1)", [&](sqlite3_stmt* s) {
        check = ColumnText(s, 0);
        return false;
    });
    if (rc != SQLITE_OK) return Classify(rc, reason, "read");
    if (check != "ok") {
        // quick_check reports over several lines; the warning stays one line.
        for (char& c : check) c = c == '\n' ? ' ' : c;
        reason = fmt::format("quick_check: {}", check);
        return Outcome::Damaged;
    }

    int applicationId = 0, objects = 0;
    rc = Run(db_, "PRAGMA application_id", [&](sqlite3_stmt* s) {
        applicationId = sqlite3_column_int(s, 0);
        return false;
    });
    if (rc == SQLITE_OK) {
        rc = Run(db_, "SELECT count(*) FROM sqlite_schema", [&](sqlite3_stmt* s) {
            objects = sqlite3_column_int(s, 0);
            return false;
        });
    }
    if (rc != SQLITE_OK) return Classify(rc, reason, "read");

    // An empty database (a new or zero-length file) becomes a store; anything else must
    // carry our mark and our table.
    const bool fresh = objects == 0 && (applicationId == 0 || applicationId == kApplicationId);
    if (!fresh) {
        if (applicationId != kApplicationId) {
            reason = fmt::format("wrong schema: application id {:#010x}, not a prefs store",
                                 unsigned(applicationId));
            return Outcome::Damaged;
        }
        std::vector<std::string> columns;
        rc = Run(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", [&](sqlite3_stmt* s) {
            columns.push_back(ColumnText(s, 0));
            return true;
        });
        if (rc != SQLITE_OK) return Classify(rc, reason, "read");
        if (columns != std::vector<std::string>{"key", "type", "value"}) {
            reason = "wrong schema: no table prefs(key, type, value)";
            return Outcome::Damaged;
        }

        PrefMap loaded;
        std::string bad;
        rc = Run(db_, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
            std::string key = ColumnText(s, 0);
            int type = sqlite3_column_int(s, 1);
            int column = sqlite3_column_type(s, 2);
            if (type == 0 && column == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(s, 2);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                    loaded.emplace(std::move(key), PrefValue(std::in_place_index<0>, int(v)));
                    return true;
                }
            } else if (type == 1 && (column == SQLITE_FLOAT || column == SQLITE_NULL)) {
                // SQLite stores a NaN as NULL.
                float v = column == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                : float(sqlite3_column_double(s, 2));
                loaded.emplace(std::move(key), PrefValue(std::in_place_index<1>, v));
                return true;
            } else if (type == 2 && column == SQLITE_TEXT) {
                loaded.emplace(std::move(key), PrefValue(std::in_place_index<2>, ColumnText(s, 2)));
                return true;
            }
            bad = fmt::format("wrong schema: a row of type {} holds a value of SQLite type {}", type, column);
            return false;
        });
        if (rc != SQLITE_OK) return Classify(rc, reason, "read");
        if (!bad.empty()) {
            reason = bad;
            return Outcome::Damaged;
        }
        values = std::move(loaded);
    }

    // The file is ours from here on: failures now are not damage.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    if (!readOnly) {
        // In WAL mode a commit has reached the OS when it returns, so synchronous=NORMAL
        // survives a killed process; only a power cut can lose the last commits.
        rc = Run(db_, "PRAGMA journal_mode = WAL");
        if (rc == SQLITE_OK) rc = Run(db_, "PRAGMA synchronous = NORMAL");
        if (rc == SQLITE_OK && fresh) {
            rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            std::string schema = fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}; {}",
                                             kApplicationId, kSchemaVersion, kCreateTable);
            if (rc == SQLITE_OK) rc = sqlite3_exec(db_, schema.c_str(), nullptr, nullptr, nullptr);
            rc = rc == SQLITE_OK ? sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)
                                 : (sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr), rc);
        }
        if (rc != SQLITE_OK) {
            Classify(rc, reason, "set up");
            return Outcome::Unavailable;
        }
    } else if (fresh) {
        reason = "read-only and empty";
        return Outcome::Unavailable;
    }
    if (!PrepareStatements()) {
        Classify(sqlite3_errcode(db_), reason, "prepare");
        return Outcome::Unavailable;
    }
    if (readOnly) LogWarning("prefs: store {} is read-only; changes will not be kept", path_);
    lastWriteFailed_ = false;
    return Outcome::Ok;
}

bool PrefsStore::PrepareStatements() {
    auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    return prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   &upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &delete_) &&
           prepare("DELETE FROM prefs", &deleteAll_);
}

void PrefsStore::CloseConnection() {
    for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PrefsStore::Close() {
    CloseConnection();
    path_.clear();
}

bool PrefsStore::Finish(sqlite3_stmt* statement, std::string_view what) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        lastWriteFailed_ = false;
        return true;
    }
    if (!lastWriteFailed_) {
        LogWarning("prefs: store {} refused to {} ({}); the earlier value is kept", path_, what,
                   sqlite3_errmsg(db_));
    }
    lastWriteFailed_ = true;
    return false;
}

bool PrefsStore::Write(std::string_view key, const PrefValue& value) {
    if (!upsert_) return false;
    BindKey(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, int(value.index()));
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, double(*f));
    } else {
        auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
    return Finish(upsert_, "write a value");
}

bool PrefsStore::Delete(std::string_view key) {
    if (!delete_) return false;
    BindKey(delete_, 1, key);
    return Finish(delete_, "delete a key");
}

bool PrefsStore::DeleteAll() {
    if (!deleteAll_) return false;
    return Finish(deleteAll_, "delete all keys");
}

bool PrefsStore::ReopenReadOnly() {
    if (!db_) return false;
    CloseConnection();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        !PrepareStatements()) {
        CloseConnection();
        return false;
    }
    return true;
}

}  // namespace engine::prefs_detail

namespace engine::PrefsTesting {
void SetClock(std::function<std::int64_t()> unixSeconds) {
    prefs_detail::clockOverride() = std::move(unixSeconds);
}
}  // namespace engine::PrefsTesting
