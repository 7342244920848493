// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The shapes against what the instrument sounds: checked with the test's own
// tunings and chord intervals, not the library's.

#include "fingering.h"
#include "known_voicings.h"
#include "voicing.h"
#include "voicing_generator.h"
#include "voicing_hand.h"
#include "voicing_rank.h"
#include "voicing_shapes.h"
#include "voicing_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ladovik::music;

// Tests chord shapes by the notes they sound and by the fingers they need. RankedVoicings and
// BestVoicing give the ordered result from tables and generator together, while GenerateVoicings
// followed by RankVoicings shows the generator alone. ExpectPlayable adds frets to the open
// strings to get pitches, then counts fingers and checks the barre. Other tests hold the table
// rows against their compiled form and try HoldShape on bare fret lists. Strings are indexed in
// tab order everywhere, which on the ukulele is not the order of pitch.
struct Tuning {
    const char* name;
    InstrumentKind kind;
    std::vector<int> strings; // MIDI, tab order
};

// The guitar must stay first, as PutsTheRootLowestOnTheGuitar takes Tunings[0]. Drop D differs
// from it only in the lowest string, 38 for 40. The ukulele begins with 67, above the 60 that
// follows, so its first string is not its lowest.
const std::array<Tuning, 4> Tunings{{
    {"Guitar", InstrumentKind::Guitar, {40, 45, 50, 55, 59, 64}},
    {"DropD", InstrumentKind::DropD, {38, 45, 50, 55, 59, 64}},
    {"SevenString", InstrumentKind::SevenString, {38, 43, 47, 50, 55, 59, 62}},
    {"Ukulele", InstrumentKind::Ukulele, {67, 60, 64, 69}},
}};

// Semitones above the root: all the chord may sound, and what it must. A
// triad keeps its fifth; a bigger chord with a third may leave it out.
struct ChordKind {
    const char* suffix;
    std::set<int> tones;
    std::set<int> essential;
};

// The slash chord test picks rows by index (0 major, 1 minor, 2 seventh), so new kinds belong at
// the end. Tones are folded into one octave: the ninth, 14 semitones up, is listed as 2. In "9"
// the fifth (7) is allowed but not essential, while "7sus4" has no third and must keep it.
const std::vector<ChordKind> Kinds{
    {"", {0, 4, 7}, {0, 4, 7}},
    {"m", {0, 3, 7}, {0, 3, 7}},
    {"7", {0, 4, 7, 10}, {0, 4, 10}},
    {"m7", {0, 3, 7, 10}, {0, 3, 10}},
    {"maj7", {0, 4, 7, 11}, {0, 4, 11}},
    {"mMaj7", {0, 3, 7, 11}, {0, 3, 11}},
    {"6", {0, 4, 7, 9}, {0, 4, 9}},
    {"m6", {0, 3, 7, 9}, {0, 3, 9}},
    {"sus2", {0, 2, 7}, {0, 2, 7}},
    {"sus4", {0, 5, 7}, {0, 5, 7}},
    {"7sus4", {0, 5, 7, 10}, {0, 5, 7, 10}},
    {"dim", {0, 3, 6}, {0, 3, 6}},
    {"dim7", {0, 3, 6, 9}, {0, 3, 6, 9}},
    {"m7b5", {0, 3, 6, 10}, {0, 3, 6, 10}},
    {"aug", {0, 4, 8}, {0, 4, 8}},
    {"add9", {0, 2, 4, 7}, {0, 2, 4}},
    {"9", {0, 2, 4, 7, 10}, {0, 2, 4, 10}},
    {"5", {0, 7}, {0, 7}},
};

// The index is the pitch class, C being 0. The names are German, so B at 10 is B flat and H at 11
// is B natural.
constexpr std::array<const char*, 12> Roots{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "B", "H"};

// MIDI puts C on multiples of 12 (60 is one), so the remainder counts from C, as the roots do.
// Muted strings must be sorted out beforehand: their negative fret is not a pitch.
int PitchClass(int midi) {
    return midi % 12;
}

