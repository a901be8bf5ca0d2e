// The preference store's values, keys and refused writes. Damaged files: PrefsDamageTest;
// a killed writer: PrefsKillTest.
#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "tests/engine/core/PrefsTestSupport.h"

namespace {
using namespace engine;
using prefs_test::PrefsFolder;
using prefs_test::Warnings;
using namespace std::string_literals;

class PrefsValues : public PrefsFolder {};

// Only the field that matches the type counts. The others keep their defaults, but a float case
// must still fill the int first, as in {Float, 0, 0.5f}, and a text case both numbers.
struct Value {
    PrefType type;
    int i = 0;
    float f = 0;
    std::string text;
};

// Hands back the setter's own result, so a refused write fails at the write and not later at the
// read.
bool Set(const std::string& key, const Value& v) {
    switch (v.type) {
        case PrefType::Int: return Prefs::SetInt(key, v.i);
        case PrefType::Float: return Prefs::SetFloat(key, v.f);
        default: return Prefs::SetString(key, v.text);
    }
}

// Checks the value reads back under its own type, bit for bit for floats (NaN included).
void ExpectReads(const std::string& key, const Value& v, const std::string& when) {
    // Names the phase and key in every failure below, since the same checks run for many keys in
    // three phases.
    SCOPED_TRACE(when + ", key \"" + key + "\"");
    ASSERT_TRUE(Prefs::HasKey(key));
    switch (v.type) {
        // The default 12345 is not among the stored numbers, so a getter that falls back to it
        // cannot pass by chance.
        case PrefType::Int: EXPECT_EQ(Prefs::GetInt(key, 12345), v.i); break;
        case PrefType::Float: {
            float got = Prefs::GetFloat(key, 12345);
            // NaN is not equal even to itself, so the test can only ask whether the result is
            // still a NaN.
            if (std::isnan(v.f)) {
                EXPECT_TRUE(std::isnan(got)) << got;
            } else {
                // Zero and negative zero compare equal, so only the sign bit shows that -0.0 kept
                // its sign.
                EXPECT_EQ(std::signbit(got), std::signbit(v.f));
                EXPECT_EQ(got, v.f);
            }
            break;
        }
        case PrefType::Text:
            EXPECT_EQ(Prefs::GetString(key, "default"), v.text);
            EXPECT_EQ(Prefs::GetStringView(key, "default"), v.text);
            break;
    }
}

TEST_F(PrefsValues, RoundTripEveryTypeInMemoryAndThroughTheFile) {
    const float inf = std::numeric_limits<float>::infinity();
    // The text with a zero byte needs its s suffix: a plain literal would end at that byte and
    // store "a" instead of three bytes.
    struct Case {
        const char* key;
        Value value;
    } cases[] = {
        {"int zero", {PrefType::Int, 0}},
        {"int negative", {PrefType::Int, -1}},
        {"int min", {PrefType::Int, std::numeric_limits<int>::min()}},
        {"int max", {PrefType::Int, std::numeric_limits<int>::max()}},
        {"float half", {PrefType::Float, 0, 0.5f}},
        {"float third", {PrefType::Float, 0, 1.0f / 3}},
        {"float negative zero", {PrefType::Float, 0, -0.0f}},
        {"float max", {PrefType::Float, 0, std::numeric_limits<float>::max()}},
        {"float smallest subnormal", {PrefType::Float, 0, std::numeric_limits<float>::denorm_min()}},
        {"float +inf", {PrefType::Float, 0, inf}},
        {"float -inf", {PrefType::Float, 0, -inf}},
        {"float nan", {PrefType::Float, 0, std::numeric_limits<float>::quiet_NaN()}},
        {"text empty", {PrefType::Text, 0, 0, ""}},
        {"text plain", {PrefType::Text, 0, 0, "hello"}},
        {"text quotes", {PrefType::Text, 0, 0, "it's \"quoted\"; DROP TABLE prefs; --"}},
        {"text unicode", {PrefType::Text, 0, 0, "Grüße, 日本語, 🎡"}},
        {"text with nul", {PrefType::Text, 0, 0, "a\0b"s}},
        {"text long", {PrefType::Text, 0, 0, std::string(100'000, 'x')}},
    };
    // The first round never opens a file and the second writes through to one. Reset between them
    // removes the first round's values, which could otherwise hide a failed write.
    for (bool withFile : {false, true}) {
        Reset();
        if (withFile) Prefs::Open(path);
        ASSERT_EQ(Prefs::FilePath(), withFile ? path : "");
        // All keys are written before any is read, so a write that disturbs another key's value is
        // caught.
        for (auto& c : cases) ASSERT_TRUE(Set(c.key, c.value)) << c.key;
        for (auto& c : cases) ExpectReads(c.key, c.value, withFile ? "written to file" : "memory only");
        if (withFile) {
            // Memory is emptied here, so the reads that follow can only be answered from the file.
            Reopen();
            for (auto& c : cases) ExpectReads(c.key, c.value, "reopened");
            // The count shows that no extra rows came with the expected ones.
            EXPECT_EQ(Prefs::All().size(), std::size(cases));
        }
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PrefsValues, GettersReturnTheDefaultForMissingKeysAndOtherTypes) {
    Prefs::Open(path);
    Prefs::SetInt("int", 7);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("text", "7");  // a number in text is still text
    // Each row lists what the three getters return for one key. The defaults -1, -1.5 and "none"
    // differ from the stored values, so reading "float" as an int must give -1 and not a converted
    // 2. "Int" differs from "int" only in case and must be missing.
    struct Case {
        const char* key;
        int i;
        float f;
        const char* text;
    } cases[] = {
        {"missing", -1, -1.5f, "none"},
        {"int", 7, -1.5f, "none"},
        {"float", -1, 2.5f, "none"},
        {"text", -1, -1.5f, "7"},
        {"Int", -1, -1.5f, "none"},
    };
    // The first pass reads what the setters left, and the Reopen at its end makes the second read
    // the types back from disk.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& c : cases) {
            SCOPED_TRACE(std::string(c.key) + (pass ? " after reopen" : ""));
            EXPECT_EQ(Prefs::GetInt(c.key, -1), c.i);
            EXPECT_EQ(Prefs::GetFloat(c.key, -1.5f), c.f);
            EXPECT_EQ(Prefs::GetString(c.key, "none"), c.text);
            EXPECT_EQ(Prefs::GetStringView(c.key, "none"), c.text);
        }
        Reopen();
    }
    // Without a default argument, a missing key gives zero or an empty string.
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
}

TEST_F(PrefsValues, ASetterReplacesAValueOfAnyType) {
    Prefs::Open(path);
    // Every write here changes the type of the one before, so a store that kept one value per type
    // would end up with three entries.
    Prefs::SetString("k", "text");
    Prefs::SetInt("k", 3);
    Prefs::SetFloat("k", 0.25f);
    Prefs::SetInt("k", 9);
    // The Reopen at the end of the first round makes the second check the file.
    for (const char* when : {"written", "reopened"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Prefs::GetInt("k", -1), 9);
        // The stored int 9 is not converted: asking for a float gives the default.
        EXPECT_EQ(Prefs::GetFloat("k", -1), -1);
        EXPECT_EQ(Prefs::GetString("k", "none"), "none");
        auto all = Prefs::All();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].type, PrefType::Int);
        EXPECT_EQ(all[0].intValue, 9);
        Reopen();
    }
}

TEST_F(PrefsValues, KeysAreCaseSensitiveAndMayHoldAnyCharacters) {
    // These keys would collide or break if the store folded case, cut text at a zero byte, or
    // pasted keys into its SQL. The empty string is a valid key too.
    const std::string keys[] = {
        "Score", "score", "SCORE", "", " ", "it's", "\"quoted\"", "'; DROP TABLE prefs; --",
        "?1", "%_*", "line\nbreak", "tab\there", "ключ", "日本語", "🎡 ride", "nul\0inside"s,
        "nul\0inside2"s, std::string(2000, 'k'),
    };
    Prefs::Open(path);
    // Each key stores its own index, so two keys that fell together would leave one of them with
    // the wrong number.
    for (size_t i = 0; i < std::size(keys); ++i) ASSERT_TRUE(Prefs::SetInt(keys[i], int(i)));
    Reopen();
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(Prefs::GetInt(keys[i], -1), int(i)) << "key \"" << keys[i] << "\"";
    auto all = Prefs::All();
    ASSERT_EQ(all.size(), std::size(keys));
    // Strictly rising keys prove both the order and the absence of duplicates.
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].key, all[i].key);
    EXPECT_FALSE(Prefs::HasKey("sCORE"));
    // This is what the two keys with a zero byte would become if they were cut there.
    EXPECT_FALSE(Prefs::HasKey("nul"));
}

