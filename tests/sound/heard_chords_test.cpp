// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "heard_chords.h"

#include "instrument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ladovik::sound_test {

namespace {

using music::Notation;
using sound::Spacing;

// Each chord's name as it stood in the text, and its beats.
std::vector<std::pair<std::string, int>> Heard(std::string_view text,
                                               const std::vector<sound::HeardChord>& chords) {
    std::vector<std::pair<std::string, int>> heard;
    for (const auto& chord : chords) {
        // Offset and length count bytes in the text the chords were read from, so the caller must
        // pass that same text. With another one substr would cut out the wrong bytes, or throw if
        // the offset lies past the end.
        heard.emplace_back(std::string(text.substr(chord.offset, chord.length)), chord.beats);
    }
    return heard;
}

struct LineCase {
    const char* name;
    std::string line;
    Spacing spacing;
    std::vector<std::pair<std::string, int>> heard;
};

// Under Spacing::Bar a chord gets 4 beats wherever it stands. Under Spacing::Line the columns
// decide: in SpacedByColumns the names begin at 0, 4 and 12, which gives 3, 5 and 4 beats, still
// 12 for three chords.
const LineCase LineCases[] = {
    {"Words", "Am Dm7 | G/H", Spacing::Bar, {{"Am", 4}, {"Dm7", 4}, {"G/H", 4}}},
    {"ProgramLine", "Am/Dm/E", Spacing::Bar, {{"Am", 4}, {"Dm", 4}, {"E", 4}}},
    {"ProgramMinorSharp", "Cm#/F#/Gm#", Spacing::Bar, {{"Cm#", 4}, {"F#", 4}, {"Gm#", 4}}},
    // One slash between two names: a chord over its bass, as sheets write it.
    {"OneSlashIsABass", "Am/E D/F#", Spacing::Bar, {{"Am/E", 4}, {"D/F#", 4}}},
    {"Parentheses", "(Am)  Dm", Spacing::Bar, {{"Am", 4}, {"Dm", 4}}},
    {"SpacedByColumns", "Am  Dm      E", Spacing::Line, {{"Am", 3}, {"Dm", 5}, {"E", 4}}},
    {"SlashLineSpacedByItsNames", "Am/Dm/C", Spacing::Line, {{"Am", 4}, {"Dm", 4}, {"C", 4}}},
    {"OnlyBarSigns", "| % |", Spacing::Bar, {}},
};

class ReadChordLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ReadChordLineTest, ReadsEachChordWhereItStands) {
    const LineCase& row = GetParam();
    const auto reading = sound::ReadChordLine(row.line, Notation::German, row.spacing);
    // A line of bar signs alone has no chords, yet its signs are not reported as unknown words
    // either.
    EXPECT_EQ(reading.unknown, std::nullopt);
    EXPECT_EQ(Heard(row.line, reading.chords), row.heard);
}

// The row names become part of the test names, so gtest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ReadChordLineTest, testing::ValuesIn(LineCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadChordLine, TellsTheFirstWordThatIsNoChord) {
    // When one part of a slashed word cannot be read, the whole word is told: "Am/Dmx/E", not
    // "Dmx".
    for (const auto& [line, unknown] : {std::pair{"Am Hm7x E", "Hm7x"}, std::pair{"Am/Dmx/E", "Am/Dmx/E"},
                                        std::pair{"Am Chorus", "Chorus"}, std::pair{"Am//E", "Am//E"}}) {
        // An empty optional equals no text, so a line that is read without complaint fails here
        // too.
        EXPECT_EQ(sound::ReadChordLine(line, Notation::German, Spacing::Bar).unknown, unknown) << line;
    }
}

TEST(ReadChordLine, ReadsInTheNotationAsked) {
    const auto german = sound::ReadChordLine("B H", Notation::German, Spacing::Bar).chords;
    const auto english = sound::ReadChordLine("B Bb", Notation::English, Spacing::Bar).chords;
    // The sizes are asserted first because the lines below index both lists.
    ASSERT_EQ(german.size(), 2u);
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(german[0].chord.root, 10); // B flat
    EXPECT_EQ(german[1].chord.root, 11);
    EXPECT_EQ(english[0].chord.root, 11);
    EXPECT_EQ(english[1].chord.root, 10);
}

