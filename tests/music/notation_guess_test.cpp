// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "notation_guess.h"

#include <gtest/gtest.h>

#include <string>

namespace ladovik::music {
namespace {

using Reason = NotationChoice::Reason;

// A sheet with the notation, the reason and the key that should be found in it. The key name
// depends on the notation: the lone "B" case is German, so its key "B" means B flat.
struct NotationCase {
    const char* name;
    const char* sheet;
    NotationChoice choice;
    const char* key; // in the notation chosen
};

class NotationGuessTest : public testing::TestWithParam<NotationCase> {};

// Building the spelling from the notation just found ties the key name to the choice, so the key
// is checked as a reader of that sheet would see it.
TEST_P(NotationGuessTest, ReadsTheSheetAsItWasWritten) {
    NotationGuess guess;
    guess.Text(GetParam().sheet);
    const NotationChoice choice = guess.Choice();
    EXPECT_EQ(choice.notation, GetParam().choice.notation);
    EXPECT_EQ(choice.reason, GetParam().choice.reason);
    const auto key = guess.SongKey();
    ASSERT_TRUE(key);
    EXPECT_EQ(KeyName(*key, {choice.notation, Accidentals::Sharp}), GetParam().key);
}

constexpr NotationChoice German(Reason reason) {
    return {Notation::German, reason};
}
constexpr NotationChoice English(Reason reason) {
    return {Notation::English, reason};
}

// In "F B C7 F" a German B is 10, the fourth of F major, while an English B would be 11 and
// outside the key, so German wins. In "Bm G D A" the English reading, 11, fits B minor. An H
// outweighs the fit, even when it is only a bass.
INSTANTIATE_TEST_SUITE_P(
    Sheets, NotationGuessTest,
    testing::Values(
        // A plain B is read both ways; the reading that fits a key wins.
        NotationCase{"RussianSiteBMinor", "Bm   G   D   A\nТекст песни\nBm   G   A   Bm\n",
                     English(Reason::KeyFit), "Bm"},
        NotationCase{"SharpsAroundB", "Bm | C# | F#m\r\n", English(Reason::KeyFit), "F#m"},
        NotationCase{"GermanBFlat", "F   B   C7   F\n", German(Reason::KeyFit), "F"},
        NotationCase{"InlineChords", "[Bm]Ла-ла [F#]ла [Bm]ла\n", English(Reason::KeyFit), "Bm"},
        NotationCase{"PlainBInTheBass", "C  G/B  Am  F  C\n", English(Reason::KeyFit), "C"},
        NotationCase{"EqualFitsStayGerman", "B\n", German(Reason::KeyFit), "B"},
        // An H settles it, wherever it stands.
        NotationCase{"LetterH", "Am  H7  Em\n", German(Reason::LetterH), "Em"},
        NotationCase{"HInTheBass", "C/H  Am\nF  G  C\n", German(Reason::LetterH), "C"},
        NotationCase{"HBeforeAPlainB", "Hm  Em\nB  F#  Hm\n", German(Reason::LetterH), "Hm"},
        // Otherwise nothing differs but the way B flat is written.
        NotationCase{"FlatBWritten", "F   Bb   C7   F\n", English(Reason::FlatB), "F"},
        NotationCase{"NeitherBNorH", "Am  Dm  E7  Am\n", German(Reason::Nothing), "Am"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The same chords without a forced notation are taken as English in the table above, so this shows
// that forcing overrides the fit. The notation is settled before any text arrives, and the reason
// stays Nothing.
TEST(NotationGuess, AForcedNotationIsTaken) {
    NotationGuess guess(Notation::German);
    EXPECT_TRUE(guess.Settled());
    guess.Text("Bm  C#  F#m\n");
    EXPECT_EQ(guess.Choice(), German(Reason::Nothing));
    EXPECT_EQ(guess.SongKey(), TransposeSheet("Bm  C#  F#m\n", SheetOptions{}).key);
}

// A plain B with a sharp chord leaves the question open, since later lines may still change the
// fit. An H ends it at once.
TEST(NotationGuess, SettledOnceAnHComes) {
    NotationGuess guess;
    guess.Line("Bm  C#");
    EXPECT_FALSE(guess.Settled());
    guess.Line("Hm");
    EXPECT_TRUE(guess.Settled());
}

TEST(NotationGuess, NoChords) {
    NotationGuess guess;
    guess.Text("Ла-ла-ла\n");
    EXPECT_EQ(guess.Choice(), German(Reason::Nothing));
    EXPECT_FALSE(guess.SongKey());
}

// Only KeyFit and FlatB count as guesses; an H is evidence, and with Nothing there was no choice
// to explain.
TEST(DescribeNotation, SaysTheGuessOnlyWhenItWasOne) {
    EXPECT_EQ(DescribeNotation(English(Reason::KeyFit)),
              "запись аккордов английская (B — си): так аккорды лучше ложатся в одну тональность");
    EXPECT_TRUE(NotationWasGuessed(English(Reason::KeyFit)));
    EXPECT_TRUE(NotationWasGuessed(English(Reason::FlatB)));
    EXPECT_FALSE(NotationWasGuessed(German(Reason::LetterH)));
    EXPECT_FALSE(NotationWasGuessed(German(Reason::Nothing)));
}

} // namespace
} // namespace ladovik::music