TEST_F(PrefsValues, AllListsEveryEntryWithItsTypeSortedByKey) {
    Prefs::Open(path);
    // Written out of order on purpose of the check below: bytes decide the order, so "C" (67)
    // comes before "a" (97), and "a" before the longer "aa".
    Prefs::SetString("b", "bee");
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("C", 1.5f);
    Prefs::SetInt("aa", 2);
    Reopen();
    auto all = Prefs::All();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].key, "C");
    EXPECT_EQ(all[0].type, PrefType::Float);
    EXPECT_EQ(all[0].floatValue, 1.5f);
    EXPECT_EQ(all[1].key, "a");
    EXPECT_EQ(all[1].intValue, 1);
    EXPECT_EQ(all[2].key, "aa");
    EXPECT_EQ(all[3].key, "b");
    EXPECT_EQ(all[3].type, PrefType::Text);
    EXPECT_EQ(all[3].textValue, "bee");
}

TEST_F(PrefsValues, DeletesReachTheFile) {
    Prefs::Open(path);
    Prefs::SetInt("keep", 1);
    Prefs::SetInt("drop", 2);
    Prefs::DeleteKey("drop");
    // Deleting a missing key must do no harm to the others.
    Prefs::DeleteKey("never there");
    Prefs::Save();
    EXPECT_FALSE(Prefs::HasKey("drop"));
    Reopen();
    EXPECT_TRUE(Prefs::HasKey("keep"));
    EXPECT_FALSE(Prefs::HasKey("drop"));
    // A deleted key reads like one that was never set, so the caller's default comes back.
    EXPECT_EQ(Prefs::GetInt("drop", -1), -1);

    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::All().empty());
    Reopen();
    EXPECT_TRUE(Prefs::All().empty());
    // DeleteAll empties the store but leaves it open, so later writes must still reach the file.
    EXPECT_TRUE(Prefs::SetInt("after", 3));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("after"), 3);
}