TEST(SheetChords, AreTheResultsChordsInOrderEachLineSpacedByItself) {
    // Four kinds of line: two spaced chords, words that must yield no chord, a chord alone, and
    // chords in brackets among the words. The brackets are not part of the names heard.
    const std::string text = "Am      Dm\nТихо падает снег\nE\n[C]ла-ла [G]ла\n";
    const auto sheet = music::TransposeSheet(text, {});
    const auto bars = sound::SheetChords(sheet, Notation::German, Spacing::Bar);
    // The offsets point into the sheet's own text, so that is passed here and not the input.
    EXPECT_EQ(Heard(sheet.text, bars),
              (std::vector<std::pair<std::string, int>>{{"Am", 4}, {"Dm", 4}, {"E", 4}, {"C", 4}, {"G", 4}}));
    const auto spaced = sound::SheetChords(sheet, Notation::German, Spacing::Line);
    ASSERT_EQ(spaced.size(), 5u);
    EXPECT_EQ(spaced[2].beats, 4); // alone on its line: a bar
    // Only the sum is fixed: two chords on a line share 2 * 4 = 8 beats, however the columns split
    // them.
    EXPECT_EQ(spaced[0].beats + spaced[1].beats, 8);
}

TEST(ShapeFor, SoundsTheBestShapeWithTheCapoCounted) {
    const auto& guitar = music::InstrumentOf(music::InstrumentKind::Guitar);
    const auto am = *music::ReadChord("Am");
    // Five keys for six strings: the lowest one is not played. The others are the open strings 45,
    // 50, 55, 59 and 64 with frets 0, 2, 2, 1 and 0 added.
    EXPECT_EQ(sound::ShapeFor(am, guitar), (sound::Shape{45, 52, 57, 60, 64}));
    // Dm with a capo on the fifth fret is held as Am and sounds a fourth higher.
    EXPECT_EQ(sound::ShapeFor(*music::ReadChord("Dm"), guitar, 5), (sound::Shape{50, 57, 62, 65, 69}));
    const auto& ukulele = music::InstrumentOf(music::InstrumentKind::Ukulele);
    // Keys come in the order of the strings, not of pitch: the first string listed sounds 67,
    // above the 60 after it.
    EXPECT_EQ(sound::ShapeFor(*music::ReadChord("C"), ukulele), (sound::Shape{67, 60, 64, 72}));
    const auto& sevenString = music::InstrumentOf(music::InstrumentKind::SevenString);
    const auto shape = sound::ShapeFor(am, sevenString);
    // Without this an empty shape would pass, as the loop would have nothing to check.
    ASSERT_FALSE(shape.empty());
    for (const int key : shape) {
        // The shape itself is left open; its notes must be A (9), C (0) or E (4).
        EXPECT_TRUE(key % 12 == 9 || key % 12 == 0 || key % 12 == 4) << key;
    }
}

TEST(SoundingShape, IsTheShapeAsDrawnFromTheLowestStringUpTheCapoCounted) {
    const auto& guitar = music::InstrumentOf(music::InstrumentKind::Guitar);
    music::Voicing e;
    e.frets = {0, 2, 2, 1, 0, 0};
    // The frets run from the lowest string up, added to open strings 40, 45, 50, 55, 59 and 64:
    // the second gives 45 + 2 = 47.
    EXPECT_EQ(sound::SoundingShape(e, guitar), (sound::Shape{40, 47, 52, 56, 59, 64}));
    music::Voicing c;
    // A muted string adds no key, so five are left. The next one sounds 45 + 3 = 48, and a capo on
    // the second fret makes it 50.
    c.frets = {music::MutedFret, 3, 2, 0, 1, 0};
    // The C shape with a capo on the second fret sounds D.
    EXPECT_EQ(sound::SoundingShape(c, guitar, 2), (sound::Shape{50, 54, 57, 62, 66}));
}

} // namespace

} // namespace ladovik::sound_test
