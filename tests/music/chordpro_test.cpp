// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chordpro.h"

#include <gtest/gtest.h>

#include <string>

namespace ladovik::music {
namespace {

// Checks that chords standing on a line above the lyrics are moved into the line below as
// bracketed marks, each at the column it stood over. Every case compares a whole sheet with the
// exact text expected, so spaces, line endings and a missing final newline count too. Chords with
// no lyric line beneath are bracketed where they are, and tablature, directives and lines already
// in ChordPro pass through unchanged.
struct ChordProCase {
    const char* name;
    const char* sheet;
    const char* chordPro;
};

class ToChordProTest : public testing::TestWithParam<ChordProCase> {};

TEST_P(ToChordProTest, PutsTheChordsIntoTheLyrics) {
    EXPECT_EQ(ToChordPro(GetParam().sheet), GetParam().chordPro);
}

// Columns count characters, not bytes: Dm starts at column 6, and six Cyrillic letters and hyphens
// precede its syllable. A tab advances to column 8, so a G at column 10 lands after the two
// letters that follow the tab. Chords past the end of the lyrics keep their distance through added
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Sheets, ToChordProTest,
    testing::Values(
        ChordProCase{"AboveTheirSyllables", "Am    Dm\nЛа-ла-ла ла\n", "[Am]Ла-ла-[Dm]ла ла\n"},
        ChordProCase{"PastTheEndOfTheLyrics", "Am        E\nЛа\n", "[Am]Ла        [E]\n"},
        ChordProCase{"IndentedChord", "  C\nДа\n", "Да[C]\n"},
        ChordProCase{"TabsInTheLyrics", "          G\n\tЛа ла\n", "\tЛа[G] ла\n"},
        ChordProCase{"NoLyricsBelow", "Am  Dm\n\nЛа\n", "[Am]  [Dm]\n\nЛа\n"},
        ChordProCase{"ChordLinesInARow", "Am\nDm\nЛа\n", "[Am]\n[Dm]Ла\n"},
        ChordProCase{"LabelledLineIsPlayed", "Вступление: Am Dm\nЛа\n", "Вступление: [Am] [Dm]\nЛа\n"},
        ChordProCase{"ChordInParentheses", "Am  (E7)\nЛа-ла\n", "[Am]Ла-л[(E7)]а\n"},
        ChordProCase{"ChordsAfterTheWordsStayOnTheLine", "Ла-ла, Em Am\nДа\n", "Ла-ла, [Em] [Am]\nДа\n"},
        ChordProCase{"JoinedAndGluedChords", "|Hm-Cm |\nДа\n", "|[Hm]-[Cm] |\nДа\n"},
        ChordProCase{"BarSignsStay", "| Am | E7 | x2\nЛа\n", "| [Am] | [E7] | x2\nЛа\n"},
        ChordProCase{"SectionNameIsNoLyricLine", "Am\n{comment: Припев}\n", "[Am]\n{comment: Припев}\n"},
        ChordProCase{"ChordProStays", "{title: Песня}\n[Am]Ла [E]ла\n", "{title: Песня}\n[Am]Ла [E]ла\n"},
        ChordProCase{"TablatureStays", "{sot}\nA  C\ne|--0--|\n{eot}\nA\nДа",
                     "{sot}\nA  C\ne|--0--|\n{eot}\n[A]Да"},
        ChordProCase{"TablatureNamedAnyCase", "{ Start_of_Tab }\nA  C\ne|--0--|\n{ EOT }\nA\nДа",
                     "{ Start_of_Tab }\nA  C\ne|--0--|\n{ EOT }\n[A]Да"},
        ChordProCase{"SottoVoceIsNoTablature", "{sotto voce}\nA\nДа\n", "{sotto voce}\n[A]Да\n"},
        ChordProCase{"LineEndingsStay", "Am\r\nЛа\r\nE\r\n", "[Am]Ла\r\n[E]\r\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace ladovik::music
