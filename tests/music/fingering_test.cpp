// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The fingering table against what a guitar sounds: checked with the test's
// own tuning and intervals, not the library's.

#include "capo.h"
#include "fingering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using ladovik::ChordMatch;
using ladovik::music::StandardFingering;

// Semitones above A of the open strings, the sixth (low E) first: E A D G H E.
constexpr int OpenString[] = {7, 0, 5, 10, 2, 7};

// Gives the 24 triads, the twelve major ones first and then the minor ones. Note indexes run from
// 1, an A, to 12, a G#; the tests below take each chord from this list.
std::vector<ChordMatch> AllChords() {
    std::vector<ChordMatch> chords;
    for (const bool minor : {false, true}) {
        for (int note = 1; note <= 12; ++note) {
            chords.push_back({note, minor});
        }
    }
    return chords;
}

class FingeringTest : public testing::TestWithParam<ChordMatch> {};

TEST_P(FingeringTest, SoundsTheChordWithItsRootInTheBass) {
    const ChordMatch chord = GetParam();
    const auto& fingering = StandardFingering(chord);
    // Moves the index from 1-based to semitones above A, the scale the open strings are given in.
    const int root = chord.noteIndex - 1;
    // The third is 3 semitones up in minor and 4 in major, the fifth 7. C has index 4 and root 3,
    // so its set is 3, 7 and 10: C, E and G.
    const std::set<int> triad{root, (root + (chord.minor ? 3 : 4)) % 12, (root + 7) % 12};
    std::set<int> sounded;
    int bass = -1;
    for (int string = 0; string < 6; ++string) {
        const int fret = fingering.frets[static_cast<std::size_t>(string)];
        // A negative fret marks a string that is not played; 0 is an open string, and it sounds.
        if (fret < 0) {
            continue;
        }
        const int pitch = (OpenString[string] + fret) % 12;
        sounded.insert(pitch);
        // Strings run from the lowest up, so the first one that sounds is the bass. If none
        // sounds, bass stays -1 and matches no root.
        if (bass < 0) {
            bass = pitch;
        }
    }
    // Equal sets mean that no note of the triad is missing and no foreign note sounds.
    EXPECT_EQ(sounded, triad);
    EXPECT_EQ(bass, root);
}

TEST_P(FingeringTest, FitsTheHandAndTheDiagram) {
    const auto& fingering = StandardFingering(GetParam());
    int fingers = 0;
    for (int string = 0; string < 6; ++string) {
        const int fret = fingering.frets[static_cast<std::size_t>(string)];
        if (fret > 0) {
            EXPECT_GE(fret, fingering.baseFret);
            EXPECT_LT(fret, fingering.baseFret + ladovik::music::DiagramFrets);
            // Strings stopped by the barre itself take no finger of their own; the barre is
            // counted once, further down. A shape such as 1-3-3-2-1-1 comes to three fingers and
            // the barre, four in all.
            const bool underBarre = fingering.barre && fret == fingering.barre->fret &&
                                    string >= fingering.barre->fromString &&
                                    string <= fingering.barre->toString;
            fingers += underBarre ? 0 : 1;
        }
    }
    if (const auto& barre = fingering.barre) {
        ++fingers;
        EXPECT_EQ(barre->fret, fingering.baseFret);
        ASSERT_LT(barre->fromString, barre->toString);
        // The finger lies across every string between its ends, and the ends sound at its fret.
        for (int string = barre->fromString; string <= barre->toString; ++string) {
            // A higher fret is fine, since another finger presses there. An open or muted string
            // under the barre would fail.
            EXPECT_GE(fingering.frets[static_cast<std::size_t>(string)], barre->fret);
        }
        EXPECT_EQ(fingering.frets[static_cast<std::size_t>(barre->fromString)], barre->fret);
        EXPECT_EQ(fingering.frets[static_cast<std::size_t>(barre->toString)], barre->fret);
    } else {
        // Without a barre the diagram starts at the first fret, so every pressed string has to lie
        // within its first rows.
        EXPECT_EQ(fingering.baseFret, 1);
    }
    EXPECT_LE(fingers, 4);
}

std::string ChordTestName(const testing::TestParamInfo<ChordMatch>& row) {
    std::string name(ladovik::music::ChordName(row.param));
    if (name.back() == '#') {
        // GoogleTest allows only letters, digits and underscores in the name of a parameterised
        // test, so the sharp is spelled out.
        name.replace(name.size() - 1, 1, "Sharp"); // Cm# -> CmSharp
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Chords, FingeringTest, testing::ValuesIn(AllChords()), ChordTestName);

TEST(BarreTest, AllButTheEightOpenShapesNeedOne) {
    // A set makes the comparison independent of the order in which the chords come.
    std::set<std::string> open;
    for (const ChordMatch& chord : AllChords()) {
        if (!ladovik::music::NeedsBarre(chord)) {
            open.insert(std::string(ladovik::music::ChordName(chord)));
        }
    }
    EXPECT_EQ(open, (std::set<std::string>{"A", "C", "D", "E", "G", "Am", "Dm", "Em"}));
}

} // namespace
