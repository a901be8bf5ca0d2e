// The array store's stored forms (byte for byte, written out by hand below from the
// documented layout), round trips of every type, damaged values and refused writes.
#include "shell/prefsarray/PrefsArrayStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/PrefsStore.h"

namespace {
using namespace engine;
using shell::PrefsArrayStore;

// Returns copies, so the result stays valid after Log::Clear. Lines of other levels are left out.
std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (auto& e : Log::Entries())
        if (e.level == LogLevel::Error) lines.push_back(e.text);
    return lines;
}

Quat Q(float x, float y, float z, float w) {
    Quat q;
    q.x = x, q.y = y, q.z = z, q.w = w;
    return q;
}

// Floats compared bit for bit, so -0 and NaN payloads count.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Views T as a plain row of floats, so T must hold nothing else: a float gives n = 1, a Quat
    // 4. A member of another type or padding would be compared as if it were a float.
    constexpr int n = sizeof(T) / sizeof(float);
    const float* pa = reinterpret_cast<const float*>(&a);
    const float* pb = reinterpret_cast<const float*>(&b);
    // Comparing as integers makes a NaN equal to itself when the payload matches and keeps 0.0
    // apart from -0.0; the float == does the opposite in both cases.
    for (int i = 0; i < n; ++i)
        if (std::bit_cast<uint32_t>(pa[i]) != std::bit_cast<uint32_t>(pb[i])) return false;
    return true;
}
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // The sizes come first, so that indexing b with a's positions stays in range.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i], b[i])) return false;
    return true;
}

