// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "quote.h"

#include "gen/hidden_by_icu.h"
#include "text_codec.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace ladovik::cli {
namespace {

// Checks how Escape and QuoteArgument make text fit to show. Visible characters pass unchanged,
// while controls, invisible characters and undecodable bytes become backslash escapes. The named
// rows each feed one text to Escape, a sweep over the code points compares it with HiddenByIcu,
// and a fixture tests the quoting of arguments under a UTF-8 locale.
struct EscapeCase {
    const char* name;
    std::u32string text;
    std::u32string shown;
};

class Escaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, ShowsOnlyWhatCanBeSeen) {
    EXPECT_EQ(Escape(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Escaping,
    testing::Values(
        // Kept as they are.
        EscapeCase{"Chords", U"Am/Dm#.", U"Am/Dm#."}, EscapeCase{"Cyrillic", U"Аккорды ё", U"Аккорды ё"},
        EscapeCase{"NoBreakSpace", U"A\u00A0m", U"A\u00A0m"}, EscapeCase{"Emoji", U"🎵", U"🎵"},
        EscapeCase{"CombiningAccent", U"A\u0301", U"A\u0301"},
        // Controls and our own escape character.
        EscapeCase{"Backslash", U"a\\b", U"a\\\\b"}, EscapeCase{"Escape", U"\x1b[31m", U"\\x1b[31m"},
        EscapeCase{"Nul", std::u32string(1, U'\0'), U"\\x00"}, EscapeCase{"Delete", U"\x7f", U"\\x7f"},
        EscapeCase{"NextLine", U"\u0085", U"\\x85"},
        // Invisible ones, by their Unicode properties.
        EscapeCase{"SoftHyphen", U"A\u00ADm", U"A\\xadm"},
        EscapeCase{"CombiningGraphemeJoiner", U"A\u034Fm", U"A\\u{034f}m"},
        EscapeCase{"HangulChoseongFiller", U"\u115F", U"\\u{115f}"},
        EscapeCase{"MusicalBeginBeam", U"\U0001D173", U"\\u{1d173}"},
        EscapeCase{"ZeroWidthSpace", U"\u200B", U"\\u{200b}"},
        EscapeCase{"RightToLeftOverride", U"\u202E", U"\\u{202e}"},
        EscapeCase{"LineSeparator", U"\u2028", U"\\u{2028}"},
        EscapeCase{"ParagraphSeparator", U"\u2029", U"\\u{2029}"},
        EscapeCase{"VariationSelector", U"\uFE0F", U"\\u{fe0f}"},
        EscapeCase{"ByteOrderMark", U"\uFEFF", U"\\u{feff}"}, EscapeCase{"Tag", U"\U000E0001", U"\\u{e0001}"},
        EscapeCase{"PrivateUse", U"\uE000", U"\\u{e000}"}, EscapeCase{"Unassigned", U"\u0378", U"\\u{0378}"},
        EscapeCase{"NotACharacter", U"\uFFFF", U"\\u{ffff}"},
        EscapeCase{"ByteThatIsNoCharacter", std::u32string(1, EscapedByteBase + 0xFF), U"\\xff"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The program carries ICU's verdicts as a table of ranges; asked here of ICU
// itself, for every code point, so that a range cut wrong shows.
TEST(EscapingTable, HidesExactlyWhatIcuSaysShowsNothing) {
    int wrong = 0;
    // Stops after five mismatches, so one shifted range does not flood the report.
    for (UChar32 c = 0; c <= 0x10FFFF && wrong < 5; ++c) {
        // The backslash is escaped although it is visible, so comparing it with ICU would count a
        // false mismatch.
        if (c == U'\\') {
            continue;
        }
        const std::u32string text(1, static_cast<char32_t>(c));
        const bool hidden = Escape(text) != text;
        if (hidden != HiddenByIcu(c)) {
            ADD_FAILURE() << std::hex << "U+" << c << (hidden ? " escaped" : " shown");
            ++wrong;
        }
    }
    // One past the last code point, which the sweep does not reach.
    EXPECT_EQ(Escape(std::u32string(1, char32_t{0x110000})), U"\\u{110000}");
}

class QuotingArguments : public testing::Test {
protected:
    // The locale belongs to the whole process. It is set before a test body makes its LocaleText,
    // since the expected texts read the bytes as UTF-8, and put back for later tests.
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(QuotingArguments, MarksShowEvenAnEmptyOne) {
    LocaleText text;
    EXPECT_EQ(QuoteArgument("", text), U"«»");
    EXPECT_EQ(QuoteArgument("--k\xff", text), U"«--k\\xff»");
}

TEST_F(QuotingArguments, ALongOneIsCutAndSaysSo) {
    LocaleText text;
    const std::string longest(QuotedLength, 'A');
    EXPECT_EQ(QuoteArgument(longest, text), U"«" + std::u32string(QuotedLength, U'A') + U"»");
    // Exactly QuotedLength characters stay whole; one more brings the ellipsis, outside the
    // closing mark.
    EXPECT_EQ(QuoteArgument(longest + "B", text), U"«" + std::u32string(QuotedLength, U'A') + U"»…");
    // Characters are counted, not bytes, and a huge one costs no more.
    std::string cyrillic;
    for (std::size_t i = 0; i < 100000; ++i) {
        cyrillic += "Ж";
    }
    std::u32string shown(QuotedLength, U'Ж');
    EXPECT_EQ(QuoteArgument(cyrillic, text), U"«" + shown + U"»…");
    // Each Ж is two bytes in UTF-8, so this is exactly QuotedLength characters; a limit counted in
    // bytes would cut it in half.
    EXPECT_EQ(QuoteArgument(cyrillic.substr(0, 2 * QuotedLength), text), U"«" + shown + U"»");
}

} // namespace
} // namespace ladovik::cli
