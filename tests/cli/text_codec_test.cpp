// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "text_codec.h"

#include "windows1251.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

namespace ladovik::cli {
namespace {

TEST(TextCodec, DecodesAndEncodesACharset) {
    TextCodec koi8("KOI8-R");
    EXPECT_EQ(koi8.Decode("\xE1m"), U"Аm");
    EXPECT_EQ(koi8.Encode(U"Аm", "?"), "\xE1m");
}

TEST(TextCodec, StrictDecodingRefusesWhatEscapingKeeps) {
    TextCodec utf8("UTF-8");
    EXPECT_FALSE(utf8.Decode("A\xFF").has_value());
    EXPECT_FALSE(utf8.Decode("A\xD0").has_value()); // cut off at the end
    const std::u32string escaped = utf8.DecodeEscaping("A\xFF\xD0");
    EXPECT_EQ(escaped, (std::u32string{U'A', EscapedByteBase + 0xFF, EscapedByteBase + 0xD0}));
    EXPECT_TRUE(IsEscapedByte(escaped[1]));
    EXPECT_FALSE(IsEscapedByte(U'A'));
    // A later call starts afresh, whatever the last one stopped on.
    EXPECT_EQ(utf8.Decode("Ж"), U"Ж");
}

TEST(TextCodec, StandInForWhatTheCharsetCannotTake) {
    TextCodec latin1("ISO-8859-1");
    EXPECT_EQ(latin1.Encode(U"Жé\U000E0001", "?"), "?\xE9?");
    EXPECT_EQ(latin1.Encode(std::u32string{EscapedByteBase + 0xFF}, "<?>"), "<?>");
}

TEST(TextCodec, TransliteratesWhenAsked) {
    std::setlocale(LC_ALL, "C.UTF-8");
    TextCodec koi8("KOI8-R", TextCodec::Unmappable::Transliterate);
    EXPECT_EQ(koi8.Encode(U"«Ж»", "?"), "<<\xF6>>");
    EXPECT_EQ(koi8.Encode(U"\U000E0001", "?"), "?"); // dropped by iconv, not by us
    std::setlocale(LC_ALL, "C");
}

// What is no character at all never reaches the output as bytes.
TEST(TextCodec, NoCharacterBecomesTheStandIn) {
    TextCodec utf8("UTF-8");
    EXPECT_EQ(utf8.Encode(std::u32string{U'a', char32_t{0xD800}, U'b'}, "?"), "a?b");
    EXPECT_EQ(utf8.Encode(std::u32string{U'a', char32_t{0x110000}, U'b'}, "?"), "a?b");
    EXPECT_EQ(utf8.Decode("\xED\xA0\x80"), std::nullopt); // a surrogate written as UTF-8
}

TEST(TextCodec, UnknownCharsetThrows) {
    EXPECT_THROW(TextCodec("NO-SUCH-CHARSET"), std::runtime_error);
}

// The core keeps its own table of the code page; glibc's converter is an
// independent reading of the same code page.
TEST(TextCodec, AgreesWithTheCoresWindows1251Table) {
    TextCodec windows1251("WINDOWS-1251");
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::u32string glibc = windows1251.DecodeEscaping(one);
        EXPECT_EQ(Windows1251ToCodePoints(one), IsEscapedByte(glibc[0]) ? U"\uFFFD" : glibc)
            << "byte " << byte;
    }
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c < 0xD800 || c > 0xDFFF) {
            const std::u32string one(1, c);
            ASSERT_EQ(CodePointsToWindows1251(one), windows1251.Encode(one, "?")) << "U+" << std::hex << +c;
        }
    }
}

} // namespace
} // namespace ladovik::cli