TEST_F(PrefsValues, WithoutOpenValuesLiveInMemoryOnly) {
    EXPECT_EQ(Prefs::FilePath(), "");
    EXPECT_TRUE(Prefs::SetInt("level", 4));
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    // The folder stays empty, so nothing was written to disk behind the caller's back.
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    // Opening replaces memory with the file; closing keeps what was read, in memory.
    Prefs::Open(path);
    // The value set before Open is dropped, not merged into the file.
    EXPECT_FALSE(Prefs::HasKey("level"));
    Prefs::SetInt("saved", 1);
    Prefs::Close();
    EXPECT_EQ(Prefs::FilePath(), "");
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
    // This write comes after Close, so it reaches memory only and the next Open discards it.
    Prefs::SetInt("unsaved", 2);
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(PrefsValues, OpenCreatesMissingFolders) {
    // The fixture's path is changed, not a local copy, because Reopen opens that member. It stays
    // under dir, so TearDown still removes the new folders.
    path = dir + "/a/b/c/prefs.db";
    Prefs::Open(path);
    EXPECT_EQ(Prefs::FilePath(), path);
    Prefs::SetInt("deep", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("deep"), 1);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PrefsValues, AnUnusablePathWarnsAndKeepsValuesInMemory) {
    // A regular file stands where the first case needs a folder, so that folder cannot be created.
    prefs_test::WriteBytes(dir + "/file", "not a folder");
    struct Case {
        const char* name;
        std::string path;
        std::string warningStart;
    } cases[] = {
        {"folder is a file", dir + "/file/prefs.db", "prefs: cannot use store " + dir + "/file/prefs.db ("},
        {"empty path", "", "prefs: cannot use store \"\" (no path given)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the values of the case before, and clearing the log lets each case count its own
        // single warning.
        Reset();
        Log::Clear();
        Prefs::SetInt("before", 1);
        Prefs::Open(c.path);
        EXPECT_EQ(Prefs::FilePath(), "");
        auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind(c.warningStart, 0), 0u) << warnings[0];
        EXPECT_FALSE(Prefs::HasKey("before")) << "no file: memory starts empty, as after any Open";
        EXPECT_TRUE(Prefs::SetInt("still works", 5));
        EXPECT_EQ(Prefs::GetInt("still works"), 5);
    }
    // The failed Open must not have replaced or moved the file that was in its way.
    EXPECT_EQ(prefs_test::ReadBytes(dir + "/file"), "not a folder");
}

// A refused change keeps the earlier state in memory and on disk, whatever the operation.
class PrefsRefused : public PrefsFolder {
protected:
    // Stores one value of each type; these three are the state that every refused change must
    // leave in place. The base SetUp has to run first, as it chooses the path.
    void SetUp() override {
        PrefsFolder::SetUp();
        Prefs::Open(path);
        ASSERT_TRUE(Prefs::SetInt("int", 1));
        ASSERT_TRUE(Prefs::SetFloat("float", 1.5f));
        ASSERT_TRUE(Prefs::SetString("text", "one"));
    }
    // Every kind of change is refused, one warning is logged, and nothing changed.
    void ExpectEveryChangeRefused(const char* why) {
        SCOPED_TRACE(why);
        Log::Clear();
        EXPECT_FALSE(Prefs::SetInt("int", 2));
        // Aims a float at an int key, so a refusal that came too late would show as a changed
        // type.
        EXPECT_FALSE(Prefs::SetFloat("int", 2.5f));
        EXPECT_FALSE(Prefs::SetFloat("float", 2.5f));
        EXPECT_FALSE(Prefs::SetString("text", "two"));
        EXPECT_FALSE(Prefs::SetString("new", "two"));
        // The deletes return nothing, so only the check of the original values can show that they
        // were refused.
        Prefs::DeleteKey("int");
        Prefs::DeleteAll();
        ExpectOriginal();
        EXPECT_FALSE(Prefs::HasKey("new"));
        auto warnings = Warnings();
        // Seven refused changes stand behind this one warning.
        ASSERT_EQ(warnings.size(), 1u) << "one warning for a run of refused writes";
        EXPECT_EQ(warnings[0].rfind("prefs: store " + path + " refused to write a value (", 0), 0u)
            << warnings[0];
    }
    // Reads through the public getters, so after a Reopen the same check covers the file. The
    // count of three catches both lost and added entries.
    static void ExpectOriginal() {
        EXPECT_EQ(Prefs::GetInt("int"), 1);
        EXPECT_EQ(Prefs::GetFloat("float"), 1.5f);
        EXPECT_EQ(Prefs::GetString("text"), "one");
        EXPECT_EQ(Prefs::All().size(), 3u);
    }
};

TEST_F(PrefsRefused, WhenTheFileBecameReadOnly) {
    ASSERT_TRUE(PrefsTesting::ReopenReadOnly());
    ExpectEveryChangeRefused("read-only");
    // Opens the store normally again, so the next check reads the disk and the write after it must
    // succeed.
    Reopen();
    ExpectOriginal();
    EXPECT_TRUE(Prefs::SetInt("int", 3));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("int"), 3);
}

TEST_F(PrefsRefused, WhileAnotherProcessHoldsTheWriteLock) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything. SQLite locks
    // by connection, so a second one in this process blocks the store just as another process
    // would.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ExpectEveryChangeRefused("locked");
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The store was never reopened: the same connection must accept writes again as soon as the
    // lock is gone.
    EXPECT_TRUE(Prefs::SetInt("int", 3));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("int"), 3);
    EXPECT_EQ(Prefs::GetString("text"), "one");
}

}  // namespace