// Everything a shape of `tones` over `root` (and `bass`) must be, from the test's own tables.
void ExpectPlayable(const Voicing& shape, const Tuning& tuning, int root, const ChordKind& kind,
                    std::optional<int> bass) {
    const std::string tab = VoicingTab(shape);
    SCOPED_TRACE(tab);
    // Both lists are indexed by the same string number as the tuning further down, so a wrong
    // length must stop the check here.
    ASSERT_EQ(shape.frets.size(), tuning.strings.size());
    ASSERT_EQ(shape.fingers.size(), tuning.strings.size());
    std::set<int> allowed;
    std::set<int> needed;
    for (const int tone : kind.tones) {
        allowed.insert((root + tone) % 12);
    }
    for (const int tone : kind.essential) {
        needed.insert((root + tone) % 12);
    }
    // A slash bass may lie outside the chord, as D does in C/D, so it is added to what may sound
    // as well as to what must.
    if (bass) {
        allowed.insert(*bass);
        needed.insert(*bass);
    }
    std::set<int> sounded;
    int lowest = 1000;
    int first = -1;
    int last = -1;
    int pressed = 0;
    for (std::size_t string = 0; string < shape.frets.size(); ++string) {
        const int fret = shape.frets[string];
        if (fret < 0) {
            // MutedFret is the one negative value allowed, and neither a muted nor an open string
            // may have a finger.
            EXPECT_EQ(fret, MutedFret);
            EXPECT_EQ(shape.fingers[string], 0);
            continue;
        }
        const int midi = tuning.strings[string] + fret;
        sounded.insert(PitchClass(midi));
        // The lowest note is found by pitch and not by string, because on the ukulele the second
        // string is below the first.
        lowest = std::min(lowest, midi);
        first = first < 0 ? static_cast<int>(string) : first;
        last = static_cast<int>(string);
        if (fret == 0) {
            EXPECT_EQ(shape.fingers[string], 0);
            continue;
        }
        ++pressed;
        EXPECT_GE(fret, shape.baseFret);
        // The window is four frets, so a shape with base fret 7 may press frets 7 to 10 and
        // nothing above.
        EXPECT_LT(fret, shape.baseFret + 4) << "outside the diagram's window";
        EXPECT_GE(shape.fingers[string], 1);
        EXPECT_LE(shape.fingers[string], 4);
    }
    // std::ranges::includes needs both ranges sorted, which std::set guarantees. The two calls run
    // opposite ways: the first finds foreign notes, the second finds essential ones left out.
    EXPECT_TRUE(std::ranges::includes(allowed, sounded)) << "a note outside the chord";
    EXPECT_TRUE(std::ranges::includes(sounded, needed)) << "an essential note missing";
    if (bass) {
        EXPECT_EQ(PitchClass(lowest), *bass) << "the named bass is not lowest";
    }
    // Shapes from the tables may mute a string between sounding ones, as "2x221x" does for F#m7b5.
    // Generated shapes may mute only at the edges.
    if (!shape.known) {
        for (int string = first; string <= last; ++string) {
            EXPECT_NE(shape.frets[static_cast<std::size_t>(string)], MutedFret) << "a muted string inside";
        }
    }
    // Without a barre each pressed string costs a finger, so the limit below also allows no more
    // than four pressed strings.
    int fingers = pressed;
    if (const auto& barre = shape.barre) {
        // A barre covers at least two strings. The string numbers are used as indices right after,
        // so the check is fatal.
        ASSERT_LT(barre->fromString, barre->toString);
        EXPECT_EQ(shape.frets[static_cast<std::size_t>(barre->fromString)], barre->fret);
        EXPECT_EQ(shape.frets[static_cast<std::size_t>(barre->toString)], barre->fret);
        int lowestFret = 1000;
        for (const int fret : shape.frets) {
            lowestFret = fret > 0 ? std::min(lowestFret, fret) : lowestFret;
        }
        EXPECT_EQ(barre->fret, lowestFret) << "the index lies across the lowest fret";
        // Only with more than four strings pressed is the barre indispensable. A smaller shape may
        // begin its diagram lower: 4322 on the ukulele has its barre on fret 2 but base fret 1.
        if (pressed > 4) {
            EXPECT_EQ(barre->fret, shape.baseFret) << "a barre the hand needs starts the diagram";
        }
        // The index counts once for the whole barre, then a finger is added per pressed string it
        // does not hold. For 133211 the barre on fret 1 takes three strings, and 3, 3 and 2 bring
        // the count to four.
        fingers = 1;
        for (std::size_t string = 0; string < shape.frets.size(); ++string) {
            const int fret = shape.frets[string];
            const bool under =
                static_cast<int>(string) >= barre->fromString && static_cast<int>(string) <= barre->toString;
            if (under) {
                // Strings under the barre may be pressed higher up but cannot be open (0) or muted
                // (-1), since the index lies across them.
                EXPECT_GE(fret, barre->fret) << "the barre lies over an open or muted string";
            }
            if (fret > 0 && !(under && fret == barre->fret)) {
                ++fingers;
            }
        }
    }
    EXPECT_LE(fingers, 4);
    // Each finger presses one string, but the index under a barre.
    std::multiset<int> used(shape.fingers.begin(), shape.fingers.end());
    for (int finger = 2; finger <= 4; ++finger) {
        EXPECT_LE(used.count(finger), 1U);
    }
    if (!shape.barre) {
        EXPECT_LE(used.count(1), 1U);
    }
}

