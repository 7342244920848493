// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "key_guess.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ladovik::music {
namespace {

struct KeyCase {
    const char* name;
    const char* progression; // German notation, as the program writes it
    const char* key;         // as a musician names it
};

class MusiciansKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(MusiciansKeyTest, NamesTheKeyAsAMusicianWould) {
    KeyGuess guess;
    std::istringstream words(GetParam().progression);
    for (std::string word; words >> word;) {
        const auto chord = ReadChord(word);
        ASSERT_TRUE(chord) << word;
        guess.Add(*chord);
    }
    const auto key = guess.Guess();
    ASSERT_TRUE(key);
    EXPECT_EQ(KeyName(*key, {}), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Progressions, MusiciansKeyTest,
    testing::Values(
        // Major.
        KeyCase{"Major", "C Am F G C", "C"}, KeyCase{"ThreeChords", "G C D G", "G"},
        KeyCase{"SharpKey", "E A H7 C#m E", "E"}, KeyCase{"GermanB", "F B C7 F", "F"},
        KeyCase{"EndsOnTheDominant", "C Am F G", "C"}, KeyCase{"StartsOnTheSubdominant", "F G C", "C"},
        KeyCase{"SuspendedCounts", "D Dsus4 G A D", "D"}, KeyCase{"Blues", "A7 D7 A7 E7 D7 A7", "A"},
        KeyCase{"OneChord", "F#", "F#"},
        // Minor.
        KeyCase{"NaturalMinor", "Am F C G Am", "Am"}, KeyCase{"HarmonicMinor", "Am Dm E7 Am", "Am"},
        KeyCase{"FlatMinor", "Dm Gm A7 Dm", "Dm"}, KeyCase{"MinorLoop", "Em C G D Em", "Em"},
        KeyCase{"Andalusian", "Am G F E Am", "Am"}, KeyCase{"EndsOnTheDominantSeventh", "Am E7", "Am"},
        KeyCase{"SharpMinorToItsDominant", "Em H7", "Em"},
        KeyCase{"ThroughTheRelativeMajor", "Am Dm G C E7 Am", "Am"},
        KeyCase{"DorianMajorFour", "Am D Am D Em Am", "Am"}, KeyCase{"OneMinorChord", "Hm", "Hm"},
        // Secondary dominants do not outweigh the ends, nor does the minor's dominant count against the
        // major.
        KeyCase{"DMajorWithTheDominantOfSix", "D A Hm G D F#7 Hm G A D", "D"},
        KeyCase{"GMajorThroughEm", "G C D G F#m H7 Em C D G", "G"},
        KeyCase{"DominantOfTwo", "C A7 Dm G7 C", "C"}, KeyCase{"DominantOfFive", "G A7 D7 G", "G"},
        KeyCase{"DominantOfSixInMinor", "Am E7 Am C G7 C E7 Am", "Am"},
        // Borrowed chords.
        KeyCase{"FlatSixAndSeven", "C Ab Bb C", "C"}, KeyCase{"MinorFour", "C F Fm C", "C"},
        KeyCase{"MixolydianSeven", "G F C G", "G"}, KeyCase{"RockFlatSeven", "D C G D A D", "D"},
        // A song that goes up a tone for its last chorus is named by the key it lives in.
        KeyCase{"ModulatesAtTheEnd", "C F G C Am F G C D G A D", "C"},
        KeyCase{"ModulatesToTheRelativeMajor", "Am Dm E7 Am Am Dm E7 Am C F G C", "Am"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(KeyGuess, NothingBeforeTheFirstChord) {
    const KeyGuess guess;
    EXPECT_FALSE(guess.Guess());
    EXPECT_EQ(guess.Confidence(), 0);
}

} // namespace
} // namespace ladovik::music