class ArrayStore : public ::testing::Test {
protected:
    // Prefs and Log are shared by the whole process, so keys or lines left by an earlier test are
    // cleared before each one.
    void SetUp() override {
        Prefs::Close();
        Prefs::DeleteAll();
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        // The store is closed before its directory is removed, so the files do not disappear under
        // an open database.
        Prefs::Close();
        Prefs::DeleteAll();
        Log::SetEcho(true);
        // `dir` is filled only by MakeStoreRefuseWrites; for the other tests there is nothing on
        // disk to remove.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // A store on disk that refuses every later write.
    void MakeStoreRefuseWrites() {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/funfair-prefsarray-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // Kept before the store is opened, so TearDown removes the directory even if a later step
        // fails.
        dir = pattern;
        // Opened for writing first, so the database exists by the time it is reopened read-only.
        Prefs::Open(dir + "/prefs.db");
        ASSERT_TRUE(PrefsTesting::ReopenReadOnly());
    }
    std::string dir;
};

// The first byte names the type: 00 float, 01 int, 02 bool, 03 text, 04 Vector2, 06 Quaternion, 07
// Color. Single vectors and rotations carry 00 like a float array, while arrays of them have tags
// of their own. Numbers are stored low byte first, so 256 becomes 00 01 00 00. Changing any of
// this would make stored values unreadable.
TEST_F(ArrayStore, WritesTheDocumentedBlocks) {
    // Each expected text is the Base64 of the bytes in the comment.
    struct Case {
        const char* what;
        // Returns what the setter returned, so a refused write fails the row before its text is
        // compared.
        std::function<bool()> write;
        const char* text;
    } cases[] = {
        // 01 | 01 00 00 00 | 00 01 00 00
        {"int array [1, 256]", [] { return PrefsArrayStore::SetIntArray("k", {1, 256}); }, "AQEAAAAAAQAA"},
        // 01
        {"empty int array", [] { return PrefsArrayStore::SetIntArray("k", {}); }, "AQ=="},
        // 01 | FF FF FF FF
        {"int array [-1]", [] { return PrefsArrayStore::SetIntArray("k", {-1}); }, "Af////8="},
        // 00 | 00 00 C0 3F (1.5) | 00 00 00 C0 (-2)
        {"float array [1.5, -2]", [] { return PrefsArrayStore::SetFloatArray("k", {1.5f, -2}); }, "AAAAwD8AAADA"},
        // 00 | 1.0 | 2.0 | 3.0 (00 00 80 3F, 00 00 00 40, 00 00 40 40)
        {"Vector3 (1, 2, 3)", [] { return PrefsArrayStore::SetVector3("k", {1, 2, 3}); }, "AAAAgD8AAABAAABAQA=="},
        // 00 | 1.0 | 2.0
        {"Vector2 (1, 2)", [] { return PrefsArrayStore::SetVector2("k", {1, 2}); }, "AAAAgD8AAABA"},
        // 00 | x y z w = 0.1 0.2 0.3 0.9
        {"Quaternion", [] { return PrefsArrayStore::SetQuaternion("k", Q(0.1f, 0.2f, 0.3f, 0.9f)); }, "AM3MzD3NzEw+mpmZPmZmZj8="},
        // 04 | 1.0 2.0 | 3.0 4.0
        {"Vector2 array", [] { return PrefsArrayStore::SetVector2Array("k", {{1, 2}, {3, 4}}); }, "BAAAgD8AAABAAABAQAAAgEA="},
        // 06 | 1.0 2.0 3.0 4.0
        {"Quaternion array", [] { return PrefsArrayStore::SetQuaternionArray("k", {Q(1, 2, 3, 4)}); }, "BgAAgD8AAABAAABAQAAAgEA="},
        // 07 | 0.5 0.25 1.0 0.0
        {"Color array", [] { return PrefsArrayStore::SetColorArray("k", {{0.5f, 0.25f, 1, 0}}); }, "BwAAAD8AAIA+AACAPwAAAAA="},
        // 02 | 09 00 00 00 | 0D (bits 0, 2, 3) | 01 (bit 8): 7 bytes for 9 values
        {"bool array of 9",
         [] { return PrefsArrayStore::SetBoolArray("k", {true, false, true, true, false, false, false, false, true}); },
         "AgkAAAANAQ=="},
        // 03 02 03, then "|", then the elements run together
        {"text array ab, c|d", [] { return PrefsArrayStore::SetStringArray("k", std::vector<std::string>{"ab", "c|d"}); },
         "AwID|abc|d"},
        // 03 01 02: "é" is one UTF-16 unit, the emoji two
        {"text array of wide characters",
         [] { return PrefsArrayStore::SetStringArray("k", std::vector<std::string>{"é", "😀"}); }, "AwEC|é😀"},
    };
    for (auto& c : cases) {
        // Each row writes the same key, so the previous row's text is removed first and cannot be
        // taken for this row's result.
        Prefs::DeleteAll();
        ASSERT_TRUE(c.write()) << c.what;
        EXPECT_EQ(Prefs::GetString("k"), c.text) << c.what;
    }
    EXPECT_TRUE(Errors().empty());
}

// The texts are literals and not output of the setters. A layout change made alike in writer and
// reader would pass a round trip but fails here.
TEST_F(ArrayStore, ReadsTheDocumentedBlocks) {
    // Values as an earlier version stored them, typed in by hand.
    Prefs::SetString("ints", "AQEAAAAAAQAA");
    EXPECT_EQ(PrefsArrayStore::GetIntArray("ints"), (std::vector<int32_t>{1, 256}));
    Prefs::SetString("empty", "AQ==");
    EXPECT_TRUE(PrefsArrayStore::GetIntArray("empty").empty());
    Prefs::SetString("bools", "AgkAAAANAQ==");
    EXPECT_EQ(PrefsArrayStore::GetBoolArray("bools"),
              (std::vector<bool>{true, false, true, true, false, false, false, false, true}));
    Prefs::SetString("texts", "AwID|abc|d");
    // The header gives lengths 2 and 3, and the text after the first bar is cut by those lengths.
    // The second bar is therefore data, part of "c|d".
    EXPECT_EQ(PrefsArrayStore::GetStringArray("texts"), (std::vector<std::string>{"ab", "c|d"}));
    Prefs::SetString("wide", "AwEC|é😀");
    // Lengths count UTF-16 units, 1 for "é" and 2 for the emoji, although the text itself is UTF-8
    // with 2 and 4 bytes.
    EXPECT_EQ(PrefsArrayStore::GetStringArray("wide"), (std::vector<std::string>{"é", "😀"}));
    Prefs::SetString("vec", "AAAAgD8AAABAAABAQA==");
    EXPECT_EQ(PrefsArrayStore::GetVector3("vec"), Vec3(1, 2, 3));
    EXPECT_EQ(PrefsArrayStore::GetVector2("vec"), Vec2(1, 2)) << "a longer float array gives its first floats";
    Prefs::SetString("colors", "BwAAAD8AAIA+AACAPwAAAAA=");
    EXPECT_EQ(PrefsArrayStore::GetColorArray("colors"), (std::vector<Color>{{0.5f, 0.25f, 1, 0}}));
    // Bool arrays: extra bits in the last byte and extra bytes are dropped.
    Prefs::SetString("bits", "AgIAAAD/");  // n = 2, one byte of ones
    // The count of 2 decides how many bits are read; the six other ones in the byte are ignored.
    EXPECT_EQ(PrefsArrayStore::GetBoolArray("bits"), (std::vector<bool>{true, true}));
    // Text arrays: bytes after the last element are ignored.
    Prefs::SetString("tail", "AwE=|abc");
    // The single length takes "a" and leaves "bc" unread.
    EXPECT_EQ(PrefsArrayStore::GetStringArray("tail"), (std::vector<std::string>{"a"}));
    // Extra bits and trailing text are tolerated silently, unlike the damage tested further down.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ArrayStore, BoolsAndLongsUseTheirOwnInts) {
    ASSERT_TRUE(PrefsArrayStore::SetBool("b", true));
    // The default of 7 is neither 0 nor 1, so a key that was never written would show up.
    EXPECT_EQ(Prefs::GetInt("b", 7), 1);
    ASSERT_TRUE(PrefsArrayStore::SetBool("b", false));
    EXPECT_EQ(Prefs::GetInt("b", 7), 0);
    Prefs::SetInt("two", 2);
    EXPECT_FALSE(PrefsArrayStore::GetBool("two")) << "only 1 reads true";
    EXPECT_FALSE(PrefsArrayStore::GetBool("missing"));
    EXPECT_TRUE(PrefsArrayStore::GetBool("missing", true));
    // The key exists, so the default of true does not apply: a stored 2 reads as false whatever
    // the default is.
    EXPECT_FALSE(PrefsArrayStore::GetBool("two", true));

    // Split into two 32-bit halves: 0x1'0000'0002 has 1 in its high half and 2 in its low half,
    // each stored as an int under its own suffix.
    ASSERT_TRUE(PrefsArrayStore::SetLong("l", 0x1'0000'0002LL));
    EXPECT_EQ(Prefs::GetInt("l_lowBits"), 2);
    EXPECT_EQ(Prefs::GetInt("l_highBits"), 1);
    // All 64 bits are set in -1, so each half is also -1 when read as a signed int.
    ASSERT_TRUE(PrefsArrayStore::SetLong("l", -1));
    EXPECT_EQ(Prefs::GetInt("l_lowBits"), -1);
    EXPECT_EQ(Prefs::GetInt("l_highBits"), -1);
    EXPECT_EQ(PrefsArrayStore::GetLong("l"), -1);
    // The low half is unsigned: a negative low half must not spill into the high one.
    Prefs::SetInt("m_lowBits", -2);
    Prefs::SetInt("m_highBits", 0);
    // A low half of -2 is 0xFFFFFFFE unsigned, and with a high half of 0 the result is 4294967294.
    // Sign extension would fill the high half with ones and give -2.
    EXPECT_EQ(PrefsArrayStore::GetLong("m"), 0xFFFF'FFFELL);
    // A missing half takes the matching half of the default.
    Prefs::SetInt("h_highBits", 3);
    // The high half is stored as 3; the low half is missing and comes from the default, which has
    // 9 there. The default's own high half, 7, is not used.
    EXPECT_EQ(PrefsArrayStore::GetLong("h", 0x7'0000'0009LL), 0x3'0000'0009LL);
    EXPECT_EQ(PrefsArrayStore::GetLong("none"), 0);
    EXPECT_EQ(PrefsArrayStore::GetLong("none", INT64_MIN), INT64_MIN);
}

TEST_F(ArrayStore, EveryTypeReadsBackWhatWasWritten) {
    // A NaN with chosen payload bits shows whether the bytes pass through untouched; an ordinary
    // comparison could not tell, as NaN never equals itself.
    const float nan = std::bit_cast<float>(0x7FC0'1234u), inf = std::numeric_limits<float>::infinity();
    // Both texts are exactly 255 units long, the most an entry may have. The second is 253 letters
    // plus an emoji of two units; it takes 257 bytes, so a limit counted in bytes would refuse it.
    const std::string longest(255, 'x'), longestWide = std::string(253, 'y') + "😀";
    struct Case {
        const char* what;
        std::function<bool()> check;  // writes, reads back, compares
    } cases[] = {
        {"longs", [] {
             // The last value has the top bit of its low half set and a zero high half, the case
             // where a signed low half would spoil the result.
             for (int64_t v : {int64_t(0), int64_t(1), int64_t(-1), INT64_MIN, INT64_MAX, int64_t(0x8000'0000LL)})
                 if (!PrefsArrayStore::SetLong("k", v) || PrefsArrayStore::GetLong("k") != v) return false;
             return true;
         }},
        {"bools", [] {
             for (bool v : {true, false})
                 if (!PrefsArrayStore::SetBool("k", v) || PrefsArrayStore::GetBool("k") != v) return false;
             return true;
         }},
        {"int arrays", [] {
             // The extremes and the powers of 256 put set bits in each of the four bytes, so a
             // lost sign or swapped bytes would show.
             std::vector<int32_t> v{0, 1, -1, INT32_MIN, INT32_MAX, 256, 65536};
             return PrefsArrayStore::SetIntArray("k", v) && PrefsArrayStore::GetIntArray("k") == v;
         }},
        {"float arrays", [&] {
             // Covers both zeros, the smallest subnormal, a value near the float limit, both
             // infinities and the NaN; SameBits then compares them exactly.
             std::vector<float> v{0.0f, -0.0f, 1e-45f, 3.4e38f, -inf, inf, nan, 0.1f};
             return PrefsArrayStore::SetFloatArray("k", v) && SameBits(PrefsArrayStore::GetFloatArray("k"), v);
         }},
        {"Vector2 arrays", [] {
             std::vector<Vec2> v{{1, -2}, {0.5f, 1e9f}};
             return PrefsArrayStore::SetVector2Array("k", v) && PrefsArrayStore::GetVector2Array("k") == v;
         }},
        {"Vector3 arrays", [] {
             std::vector<Vec3> v{{1, 2, 3}, {-4, 5.5f, -6}};
             return PrefsArrayStore::SetVector3Array("k", v) && PrefsArrayStore::GetVector3Array("k") == v;
         }},
        {"Quaternion arrays", [] {
             std::vector<Quat> v{Q(0, 0, 0, 1), Q(0.5f, -0.5f, 0.5f, -0.5f)};
             return PrefsArrayStore::SetQuaternionArray("k", v) && SameBits(PrefsArrayStore::GetQuaternionArray("k"), v);
         }},
        {"Color arrays", [] {
             std::vector<Color> v{{1, 0, 0, 1}, {0.2f, 0.4f, 0.6f, 0.8f}};
             return PrefsArrayStore::SetColorArray("k", v) && PrefsArrayStore::GetColorArray("k") == v;
         }},
        {"single vectors, rotation and colour", [] {
             // The chain stops at the first failure, and each type has its own key, so no read can
             // pick up another type's value.
             return PrefsArrayStore::SetVector2("a", {3, 4}) && PrefsArrayStore::GetVector2("a") == Vec2(3, 4) &&
                    PrefsArrayStore::SetVector3("b", {3, 4, 5}) && PrefsArrayStore::GetVector3("b") == Vec3(3, 4, 5) &&
                    PrefsArrayStore::SetQuaternion("c", Q(1, 2, 3, 4)) &&
                    SameBits(PrefsArrayStore::GetQuaternion("c"), Q(1, 2, 3, 4)) &&
                    PrefsArrayStore::SetColor("d", {0.1f, 0.2f, 0.3f, 0.4f}) &&
                    PrefsArrayStore::GetColor("d") == Color(0.1f, 0.2f, 0.3f, 0.4f);
         }},
        {"bool arrays of every length around a byte", [] {
             // 7, 8 and 9, then 16 and 17, lie on either side of a byte boundary, where the number
             // of packed bytes changes.
             for (size_t n : {0, 1, 7, 8, 9, 16, 17, 100}) {
                 std::vector<bool> v(n);
                 // True at 0, 3, 6 and so on, since 7i + 3 leaves the same remainder by 3 as i. A
                 // period of 3 does not divide 8, so neighbouring bytes differ and a swap would be
                 // noticed.
                 for (size_t i = 0; i < n; ++i) v[i] = (i * 7 + 3) % 3 == 0;
                 if (!PrefsArrayStore::SetBoolArray("k", v) || PrefsArrayStore::GetBoolArray("k") != v) return false;
             }
             return true;
         }},
        {"text arrays", [&] {
             // Empty entries at both ends and bars inside entries work because the lengths in the
             // header, not the bars, mark where each text ends.
             std::vector<std::string> v{"", "a|b|", "|", longest, "naïve", "😀x", longestWide, ""};
             return PrefsArrayStore::SetStringArray("k", v) && PrefsArrayStore::GetStringArray("k") == v;
         }},
        {"empty arrays", [] {
             // An empty text array still stores its type byte and the separator, which keeps it
             // distinct from a damaged value with no bar.
             return PrefsArrayStore::SetFloatArray("k", {}) && PrefsArrayStore::GetFloatArray("k").empty() &&
                    PrefsArrayStore::SetBoolArray("b", {}) && PrefsArrayStore::GetBoolArray("b").empty() &&
                    PrefsArrayStore::SetStringArray("s", std::vector<std::string>{}) &&
                    PrefsArrayStore::GetStringArray("s").empty() && Prefs::GetString("s") == "Aw==|";
         }},
    };
    for (auto& c : cases) EXPECT_TRUE(c.check()) << c.what;
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Two messages are possible: a readable block with the wrong type byte is reported as not being
// that kind of array, and other damage as corrupt. In either case the read returns no elements and
// logs one line.
TEST_F(ArrayStore, DamagedValuesLogTheErrorAndReadEmpty) {
    const std::string corrupt = "Corrupt preference file for k";
    // For "lengths past the text" the header asks for 2 + 3 = 5 units while "abc" has 3. For the
    // surrogate row a length of 1 would cut an emoji of two units in half.
    struct Case {
        const char* what;
        const char* stored;
        // Returning a count lets getters of different element types share one table.
        std::function<size_t()> read;  // the number of elements read
        std::string error;
    } cases[] = {
        {"not Base64", "!!!!", [] { return PrefsArrayStore::GetIntArray("k").size(); }, corrupt},
        {"Base64 of a bad length", "AQEAAAA", [] { return PrefsArrayStore::GetIntArray("k").size(); }, corrupt},
        {"empty text", "", [] { return PrefsArrayStore::GetFloatArray("k").size(); }, corrupt},
        {"short block: half an int", "AQEAAA==", [] { return PrefsArrayStore::GetIntArray("k").size(); }, corrupt},
        {"length not a multiple of a Vector3", "AAAAgD8AAABA", [] { return PrefsArrayStore::GetVector3Array("k").size(); },
         corrupt},
        {"length not a multiple (one stray byte)", "AQEAAAAA", [] { return PrefsArrayStore::GetIntArray("k").size(); },
         corrupt},
        {"float array read as ints", "AAAAgD8=", [] { return PrefsArrayStore::GetIntArray("k").size(); },
         "k is not a Int32 array"},
        {"unknown type byte", "CQEAAAA=", [] { return PrefsArrayStore::GetIntArray("k").size(); },
         "k is not a Int32 array"},
        {"int array read as colours", "BgAAgD8AAABAAABAQAAAgEA=",
         [] { return PrefsArrayStore::GetColorArray("k").size(); }, "k is not a Color array"},
        {"bool array: huge count", "Av///38B", [] { return PrefsArrayStore::GetBoolArray("k").size(); }, corrupt},
        {"bool array: negative count", "Av////8B", [] { return PrefsArrayStore::GetBoolArray("k").size(); }, corrupt},
        {"bool array: more bits than bytes", "AgoAAAD/", [] { return PrefsArrayStore::GetBoolArray("k").size(); },
         corrupt},
        {"bool array: header cut short", "AgEAAA==", [] { return PrefsArrayStore::GetBoolArray("k").size(); }, corrupt},
        {"bool array: wrong type", "AQEAAAAAAQAA", [] { return PrefsArrayStore::GetBoolArray("k").size(); },
         "k is not a boolean array"},
        {"text array: no separator", "AwID", [] { return PrefsArrayStore::GetStringArray("k").size(); }, corrupt},
        {"text array: truncated header", "AwI|ab", [] { return PrefsArrayStore::GetStringArray("k").size(); }, corrupt},
        {"text array: header not Base64", "Aw!D|abc", [] { return PrefsArrayStore::GetStringArray("k").size(); },
         corrupt},
        {"text array: wrong type", "AQI=|abc", [] { return PrefsArrayStore::GetStringArray("k").size(); },
         "k is not a string array"},
        {"text array: lengths past the text", "AwID|abc", [] { return PrefsArrayStore::GetStringArray("k").size(); },
         corrupt},
        {"text array: huge length", "A/8=|abc", [] { return PrefsArrayStore::GetStringArray("k").size(); }, corrupt},
        {"text array: half of a surrogate pair", "AwE=|😀", [] { return PrefsArrayStore::GetStringArray("k").size(); },
         corrupt},
        // The writer refuses such a text, so a stored one is damage (and could not be written back).
        {"text array: not UTF-8", "AwM=|a\x92" "b", [] { return PrefsArrayStore::GetStringArray("k").size(); }, corrupt},
    };
    for (auto& c : cases) {
        // Cleared for each row so that the list compared below holds this read's errors alone.
        Log::Clear();
        Prefs::SetString("k", c.stored);
        EXPECT_EQ(c.read(), 0u) << c.what;
        // Comparing the whole list requires exactly one error, so a getter that reports the same
        // damage twice fails as well.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.what;
    }
    // A value of another type in the store is damage too, for arrays.
    Log::Clear();
    // The key now holds an int where array getters expect text. That is reported as corrupt, not
    // treated as a missing key.
    Prefs::SetInt("k", 5);
    EXPECT_TRUE(PrefsArrayStore::GetIntArray("k").empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{corrupt});
}

TEST_F(ArrayStore, DefaultsOnlyForMissingKeysFallbacksForDamagedOnes) {
    EXPECT_EQ(PrefsArrayStore::GetColor("none"), Color(0, 0, 0, 0));
    EXPECT_EQ(PrefsArrayStore::GetColor("none", Colors::Red), Colors::Red);
    EXPECT_EQ(PrefsArrayStore::GetVector3("none", {1, 2, 3}), Vec3(1, 2, 3));
    // The second argument is the value and the third how many copies to return, so 7 and 3 give
    // three sevens.
    EXPECT_EQ(PrefsArrayStore::GetIntArray("none", 7, 3), (std::vector<int32_t>{7, 7, 7}));
    EXPECT_EQ(PrefsArrayStore::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(PrefsArrayStore::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(PrefsArrayStore::GetVector2Array("none", {1, 1}, 1), (std::vector<Vec2>{{1, 1}}));
    // A negative count gives an empty array, and so does leaving the count out, as the next line
    // shows.
    EXPECT_TRUE(PrefsArrayStore::GetFloatArray("none", 1, -4).empty());
    EXPECT_TRUE(PrefsArrayStore::GetIntArray("none").empty());
    EXPECT_TRUE(Errors().empty()) << "a missing key is no error";

    // Too few floats: the fallbacks, not the defaults.
    Prefs::SetString("short", "AAAAgD8AAABA");  // floats 1, 2
    // Two floats are stored and three are needed, so the result is the zero vector and not the
    // caller's nines: the key exists, and defaults are for missing keys.
    EXPECT_EQ(PrefsArrayStore::GetVector3("short", {9, 9, 9}), Vec3(0));
    // The fallback for a rotation is the identity (0, 0, 0, 1), because four zeros would not be a
    // rotation.
    EXPECT_TRUE(SameBits(PrefsArrayStore::GetQuaternion("short", Q(9, 9, 9, 9)), Q(0, 0, 0, 1)));
    EXPECT_EQ(PrefsArrayStore::GetColor("short", Colors::Red), Color(0));
    // Two floats are enough for a Vector2, so the same stored text reads normally here.
    EXPECT_EQ(PrefsArrayStore::GetVector2("short", {9, 9}), Vec2(1, 2));
    Prefs::SetString("bad", "@@@@");
    EXPECT_EQ(PrefsArrayStore::GetVector2("bad", {9, 9}), Vec2(0));
    EXPECT_EQ(PrefsArrayStore::GetIntArray("bad", 7, 3), std::vector<int32_t>{});
    // One line for each of the two reads of "bad": the damage is reported on each read, not just
    // the first.
    EXPECT_EQ(Log::Count("Corrupt preference file for bad"), 2);
}

TEST_F(ArrayStore, TextArraysRefuseEntriesTheFormCannotHold) {
    ASSERT_TRUE(PrefsArrayStore::SetStringArray("k", std::vector<std::string>{"kept"}));
    // The raw stored text, so that later comparisons would notice even a partial rewrite.
    const std::string before = Prefs::GetString("k");
    struct Case {
        const char* what;
        std::function<bool()> write;
        const char* error;
    } cases[] = {
        {"a null entry", [] { return PrefsArrayStore::SetStringArray("k", std::vector<const char*>{"a", nullptr}); },
         "Can't save null entries in the string array when setting k"},
        {"256 units", [] { return PrefsArrayStore::SetStringArray("k", {std::string(256, 'a')}); },
         "Strings cannot be longer than 255 characters when setting k"},
        {"128 emoji are 256 units",
         [] {
             std::string s;
             // An emoji takes two UTF-16 units, so 128 of them make 256, one over the limit,
             // although there are only 128 characters.
             for (int i = 0; i < 128; ++i) s += "😀";
             // A valid entry comes first, so this also checks that nothing is stored before the
             // later entry has been examined.
             return PrefsArrayStore::SetStringArray("k", std::vector<std::string>{"ok", s});
         },
         "Strings cannot be longer than 255 characters when setting k"},
        {"bytes that are not UTF-8", [] { return PrefsArrayStore::SetStringArray("k", {std::string("a\xff")}); },
         "Strings must be valid UTF-8 text when setting k"},
    };
    for (auto& c : cases) {
        Log::Clear();
        EXPECT_FALSE(c.write()) << c.what;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.what;
        EXPECT_EQ(Prefs::GetString("k"), before) << c.what << ": nothing may be stored";
    }
    // The overload that refused a null pointer above accepts the same kind of list once the
    // pointers are all set, and the key can still be overwritten.
    EXPECT_TRUE(PrefsArrayStore::SetStringArray("k", std::vector<const char*>{"a", "b"}));
    EXPECT_EQ(PrefsArrayStore::GetStringArray("k"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ArrayStore, ARefusedWriteReturnsFalseAndKeepsTheEarlierValue) {
    // The store is empty when it turns read-only, so for each setter below the state to be kept is
    // that the key does not exist.
    MakeStoreRefuseWrites();
    std::function<bool()> writes[] = {
        [] { return PrefsArrayStore::SetBool("k", true); },
        [] { return PrefsArrayStore::SetLong("k", 5); },
        [] { return PrefsArrayStore::SetIntArray("k", {1}); },
        [] { return PrefsArrayStore::SetFloatArray("k", {1}); },
        [] { return PrefsArrayStore::SetVector3("k", {1, 2, 3}); },
        [] { return PrefsArrayStore::SetColorArray("k", {Colors::Red}); },
        [] { return PrefsArrayStore::SetBoolArray("k", {true}); },
        [] { return PrefsArrayStore::SetStringArray("k", std::vector<std::string>{"a"}); },
    };
    // Each setter must pass the store's refusal on as false; a true here would tell the caller
    // that a lost value had been saved.
    for (size_t i = 0; i < std::size(writes); ++i) {
        EXPECT_FALSE(writes[i]()) << "write " << i;
        EXPECT_FALSE(Prefs::HasKey("k")) << "write " << i;
    }
    // SetLong writes two suffixed keys and not "k" itself, so the loop's check cannot see them and
    // they are tested separately.
    EXPECT_FALSE(Prefs::HasKey("k_lowBits"));
    EXPECT_FALSE(Prefs::HasKey("k_highBits"));
}

TEST_F(ArrayStore, ShowArrayTypeNamesTheStoredTag) {
    PrefsArrayStore::SetIntArray("ints", {1});
    PrefsArrayStore::SetBoolArray("bools", {true});
    PrefsArrayStore::SetStringArray("texts", std::vector<std::string>{"a|b"});
    // A single rotation is stored with the float tag, which is why its line below says Float and
    // not Quaternion.
    PrefsArrayStore::SetQuaternion("rot", Q(0, 0, 0, 1));
    // A tag with no name is printed as its number, here 9.
    Prefs::SetString("odd", "CQ==");
    // Six keys give five lines: the missing "none" logs nothing.
    for (const char* key : {"ints", "bools", "texts", "rot", "odd", "none"}) PrefsArrayStore::ShowArrayType(key);
    std::vector<std::string> lines;
    // Takes lines of each level, so this also requires the setters above to have logged nothing.
    for (auto& e : Log::Entries()) lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"ints is a Int32 array", "bools is a Bool array", "texts is a String array",
                                               "rot is a Float array", "odd is a 9 array"}));
}
}  // namespace