class VoicingOracleTest : public testing::TestWithParam<Tuning> {};

TEST_P(VoicingOracleTest, EveryShapeSoundsTheChordAndFitsTheHand) {
    const Tuning& tuning = GetParam();
    const Instrument& instrument = InstrumentOf(tuning.kind);
    // The library's tuning must match the test's before any pitch is compared; otherwise the
    // failures below would be about the strings and not the shapes.
    ASSERT_TRUE(std::ranges::equal(instrument.strings, tuning.strings));
    for (int root = 0; root < 12; ++root) {
        for (const ChordKind& kind : Kinds) {
            const std::string name = std::string(Roots[static_cast<std::size_t>(root)]) + kind.suffix;
            SCOPED_TRACE(name);
            const auto chord = ReadChord(name);
            ASSERT_TRUE(chord);
            const auto shapes = RankedVoicings(*chord, instrument);
            EXPECT_FALSE(shapes.empty());
            // The count is only bounded from above, since a chord may have fewer shapes than the
            // default limit.
            EXPECT_LE(shapes.size(), DefaultVoicingCount);
            // Two shapes count as the same when their frets agree, even if the fingers differ.
            std::set<std::vector<int>> distinct;
            for (const Voicing& shape : shapes) {
                ExpectPlayable(shape, tuning, root, kind, std::nullopt);
                distinct.insert(shape.frets);
            }
            EXPECT_EQ(distinct.size(), shapes.size()) << "a shape twice";
        }
    }
}

