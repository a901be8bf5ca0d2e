// Base64 as the array store writes it: the standard alphabet, "=" padding, and a
// decoder that accepts only the texts the encoder can produce.
#include "shell/prefsarray/Base64.h"

#include <gtest/gtest.h>

namespace {
using shell::Base64::Decode;
using shell::Base64::Encode;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
    // The RFC 4648 test vectors, plus bytes that use "+" and "/".
    struct Case { std::vector<uint8_t> bytes; const char* text; } cases[] = {
        {Bytes(""), ""}, {Bytes("f"), "Zg=="}, {Bytes("fo"), "Zm8="}, {Bytes("foo"), "Zm9v"},
        {Bytes("foob"), "Zm9vYg=="}, {Bytes("fooba"), "Zm9vYmE="}, {Bytes("foobar"), "Zm9vYmFy"},
        {{0xFB, 0xFF, 0xBF}, "+/+/"}, {{0x00, 0x00, 0x00}, "AAAA"},
    };
    for (auto& [bytes, text] : cases) {
        EXPECT_EQ(Encode(bytes), text);
        auto back = Decode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, bytes) << text;
    }
}

TEST(Base64, RejectsEveryTextTheEncoderCannotProduce) {
    const char* cases[] = {
        "A", "AB", "ABC",       // not a multiple of four
        "AQ=", "AQ===",         // wrong padding length
        "A===", "====",         // padding where data must be
        "AQ=A", "=AQA",         // padding inside the text
        "AQ== ", " AQ==", "AQ\n==",  // whitespace
        "AQ-_", "AQ.=",         // characters outside the alphabet
        "AR==", "AQF=",         // padding bits that are not zero ("AQ==" and "AQA=" are)
    };
    for (const char* text : cases) EXPECT_FALSE(Decode(text)) << '"' << text << '"';
    EXPECT_TRUE(Decode("AQ=="));
    EXPECT_TRUE(Decode("AQA="));
}

TEST(Base64, SurvivesEveryByteValue) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(uint8_t(i));
    for (size_t n = 0; n <= all.size(); n += 37) {
        std::vector<uint8_t> part(all.begin(), all.begin() + long(n));
        EXPECT_EQ(Decode(Encode(part)), part) << n;
    }
    std::string text(256, 'A');
    for (int c = 0; c < 256; ++c) {
        text[1] = char(c);
        Decode(text);  // must not crash on any character
    }
}
}  // namespace
