// A damaged store is moved aside untouched, with one warning, and a fresh one starts.
#include <sqlite3.h>

#include <functional>
#include <random>

#include "engine/core/Prefs.h"
#include "tests/engine/core/PrefsTestSupport.h"

namespace {
using namespace engine;
using prefs_test::ReadBytes;
using prefs_test::Warnings;
using prefs_test::WriteBytes;

// A fixed time makes the name of the moved file predictable: it ends in ".damaged-1700000000".
constexpr std::int64_t kNow = 1'700'000'000;

class PrefsDamage : public prefs_test::PrefsFolder {
protected:
    void SetUp() override {
        PrefsFolder::SetUp();
        PrefsTesting::SetClock([] { return kNow; });
    }
    // The argument carries the collision counter and any companion suffix, so Aside("-2-wal") is
    // the -wal of the third name tried.
    std::string Aside(const char* counter = "") const {
        return path + ".damaged-" + std::to_string(kNow) + counter;
    }
    // A healthy store of several pages, closed (so all of it is in the main file).
    void MakeStore() {
        Prefs::Open(path);
        // 300 values of 200 bytes are 60,000 bytes, more than fourteen pages of 4096, so halving
        // the file or overwriting its third page hits stored data.
        for (int i = 0; i < 300; ++i) Prefs::SetString("key " + std::to_string(i), std::string(200, 'a' + i % 26));
        Reset();
        // A leftover -wal could still hold good copies of the pages that a case is about to
        // damage.
        ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
    }
    void RunSql(const char* sql, bool keepWal = false) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // SQLite normally copies the -wal into the main file and deletes it when the last
        // connection closes. This keeps the committed rows in the -wal, and must be set before the
        // close below.
        if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // Opens the damaged file and checks the warning, the empty store and the fresh file.
    void ExpectSetAside(const std::string& aside, const char* reasonPart) {
        // Read before Open, because afterwards this path holds the fresh store.
        std::string before = ReadBytes(path);
        Log::Clear();
        Prefs::Open(path);
        auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        const std::string head = "prefs: store " + path + " is damaged (";
        const std::string tail = "); moved to " + aside + "; starting with defaults";
        // The start and end are matched separately since the reason between them varies. The size
        // check keeps the subtraction below from wrapping around.
        EXPECT_EQ(warnings[0].rfind(head, 0), 0u) << warnings[0];
        ASSERT_GE(warnings[0].size(), tail.size());
        EXPECT_EQ(warnings[0].substr(warnings[0].size() - tail.size()), tail) << warnings[0];
        EXPECT_NE(warnings[0].find(reasonPart), std::string::npos) << warnings[0];
        EXPECT_EQ(warnings[0].find('\n'), std::string::npos) << "one line: " << warnings[0];

        // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
        EXPECT_TRUE(ReadBytes(aside) == before) << "the damaged file is kept byte for byte";
        EXPECT_EQ(Prefs::FilePath(), path);
        EXPECT_TRUE(Prefs::All().empty());
        // Writing and reopening shows that the new file really stores values, not just that memory
        // starts empty.
        EXPECT_TRUE(Prefs::SetInt("fresh", 1));
        Reopen();
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
        EXPECT_EQ(Warnings().size(), 1u) << "the fresh store opens cleanly";
    }
};

TEST_F(PrefsDamage, EveryKindOfDamageIsSetAside) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* reasonPart;  // "" where SQLite's own wording may vary
    } cases[] = {
        {"garbage bytes",
         [&] {
             // The fixed seed gives the same bytes on every run.
             std::mt19937 rng(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = char(rng());
             WriteBytes(path, bytes);
         },
         "not a database"},
        {"text file", [&] { WriteBytes(path, "volume=7\n"); }, "not a database"},
        {"truncated store",
         [&] {
             MakeStore();
             // The first page survives the cut, so the file still begins like a good database.
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         ""},
        {"corrupted page",
         [&] {
             MakeStore();
             std::string bytes = ReadBytes(path);
             ASSERT_GT(bytes.size(), 4 * 4096u);
             // Overwrites bytes 8192 to 12287, the third page, and leaves the header and the pages
             // around it intact.
             for (size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = char(0xA5 ^ i);
             WriteBytes(path, bytes);
         },
         ""},
        {"another program's database",
         [&] { RunSql("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);"); },
         "wrong schema"},
        {"another program's WAL database, -wal not yet checkpointed",
         [&] { RunSql("PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1);", true); },
         "wrong schema"},
        {"our mark (application id \"FUNF\") on a table of other columns",
         [&] { RunSql("PRAGMA application_id = 1179995718; CREATE TABLE prefs(name TEXT, v INTEGER);"); },
         "wrong schema"},
        {"a row whose value does not match its type",
         [&] {
             MakeStore();
             // With CHECK constraints ignored, SQLite accepts a row that they would otherwise
             // refuse.
             RunSql("PRAGMA ignore_check_constraints = ON;"
                    "INSERT INTO prefs VALUES('odd', 0, x'00ff');");
         },
         "wrong schema"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the store before its folder goes. An empty folder also frees the plain aside
        // name, which the fixed clock would otherwise repeat from case to case.
        Reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.damage();
        // Taken before Open moves the file; it stays empty for cases that leave no -wal.
        std::string wal = std::filesystem::exists(path + "-wal") ? ReadBytes(path + "-wal") : "";
        ExpectSetAside(Aside(), c.reasonPart);
        if (!wal.empty()) {
            EXPECT_TRUE(ReadBytes(Aside() + "-wal") == wal) << "-wal moved aside with it, unchanged";
        }
    }
}

TEST_F(PrefsDamage, AZeroLengthFileIsAnEmptyStore) {
    // SQLite itself treats an empty file as a new database, so there is nothing to move aside.
    WriteBytes(path, "");
    Prefs::Open(path);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(Prefs::FilePath(), path);
    EXPECT_TRUE(Prefs::SetString("name", "new"));
    Reopen();
    EXPECT_EQ(Prefs::GetString("name"), "new");
    EXPECT_FALSE(std::filesystem::exists(Aside()));
}

TEST_F(PrefsDamage, CompanionFilesMoveAsideAndNoNameIsReused) {
    // The plain name is taken by a store and "-1" only by a lone -shm. A name counts as free only
    // when its companions are free too, so the move must pick "-2".
    WriteBytes(Aside(), "an older damaged store");
    WriteBytes(Aside("-1-shm"), "an older shm");
    WriteBytes(path, "garbage garbage garbage garbage garbage garbage garbage garbage garbage");
    WriteBytes(path + "-wal", "stale wal");
    WriteBytes(path + "-shm", "stale shm");

    ExpectSetAside(Aside("-2"), "not a database");
    EXPECT_EQ(ReadBytes(Aside("-2-wal")), "stale wal");
    // The -shm holds only SQLite's index of the -wal, which SQLite rebuilds when it
    // opens the file, so it moves aside but need not stay the same.
    EXPECT_TRUE(std::filesystem::exists(Aside("-2-shm")));
    EXPECT_EQ(ReadBytes(Aside()), "an older damaged store");
    EXPECT_EQ(ReadBytes(Aside("-1-shm")), "an older shm");
    EXPECT_FALSE(std::filesystem::exists(Aside("-1")));
}

TEST_F(PrefsDamage, AFolderInThePlaceOfTheFileIsSetAside) {
    // A path that is a folder is moved whole, with its contents.
    std::filesystem::create_directories(path + "/inside");
    WriteBytes(path + "/inside/note", "kept");
    Prefs::Open(path);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(ReadBytes(Aside() + "/inside/note"), "kept");
    EXPECT_EQ(Prefs::FilePath(), path);
    EXPECT_TRUE(Prefs::SetInt("works", 1));
}

}  // namespace