TEST_P(VoicingOracleTest, SlashChordsHaveTheirBassLowest) {
    const Tuning& tuning = GetParam();
    // Root, suffix, bass as pitch classes: an inversion, a bass outside the chord, a bass a seventh below.
    const std::vector<std::tuple<const char*, int, std::size_t, int>> slashes{
        {"C/E", 0, 0, 4},  {"G/H", 7, 0, 11}, {"D/F#", 2, 0, 6}, {"Am/G", 9, 1, 7},  {"F/C", 5, 0, 0},
        {"E/G#", 4, 0, 8}, {"Dm/C", 2, 1, 0}, {"C/D", 0, 0, 2},  {"A7/C#", 9, 2, 1},
    };
    // The third value is an index into Kinds: A7/C# has root 9, kind 2 for the seventh, and bass
    // 1.
    for (const auto& [name, root, kind, bass] : slashes) {
        SCOPED_TRACE(name);
        const auto chord = ReadChord(name);
        ASSERT_TRUE(chord);
        const auto shapes = RankedVoicings(*chord, InstrumentOf(tuning.kind));
        EXPECT_FALSE(shapes.empty());
        for (const Voicing& shape : shapes) {
            ExpectPlayable(shape, tuning, root, Kinds[kind], bass);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Instruments, VoicingOracleTest, testing::ValuesIn(Tunings),
                         [](const testing::TestParamInfo<Tuning>& row) {
                             return std::string(row.param.name);
                         });

// The songbook's shape comes first.
struct FirstShapeCase {
    const char* name;
    InstrumentKind kind;
    const char* chord;
    // One sign per string in tab order, x for a muted string and 0 for an open one.
    const char* tab;
};

class FirstShapeTest : public testing::TestWithParam<FirstShapeCase> {};

// The tab alone would not prove where the shape came from, because the generator can find the same
// frets. The known flag tells that it is the table's.
TEST_P(FirstShapeTest, IsTheKnownShape) {
    const auto chord = ReadChord(GetParam().chord);
    ASSERT_TRUE(chord);
    const auto best = BestVoicing(*chord, InstrumentOf(GetParam().kind));
    ASSERT_TRUE(best);
    EXPECT_EQ(VoicingTab(*best), GetParam().tab);
    EXPECT_TRUE(best->known);
}

constexpr auto Guitar = InstrumentKind::Guitar;
constexpr auto DropD = InstrumentKind::DropD;
constexpr auto Seven = InstrumentKind::SevenString;
constexpr auto Ukulele = InstrumentKind::Ukulele;

// Am in drop D has the guitar's tab: its lowest string is muted, and the other five are tuned
// alike. "CΔ7" must read as a major seventh, and Bb must be understood next to the German names.
INSTANTIATE_TEST_SUITE_P(
    Songbook, FirstShapeTest,
    testing::Values(
        FirstShapeCase{"GuitarC", Guitar, "C", "x32010"}, FirstShapeCase{"GuitarF", Guitar, "F", "133211"},
        FirstShapeCase{"GuitarHm", Guitar, "Hm", "x24432"},
        FirstShapeCase{"GuitarE7", Guitar, "E7", "020100"},
        FirstShapeCase{"GuitarCmaj7", Guitar, "CΔ7", "x32000"},
        FirstShapeCase{"GuitarFSharpHalfDiminished", Guitar, "F#m7b5", "2x221x"},
        FirstShapeCase{"GuitarGOverH", Guitar, "G/H", "x20003"},
        FirstShapeCase{"GuitarFlatSpelling", Guitar, "Bb", "x13331"},
        FirstShapeCase{"DropDD", DropD, "D", "000232"}, FirstShapeCase{"DropDG", DropD, "G", "520003"},
        FirstShapeCase{"DropDBorrowsAm", DropD, "Am", "x02210"},
        FirstShapeCase{"SevenStringG", Seven, "G", "0000000"},
        FirstShapeCase{"SevenStringDm", Seven, "Dm", "0233230"},
        FirstShapeCase{"UkuleleC", Ukulele, "C", "0003"}, FirstShapeCase{"UkuleleG", Ukulele, "G", "0232"},
        FirstShapeCase{"UkuleleE", Ukulele, "E", "4442"},
        FirstShapeCase{"UkuleleAm7", Ukulele, "Am7", "0000"}),
    [](const testing::TestParamInfo<FirstShapeCase>& row) { return std::string(row.param.name); });

// A typing error in a table would drop its shape without a word: each one is there, known, for its chord.
TEST(KnownShapeTest, EveryTableRowIsOfferedForItsChord) {
    for (const Instrument& instrument : Instruments()) {
        for (const KnownShape& known : KnownShapes(instrument.kind)) {
            SCOPED_TRACE(std::string(instrument.id) + " " + std::string(known.chord) + " " +
                         std::string(known.tab));
            const auto chord = ReadChord(known.chord);
            ASSERT_TRUE(chord);
            // The higher limit leaves room for a row that ranks below the default number of
            // shapes.
            const auto shapes = RankedVoicings(*chord, instrument, 32);
            // VoicingTab is the projection, so text is compared with text. A row's tab must be
            // written just as VoicingTab writes it, dashes included, or it will not be found.
            const auto found = std::ranges::find(shapes, std::string(known.tab), VoicingTab);
            ASSERT_NE(found, shapes.end());
            EXPECT_TRUE(found->known);
        }
    }
}

// The capo window's 24 shapes (fingering.h) are the guitar's first choice for those chords.
TEST(KnownShapeTest, TheTwentyFourTriadsAreTheCapoWindowsShapes) {
    for (const bool minor : {false, true}) {
        for (int note = 1; note <= 12; ++note) {
            const ladovik::ChordMatch match{note, minor};
            const Fingering& fingering = StandardFingering(match);
            // The symbol is filled in by hand without ReadChord, so suffix and quality have to
            // agree with each other.
            ChordSymbol chord;
            // Notes count from A and roots from C. Note 1 gives 9, which is A; note 4 gives 12 and
            // wraps round to 0, which is C.
            chord.root = note - 1 + 9; // note index 1 is A
            chord.root %= 12;
            chord.suffix = minor ? "m" : "";
            chord.quality = minor ? Quality::Minor : Quality::Major;
            SCOPED_TRACE(ProgramTriadName(chord.root, minor));
            const auto best = BestVoicing(chord, InstrumentOf(Guitar));
            ASSERT_TRUE(best);
            EXPECT_TRUE(std::ranges::equal(best->frets, fingering.frets));
            EXPECT_EQ(best->baseFret, fingering.baseFret);
            // Once the two agree on having a barre, testing one of them is enough to dereference
            // both.
            ASSERT_EQ(best->barre.has_value(), fingering.barre.has_value());
            if (best->barre) {
                EXPECT_EQ(best->barre->fret, fingering.barre->fret);
                EXPECT_EQ(best->barre->fromString, fingering.barre->fromString);
                EXPECT_EQ(best->barre->toString, fingering.barre->toString);
            }
        }
    }
}

// The build compiles the tables (known_voicings_gen); what it wrote is every row as read from the text.
TEST(KnownShapeTest, CompiledRowsAreTheTablesRowsRead) {
    for (const Instrument& instrument : Instruments()) {
        const auto text = KnownShapes(instrument.kind);
        const auto compiled = KnownVoicings(instrument.kind);
        // Rows are paired by index below, so the sizes must match first; the compiled table also
        // has to keep the order of the text.
        ASSERT_EQ(compiled.size(), text.size()) << instrument.id;
        for (std::size_t row = 0; row < text.size(); ++row) {
            SCOPED_TRACE(std::string(instrument.id) + " " + std::string(text[row].chord) + " " +
                         std::string(text[row].tab));
            const auto read = ReadTableShape(text[row], instrument);
            ASSERT_TRUE(read);
            EXPECT_EQ(compiled[row].tones, BitsOf(read->tones));
            EXPECT_EQ(ToVoicing(compiled[row], instrument.strings.size()), read->voicing);
        }
    }
}

// Each of these stops the build, naming the row.
TEST(KnownShapeTest, RowsTheBuildRefuses) {
    const Instrument& guitar = InstrumentOf(Guitar);
    // The rows fail for different reasons: five signs for six strings, a letter that is no fret, a
    // chord name that cannot be read, a C sharp sounding in A minor, and frets 1 to 7 under one
    // hand, although the notes of that last one are right.
    for (const KnownShape& row :
         {KnownShape{"Am", "x0221"}, KnownShape{"Am", "x02z10"}, KnownShape{"Amx", "x02210"},
          KnownShape{"Am", "x02220"}, KnownShape{"Am", "x07210"}}) {
        SCOPED_TRACE(std::string(row.chord) + " " + std::string(row.tab));
        EXPECT_FALSE(ReadTableShape(row, guitar));
    }
    // Frets of two digits need dashes between the strings, and x then stands as an entry of its
    // own. The shape is marked as known as soon as it is read from a row.
    const auto dashed = ReadTableShape({"A", "x-12-14-14-14-12"}, guitar);
    ASSERT_TRUE(dashed);
    EXPECT_EQ(dashed->voicing.frets, (std::vector<int>{-1, 12, 14, 14, 14, 12}));
    EXPECT_TRUE(dashed->voicing.known);
}

// The generator alone, ranked: what a player takes when no table has the chord.
struct RankingCase {
    const char* name;
    InstrumentKind kind;
    const char* chord;
    const char* first;
};

class GeneratorRankingTest : public testing::TestWithParam<RankingCase> {};

// ReadChordTones supplies what both generating and ranking need. RankVoicings reorders the list in
// place, so front() is the player's choice only after that call.
TEST_P(GeneratorRankingTest, LeadsWithThePlayersChoice) {
    const auto chord = ReadChord(GetParam().chord);
    ASSERT_TRUE(chord);
    const auto tones = ReadChordTones(*chord);
    ASSERT_TRUE(tones);
    const Instrument& instrument = InstrumentOf(GetParam().kind);
    auto shapes = GenerateVoicings(*tones, instrument);
    RankVoicings(shapes, instrument, *tones);
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(VoicingTab(shapes.front()), GetParam().first);
}

// For F#m7b5 the generator leads with 202210, while the table's 2x221x comes first in BestVoicing.
// C7 as x32310 sounds C, E, B flat, C and E: the fifth is left out, as the rule for bigger chords
// allows.
INSTANTIATE_TEST_SUITE_P(
    Fretboard, GeneratorRankingTest,
    testing::Values(RankingCase{"GuitarC7", Guitar, "C7", "x32310"},
                    RankingCase{"GuitarDsus4", Guitar, "Dsus4", "xx0233"},
                    RankingCase{"GuitarFSharpHalfDiminished", Guitar, "F#m7b5", "202210"},
                    RankingCase{"GuitarGOverH", Guitar, "G/H", "x20003"},
                    RankingCase{"SevenStringAm", Seven, "Am", "x21221x"},
                    RankingCase{"SevenStringDm", Seven, "Dm", "0233230"},
                    RankingCase{"SevenStringE7", Seven, "E7", "2100100"},
                    RankingCase{"UkuleleC", Ukulele, "C", "0003"},
                    RankingCase{"UkuleleG", Ukulele, "G", "0232"},
                    RankingCase{"UkuleleAm", Ukulele, "Am", "2000"},
                    RankingCase{"UkuleleF", Ukulele, "F", "2010"}),
    [](const testing::TestParamInfo<RankingCase>& row) { return std::string(row.param.name); });

// The seven-string's table is small, so most of its shapes come from the generator: a player of the
// open G tuning takes them in the first frets, with the open strings, or as the one-finger barre.
struct SevenStringCase {
    const char* name;
    const char* chord;
    const char* best;
};

class SevenStringBestTest : public testing::TestWithParam<SevenStringCase> {};

// The source of the shape is not checked here, so adding a table row with another tab for one of
// these chords can change the result.
TEST_P(SevenStringBestTest, IsLowOnTheNeck) {
    const auto chord = ReadChord(GetParam().chord);
    ASSERT_TRUE(chord);
    const auto best = BestVoicing(*chord, InstrumentOf(Seven));
    ASSERT_TRUE(best);
    EXPECT_EQ(VoicingTab(*best), GetParam().best);
}

// The open strings sound a G major chord, so one finger across fret 2 gives A and across fret 5
// gives C. In 2002002 the three D strings are raised to E, which together with the open G and B
// makes E minor.
INSTANTIATE_TEST_SUITE_P(
    OpenG, SevenStringBestTest,
    testing::Values(SevenStringCase{"A", "A", "2222222"}, SevenStringCase{"C", "C", "5555555"},
                    SevenStringCase{"Em", "Em", "2002002"}, SevenStringCase{"E7", "E7", "2100100"},
                    SevenStringCase{"F", "F", "xx13213"}, SevenStringCase{"Fm", "Fm", "3113113"},
                    SevenStringCase{"DSharp", "D#", "134104x"}, SevenStringCase{"Gm", "Gm", "x030330"},
                    SevenStringCase{"D7", "D7", "0214210"}, SevenStringCase{"Am7", "Am7", "x21201x"}),
    [](const testing::TestParamInfo<SevenStringCase>& row) { return std::string(row.param.name); });

// No common chord's best shape sits above the seventh fret while the fretboard has one lower down.
TEST(SevenStringBestTest, CommonChordsStayBelowTheSeventhFret) {
    const Instrument& instrument = InstrumentOf(Seven);
    for (const char* root : Roots) {
        for (const char* suffix : {"", "m", "7", "m7", "maj7"}) {
            const std::string name = std::string(root) + suffix;
            SCOPED_TRACE(name);
            const auto chord = ReadChord(name);
            ASSERT_TRUE(chord);
            const auto best = BestVoicing(*chord, instrument);
            ASSERT_TRUE(best);
            const auto all = GenerateVoicings(*ReadChordTones(*chord), instrument);
            // The limit applies only if the generator finds a shape with base fret 7 or lower, so
            // a chord that exists only higher up does not fail.
            const bool lowerExists =
                std::ranges::any_of(all, [](const Voicing& shape) { return shape.baseFret <= 7; });
            if (lowerExists) {
                EXPECT_LE(best->baseFret, 7) << VoicingTab(*best);
            }
        }
    }
}

// On the guitar every triad and power chord can be had with its root lowest, and a player takes it so.
TEST(GeneratorRankingTest, PutsTheRootLowestOnTheGuitar) {
    const Tuning& tuning = Tunings[0];
    const Instrument& instrument = InstrumentOf(tuning.kind);
    for (int root = 0; root < 12; ++root) {
        for (const char* suffix : {"", "m", "7", "m7", "5"}) {
            const std::string name = std::string(Roots[static_cast<std::size_t>(root)]) + suffix;
            SCOPED_TRACE(name);
            const auto tones = ReadChordTones(*ReadChord(name));
            // The generator is asked directly, so a table shape cannot hide a poor ranking.
            auto shapes = GenerateVoicings(*tones, instrument);
            RankVoicings(shapes, instrument, *tones);
            ASSERT_FALSE(shapes.empty());
            const Voicing& best = shapes.front();
            // Here the lowest string is the first one not muted, which holds for the root check
            // because guitar strings rise in pitch in tab order.
            const auto string = std::ranges::find_if(best.frets, [](int fret) { return fret != MutedFret; });
            const auto index = static_cast<std::size_t>(string - best.frets.begin());
            // For an F as 133211 the first string gives 40 + 1 = 41, and 41 % 12 is 5, the root's
            // index in Roots.
            EXPECT_EQ(PitchClass(tuning.strings[index] + *string), root) << VoicingTab(best);
            EXPECT_LE(best.baseFret, 7) << VoicingTab(best);
        }
    }
}

TEST(VoicingTest, NoShapeWhenTheChordHasMoreNotesThanTheHandCanReach) {
    // Five essential notes on four strings.
    const auto chord = ReadChord("C7#9b13");
    ASSERT_TRUE(chord);
    EXPECT_TRUE(RankedVoicings(*chord, InstrumentOf(Ukulele)).empty());
    EXPECT_FALSE(BestVoicing(*chord, InstrumentOf(Ukulele)));
    // A limit of 0 gives an empty list even on the guitar, which shows that the count is respected
    // and not taken as no limit.
    EXPECT_TRUE(RankedVoicings(*chord, InstrumentOf(Guitar), 0).empty());
}

// One fret of two digits is enough to put dashes between all the strings: 0, 7, 7, 10 becomes
// "0-7-7-10", as "07710" could not be split again.
TEST(VoicingTest, TabFormSeparatesWithDashesOnlyAboveTheNinthFret) {
    Voicing shape;
    shape.frets = {MutedFret, 0, 2, 2, 1, 0};
    EXPECT_EQ(VoicingTab(shape), "x02210");
    shape.frets = {MutedFret, 12, 14, 14, 13, 12};
    EXPECT_EQ(VoicingTab(shape), "x-12-14-14-13-12");
    shape.frets = {0, 7, 7, 10};
    EXPECT_EQ(VoicingTab(shape), "0-7-7-10");
}

TEST(VoicingTest, SoundingNotesFollowTheStringsNotThePitch) {
    Voicing shape;
    shape.frets = {0, 2, 3, 2};
    // Notes come in string order with repeats kept: 67 + 0, 60 + 2, 64 + 3 and 69 + 2. The muted
    // string in the guitar shape below is left out, so six strings give five notes.
    EXPECT_EQ(SoundingNotes(shape, InstrumentOf(Ukulele)), (std::vector<int>{67, 62, 67, 71}));
    shape.frets = {MutedFret, 3, 2, 0, 1, 0};
    EXPECT_EQ(SoundingNotes(shape, InstrumentOf(Guitar)), (std::vector<int>{48, 52, 55, 60, 64}));
}

// When holds is false the fingers, barre and base fret are not compared, so those rows carry empty
// values.
struct HandCase {
    const char* name;
    std::vector<int> frets;
    bool holds;
    std::vector<int> fingers;
    std::optional<Barre> barre;
    int baseFret;
};

class HoldShapeTest : public testing::TestWithParam<HandCase> {};

TEST_P(HoldShapeTest, FingersBarreAndBaseFret) {
    const HandCase& row = GetParam();
    const auto shape = HoldShape(row.frets);
    // Comparing has_value with the row covers refused shapes as well; the details are looked at
    // only if there is a shape.
    ASSERT_EQ(shape.has_value(), row.holds);
    if (shape) {
        EXPECT_EQ(shape->fingers, row.fingers);
        EXPECT_EQ(shape->barre, row.barre);
        EXPECT_EQ(shape->baseFret, row.baseFret);
    }
}

// Frets 1 to 5 are one too many for the hand. In the five-finger row the index holds both strings
// on fret 1, but four more on fret 2 make five. Base fret is 1 as long as no fret is above 4, so
// 4322 starts at 1 while a shape on frets 4 and 5 starts at 4. Fingers go by fret first and then
// by string: in 133211 the second finger takes fret 2, the third and fourth take fret 3.
INSTANTIATE_TEST_SUITE_P(
    Hand, HoldShapeTest,
    testing::Values(
        HandCase{"OpenC", {-1, 3, 2, 0, 1, 0}, true, {0, 3, 2, 0, 1, 0}, std::nullopt, 1},
        HandCase{"BarreF", {1, 3, 3, 2, 1, 1}, true, {1, 3, 4, 2, 1, 1}, Barre{1, 0, 5}, 1},
        HandCase{"BarreAtTheSeventh", {-1, 7, 9, 9, 9, 7}, true, {0, 1, 2, 3, 4, 1}, Barre{7, 1, 5}, 7},
        HandCase{"HighWithoutBarre", {-1, -1, 4, 5, 5, 5}, true, {0, 0, 1, 2, 3, 4}, std::nullopt, 4},
        HandCase{"AllOpen", {0, 0, 0, 0, 0, 0, 0}, true, {0, 0, 0, 0, 0, 0, 0}, std::nullopt, 1},
        HandCase{"FiveFrets", {-1, 1, 3, 5, 1, 0}, false, {}, std::nullopt, 0},
        HandCase{"FiveFingers", {-1, 2, 1, 2, 2, 1, 2}, false, {}, std::nullopt, 0},
        HandCase{"BarreOverAnOpenString", {1, 3, 0, 2, 1, 1}, false, {}, std::nullopt, 0},
        // Four strings pressed, two or three of them on the lowest fret: the index lies across them.
        HandCase{"UkuleleB", {3, 2, 1, 1}, true, {3, 2, 1, 1}, Barre{1, 2, 3}, 1},
        HandCase{"UkuleleH", {4, 3, 2, 2}, true, {3, 2, 1, 1}, Barre{2, 2, 3}, 1},
        HandCase{"UkuleleH7", {2, 3, 2, 2}, true, {1, 2, 1, 1}, Barre{2, 0, 3}, 1},
        HandCase{"SmallF", {-1, -1, 3, 2, 1, 1}, true, {0, 0, 3, 2, 1, 1}, Barre{1, 4, 5}, 1},
        HandCase{"TwoApartKeepTheirFingers", {-1, 2, 3, 2, 3, -1}, true, {0, 1, 3, 2, 4, 0}, std::nullopt, 1},
        HandCase{"AnOpenStringBeyond", {-1, 2, 2, 3, 4, 0}, true, {0, 1, 2, 3, 4, 0}, std::nullopt, 1},
        HandCase{"ThreeFingersNoBarre", {-1, -1, 0, 2, 1, 1}, true, {0, 0, 0, 3, 1, 2}, std::nullopt, 1}),
    [](const testing::TestParamInfo<HandCase>& row) { return std::string(row.param.name); });

TEST(InstrumentTest, RowsByKindAndByWord) {
    for (const Instrument& instrument : Instruments()) {
        // Addresses are compared, so both lookups must return the row inside Instruments() and not
        // a copy of it.
        EXPECT_EQ(&InstrumentOf(instrument.kind), &instrument);
        EXPECT_EQ(FindInstrument(instrument.id), &instrument);
        EXPECT_EQ(instrument.stringNames.size(), instrument.strings.size());
    }
    EXPECT_EQ(FindInstrument("guitar7")->kind, Seven);
    // The words are matched with their case, and one that is not found gives a null pointer, which
    // callers have to check before using the result.
    EXPECT_EQ(FindInstrument("Guitar"), nullptr);
    EXPECT_EQ(FindInstrument(""), nullptr);
}

} // namespace
