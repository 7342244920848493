// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "chord_line_beats.h"
#include "performance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace ladovik::sound_test {

namespace {

using sound::FrameAt;

// Pins down when notes are struck and released, and how a line's beats are shared among its
// chords. Timed shapes go through Progression, and the events that come back are compared in
// frames, with expected seconds turned into frames by the same FrameAt so that both sides round
// alike. An event with velocity 0 is a release. Strum, ChordAt and SpacedBeats are tested on small
// inputs of their own, and no sound is rendered.
struct TempoCase {
    const char* name;
    double beatsPerMinute;
    std::vector<double> beats;
    std::vector<double> startSeconds;
};

// At 90 beats a minute a beat lasts 60 / 90 = 2/3 second, so chords of 3 and 1 beats put the later
// starts at 2 and 2 + 2/3 seconds.
const TempoCase TempoCases[] = {
    {"BarsAt120", 120, {4, 4, 4}, {0, 2, 4}},
    {"BarsAt60", 60, {4, 4}, {0, 4}},
    {"SpacedAt90", 90, {3, 1, 2}, {0, 2, 2 + 2.0 / 3}},
    {"OneChord", 100, {4}, {0}},
};

class ProgressionTempoTest : public testing::TestWithParam<TempoCase> {};

TEST_P(ProgressionTempoTest, ChordsAndStrumsFallOnTheBeat) {
    const TempoCase& tempo = GetParam();
    std::vector<sound::TimedShape> chords;
    for (std::size_t i = 0; i < tempo.beats.size(); ++i) {
        // The lowest key differs from chord to chord (40, 41, 42), which lets the loop below pick
        // out one chord's events by key. Key 52 is shared, so a row must stay under 12 chords.
        chords.push_back({{40 + static_cast<int>(i), 52}, tempo.beats[i]});
    }
    const auto performance = sound::Progression(chords, tempo.beatsPerMinute, sound::GuitarSound::Nylon);
    ASSERT_EQ(performance.chordStarts.size(), tempo.startSeconds.size());
    for (std::size_t i = 0; i < tempo.startSeconds.size(); ++i) {
        EXPECT_EQ(performance.chordStarts[i], FrameAt(tempo.startSeconds[i])) << "chord " << i;
    }
    // Each chord's lowest string is struck on each of its beats, and let go before the next chord.
    const double beatSeconds = 60 / tempo.beatsPerMinute;
    // Beats gone by before the current chord.
    double beat = 0;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const int key = chords[i].shape.front();
        std::vector<std::int64_t> strikes;
        // Stays -1 if the key is never released; otherwise later events overwrite it and the last
        // release remains.
        std::int64_t lastRelease = -1;
        for (const auto& event : performance.events) {
            if (event.key == key) {
                (event.velocity > 0 ? strikes.emplace_back(event.frame) : lastRelease = event.frame);
            }
        }
        // The cast cuts off fractions, so the rows keep to whole beats.
        ASSERT_EQ(strikes.size(), static_cast<std::size_t>(chords[i].beats)) << "chord " << i;
        for (std::size_t s = 0; s < strikes.size(); ++s) {
            // In BarsAt120 the second chord starts after 4 beats, so its second strike falls at (4
            // + 1) * 0.5 = 2.5 seconds.
            EXPECT_EQ(strikes[s], FrameAt((beat + static_cast<double>(s)) * beatSeconds));
        }
        beat += chords[i].beats;
        // The release shares its frame with the next chord's start: 2 seconds for the first chord
        // of BarsAt120.
        EXPECT_EQ(lastRelease, FrameAt(beat * beatSeconds)) << "chord " << i;
    }
    EXPECT_TRUE(std::is_sorted(performance.events.begin(), performance.events.end(),
                               [](const auto& a, const auto& b) { return a.frame < b.frame; }));
    // The performance runs on past the last release, so it does not end on the frame where the
    // strings are let go.
    EXPECT_GT(performance.frames, FrameAt(beat * beatSeconds));
}

INSTANTIATE_TEST_SUITE_P(Tempos, ProgressionTempoTest, testing::ValuesIn(TempoCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StrumEvents, StringsFollowEachOtherByTheGapThenRingTogether) {
    // The braces hold the gap in seconds and the velocity: three strings start at 0, 0.03 and 0.06
    // seconds.
    const auto performance = sound::Strum({45, 52, 57}, sound::GuitarSound::Steel, {0.03, 80});
    EXPECT_EQ(performance.sound, sound::GuitarSound::Steel);
    const std::vector<sound::NoteEvent> strikes(performance.events.begin(), performance.events.begin() + 3);
    EXPECT_EQ(strikes,
              (std::vector<sound::NoteEvent>{{0, 45, 80}, {FrameAt(0.03), 52, 80}, {FrameAt(0.06), 57, 80}}));
    ASSERT_EQ(performance.events.size(), 6u);
    EXPECT_TRUE(std::all_of(performance.events.begin() + 3, performance.events.end(), [](const auto& event) {
        // The second half of the events are releases, all later than one second, long after the
        // last strike.
        return event.velocity == 0 && event.frame > FrameAt(1);
    }));
}

TEST(ChordAt, CountsTheChordStartedLast) {
    sound::Performance performance;
    // A chord counts from its very first frame: 99 is still chord 0 and 100 is chord 1. Before the
    // first start the answer is -1, and past the last start it stays on the last chord.
    performance.chordStarts = {0, 100, 250};
    EXPECT_EQ(sound::ChordAt(performance, -1), -1);
    EXPECT_EQ(sound::ChordAt(performance, 0), 0);
    EXPECT_EQ(sound::ChordAt(performance, 99), 0);
    EXPECT_EQ(sound::ChordAt(performance, 100), 1);
    EXPECT_EQ(sound::ChordAt(performance, 1000), 2);
}

struct SpacingCase {
    const char* name;
    std::vector<std::size_t> columns;
    std::vector<int> beats;
};

// The last chord takes 4 beats and the others share the rest by their gaps. In HalfAndWhole gaps
// of 4 and 8 share 8 beats as 2.67 and 5.33, rounded to 3 and 5. In CrowdedStillABeatEach the gap
// of 1 would earn 0.2 but is given 1, which leaves 7.
const SpacingCase SpacingCases[] = {
    {"None", {}, {}},
    {"One", {4}, {4}},
    {"EvenlySpaced", {0, 8, 16, 24}, {4, 4, 4, 4}},
    {"HalfAndWhole", {0, 4, 12}, {3, 5, 4}},
    {"CrowdedStillABeatEach", {0, 1, 40}, {1, 7, 4}},
    {"TwoInOneBarsWorth", {0, 2}, {4, 4}},
};

class SpacedBeatsTest : public testing::TestWithParam<SpacingCase> {};

TEST_P(SpacedBeatsTest, ShareTheLinesBarsByColumns) {
    const SpacingCase& spacing = GetParam();
    const auto beats = sound::SpacedBeats(spacing.columns, 4);
    EXPECT_EQ(beats, spacing.beats);
    // Rounding must not gain or lose a beat, or the line would no longer fill whole bars. With no
    // chords both sides are 0.
    EXPECT_EQ(std::accumulate(beats.begin(), beats.end(), 0), 4 * static_cast<int>(spacing.columns.size()));
}

INSTANTIATE_TEST_SUITE_P(Lines, SpacedBeatsTest, testing::ValuesIn(SpacingCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

} // namespace ladovik::sound_test
