/*
 * Checks the prefix test that ignores case, with a table of texts, prefixes and expected answers.
 */
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

using namespace engine;

// Only ASCII letters are folded: in the last row the second bytes, 0x89 and 0xa9, differ, so there
// is no match. An empty prefix matches every text, even an empty one.
TEST(Strings, StartsWithNoCaseIgnoresCaseOnBothSides) {
    struct Case {
        const char* s;
        const char* prefix;
        bool expected;
    } cases[] = {
        {"https://example.org", "https://", true}, {"HTTPS://example.org", "https://", true},
        {"http://x", "HTTP://", true},             {"mailto:a@b", "mailto:", true},
        {"http", "http://", false},                {"ftp://x", "http://", false},
        {"anything", "", true},                    {"", "", true},
        {"\xc3\x89t\xc3\xa9", "\xc3\xa9", false},
    };
    for (auto [s, prefix, expected] : cases) EXPECT_EQ(StartsWithNoCase(s, prefix), expected) << s << " / " << prefix;
}
