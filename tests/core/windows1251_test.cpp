// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_list.h"
#include "transpose.h"
#include "windows1251.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace ladovik {
namespace {

// Checks the conversion between UTF-8 and Windows-1251 in both directions. Utf8ToWindows1251 takes
// two tables of cases, one of texts it converts and one of malformed input it refuses, then a
// single string holding every Unicode scalar value. The conversion gives one byte per character,
// and a question mark stands for a character the code page lacks. One test carries that mark on
// into the chord core, where it has to end as a chord error. The last tests go back from bytes to
// code points and round again.
struct ConversionCase {
    const char* name;
    std::string utf8;
    std::string bytes;
};

class ToWindows1251 : public testing::TestWithParam<ConversionCase> {
protected:
    // A locale whose //TRANSLIT would turn "Ā" into "A": the conversion must not.
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    // The locale belongs to the whole process, so it goes back to "C", the one a C++ program
    // starts in. Otherwise tests that run later would inherit this one.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(ToWindows1251, GivesOneBytePerCharacter) {
    // The result is an optional, and an empty optional never equals a string. A refusal therefore
    // fails here without being dereferenced, and the Empty case demands a real empty string.
    EXPECT_EQ(Utf8ToWindows1251(GetParam().utf8), GetParam().bytes);
}

// The Nul case gives its length, 3, because a string built from a bare literal would stop at the
// zero byte. An accent is not joined to its letter: A, U+0301 and m are three characters and give
// the three bytes "A?m". The four UTF-8 bytes of an emoji give a single "?".
INSTANTIATE_TEST_SUITE_P(
    Texts, ToWindows1251,
    testing::Values(ConversionCase{"Chords", "Am/Dm#", "Am/Dm#"}, ConversionCase{"Empty", "", ""},
                    ConversionCase{"Nul", std::string("A\0m", 3), std::string("A\0m", 3)},
                    ConversionCase{"Cyrillic", "Аккорды: ё№", "\xC0\xEA\xEA\xEE\xF0\xE4\xFB: \xB8\xB9"},
                    ConversionCase{"EuroSign", "€", "\x88"}, ConversionCase{"MacronA", "Ā", "?"},
                    ConversionCase{"LatinWithAccents", "ÀÁ", "??"},
                    ConversionCase{"EmojiAmongChords", "Ām/D🎵", "?m/D?"},
                    ConversionCase{"TagCharacter", "A\U000E0001m", "A?m"},
                    ConversionCase{"CancelTag", "Am\U000E007F", "Am?"},
                    ConversionCase{"ByteOrderMark", "\uFEFFAm", "?Am"},
                    ConversionCase{"CombiningAccent", "A\u0301m", "A?m"},
                    ConversionCase{"ZeroWidthSpace", "A\u200Bm", "A?m"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// UTF-8 of every Unicode scalar value, in order.
std::string EveryCodePoint() {
    std::string utf8;
    auto put = [&utf8](unsigned value) { utf8 += static_cast<char>(value); };
    for (unsigned c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not scalar values and have no valid UTF-8 form. One of them would make
        // the whole string invalid; the refusal cases below hold such a sequence.
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        } else if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            // The shift binds tighter than the bar, so the lead byte is 0xC0 | (c >> 6). U+0410
            // gives D0 90.
            put(0xC0 | c >> 6), put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC.
            put(0xE0 | c >> 12), put(0x80 | (c >> 6 & 0x3F)), put(0x80 | (c & 0x3F));
        } else {
            // Four bytes carry 3, 6, 6 and 6 bits: U+1F3B5 gives F0 9F 8E B5.
            put(0xF0 | c >> 18), put(0x80 | (c >> 12 & 0x3F)), put(0x80 | (c >> 6 & 0x3F)),
                put(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

TEST(Windows1251, NoCodePointIsDroppedOrTakenForAChordLetter) {
    const auto bytes = Utf8ToWindows1251(EveryCodePoint());
    ASSERT_TRUE(bytes.has_value());
    // That is 1,114,112 code points less 2,048 surrogates, or 1,112,064 bytes. The size has to
    // match before the loops below can take an index for a position in the sequence.
    ASSERT_EQ(bytes->size(), 0x110000u - 0x800u);
    for (unsigned c = 0; c < 0x80; ++c) {
        EXPECT_EQ(static_cast<unsigned char>((*bytes)[c]), c);
    }
    // Past ASCII only the upper half of the code page or the stand-in: no
    // look-alike ever becomes a letter of a chord name.
    std::size_t asciiOutsideAscii = 0;
    for (std::size_t i = 0x80; i < bytes->size(); ++i) {
        // Where plain char is signed, a byte from 0x80 up would be negative and would pass for
        // ASCII in the next comparison.
        const auto byte = static_cast<unsigned char>((*bytes)[i]);
        // Adds 0 or 1, so a failure is reported once with a total and not once for each of a
        // million characters.
        asciiOutsideAscii += byte < 0x80 && byte != UnmappableByte;
    }
    EXPECT_EQ(asciiOutsideAscii, 0u);
}

TEST(Windows1251, UnmappableCharacterIsAChordError) {
    ChordState state;
    FillChordTables(state);
    for (const char* line : {"Ā", "A\U000E0001m"}) {
        SplitChordList(state, *Utf8ToWindows1251(line));
        EXPECT_EQ(TransposeAll(state), TransposeResult::ChordError) << testing::PrintToString(line);
    }
}

struct RefusalCase {
    const char* name;
    std::string utf8;
};

class InvalidUtf8 : public testing::TestWithParam<RefusalCase> {};

TEST_P(InvalidUtf8, IsRefused) {
    EXPECT_FALSE(Utf8ToWindows1251(GetParam().utf8).has_value());
}

// Each row breaks a different rule of UTF-8. C0 AF would decode to 0x2F, the slash that parts
// chords, and F4 90 80 80 to 0x110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(Texts, InvalidUtf8,
                         testing::Values(RefusalCase{"ByteFF", "\xFF"},
                                         RefusalCase{"CutTwoByteLetter", "A\xC3"},
                                         RefusalCase{"OverlongSlash", "\xC0\xAF"},
                                         RefusalCase{"Surrogate", "\xED\xA0\x80"},
                                         RefusalCase{"LoneContinuationByte", "\x80"},
                                         RefusalCase{"CutThreeByteLetterAtEnd", "Am/\xE2\x82"},
                                         RefusalCase{"BeyondUnicode", "\xF4\x90\x80\x80"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Windows1251, BackToUnicode) {
    EXPECT_EQ(Windows1251ToCodePoints("\xC0\xEA\xEA\xEE\xF0\xE4\xFB: Cm#"), U"Аккорды: Cm#");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the B
    // would become part of the escape.
    EXPECT_EQ(Windows1251ToCodePoints("A\x98"
                                      "B"),
              U"A\uFFFDB"); // 0x98 has no character
    EXPECT_EQ(Windows1251ToCodePoints("\xC0\x98"), U"А\uFFFD");
}

TEST(Windows1251, EveryByteWithACharacterComesBack) {
    // The counter is an int so that it can reach 256 and end the loop; an eight-bit one would wrap
    // to 0.
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == 0x98) {
            continue;
        }
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(CodePointsToWindows1251(Windows1251ToCodePoints(one)), one) << "byte " << byte;
    }
}

} // namespace
} // namespace ladovik
