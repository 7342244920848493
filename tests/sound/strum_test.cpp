// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// A strum as heard: rendered by FluidSynth and taken apart by a Fourier transform.

#include "pitch_analysis.h"

#include "performance.h"
#include "renderer.h"
#include "synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ladovik::sound_test {

namespace {

using sound::FrameAt;
using sound::GuitarSound;
using sound::Shape;

class StrumTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::vector<std::filesystem::path> fonts{LADOVIK_TEST_SOUNDFONT};
        sound::SynthProblem problem{};
        synth_ = sound::Synth::Load(fonts, problem).release();
        ASSERT_NE(synth_, nullptr) << "the tests need " LADOVIK_TEST_SOUNDFONT " (timgm6mb-soundfont)";
    }
    static void TearDownTestSuite() {
        delete synth_;
        synth_ = nullptr;
    }
    static std::vector<float> Heard(const sound::Performance& performance) {
        return LeftChannel(sound::RenderAll(*synth_, performance));
    }

    static sound::Synth* synth_;
};

sound::Synth* StrumTest::synth_ = nullptr;

std::set<int> PitchClasses(const Shape& shape) {
    std::set<int> classes;
    for (const int key : shape) {
        classes.insert(key % 12);
    }
    return classes;
}

// The first frame, in steps of 10 ms, at which the note's power passes a
// fifth of its greatest within [from, to). A longer window tells a note from
// its neighbour a semitone away at the cost of a later onset.
std::int64_t Onset(std::span<const float> samples, int key, std::int64_t from, std::int64_t to,
                   std::int64_t window = 4096) {
    const std::int64_t step = FrameAt(0.01);
    std::vector<double> power;
    for (std::int64_t at = from; at < to; at += step) {
        power.push_back(PowerAt(samples, at - window / 2, window, key));
    }
    const double loudest = *std::max_element(power.begin(), power.end());
    const auto first = std::find_if(power.begin(), power.end(), [&](double p) { return p > loudest / 5; });
    return from + (first - power.begin()) * step;
}

struct ChordCase {
    const char* name;
    Shape shape;
    GuitarSound sound = GuitarSound::Nylon;
};

// Standard tuning E2 A2 D3 G3 H3 E4 is MIDI 40 45 50 55 59 64; a ukulele's G4 C4 E4 A4 is 67 60 64 69.
const ChordCase ChordCases[] = {
    {"Am", {45, 52, 57, 60, 64}},
    {"AmSteel", {45, 52, 57, 60, 64}, GuitarSound::Steel},
    {"C", {48, 52, 55, 60, 64}},
    {"E", {40, 47, 52, 56, 59, 64}},
    {"D7", {50, 57, 60, 66}},
    {"G7", {43, 47, 50, 55, 59, 65}},
    {"AmShapeCapo5IsDm", {50, 57, 62, 65, 69}},
    {"DropDD", {38, 45, 50, 57, 62, 66}},
    {"SevenStringHm", {35, 42, 47, 54, 59, 62, 66}},
    {"UkuleleC", {67, 60, 64, 72}},
};

class StrumChordTest : public StrumTest, public testing::WithParamInterface<ChordCase> {};

TEST_P(StrumChordTest, LoudestPitchClassesAreTheChords) {
    const ChordCase& chord = GetParam();
    const auto heard = Heard(sound::Strum(chord.shape, chord.sound));
    const auto expected = PitchClasses(chord.shape);
    EXPECT_EQ(LoudestPitchClasses(heard, FrameAt(0.3), FrameAt(1.0), expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Chords, StrumChordTest, testing::ValuesIn(ChordCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StrumTest, StringsStartInOrderFromTheLowest) {
    // No note here is a harmonic of a lower one, so each string is heard by its own pitch.
    const Shape shape{48, 52, 55, 59, 62};
    const sound::StrumStyle style{0.08, 96};
    const auto heard = Heard(sound::Strum(shape, GuitarSound::Nylon, style));
    std::vector<std::int64_t> onsets;
    for (const int key : shape) {
        onsets.push_back(Onset(heard, key, 0, FrameAt(0.8)));
    }
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        const std::int64_t gap = onsets[i] - onsets[i - 1];
        EXPECT_GE(gap, FrameAt(0.04)) << "string " << i;
        EXPECT_LE(gap, FrameAt(0.16)) << "string " << i;
    }
}

TEST_F(StrumTest, NothingSoundsBeforeTheStrumNorAfterItsRing) {
    const auto performance = sound::Strum({45, 52, 57, 60, 64}, GuitarSound::Nylon);
    const auto heard = Heard(performance);
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(performance.frames));
    const auto loudest = *std::max_element(heard.begin(), heard.end());
    EXPECT_GT(loudest, 0.05f);
    const auto tail = std::span(heard).last(static_cast<std::size_t>(FrameAt(0.05)));
    EXPECT_LT(*std::max_element(tail.begin(), tail.end()), loudest / 20);
}

TEST_F(StrumTest, AProgressionChangesChordOnTheBeatItsTempoGives) {
    const Shape am{45, 52, 57, 60, 64};
    const Shape e{40, 47, 52, 56, 59, 64};
    const sound::TimedShape chords[] = {{am, 4}, {e, 4}};
    // 120 beats a minute: a bar of four beats lasts two seconds.
    const auto heard = Heard(sound::Progression(chords, 120, GuitarSound::Nylon));
    EXPECT_EQ(LoudestPitchClasses(heard, FrameAt(1.0), FrameAt(0.8), 3), PitchClasses(am));
    EXPECT_EQ(LoudestPitchClasses(heard, FrameAt(2.3), FrameAt(0.8), 3), PitchClasses(e));
    // G#3 is E's alone, on its fourth string, three string gaps after the bar line; A3 is Am's
    // third string, two gaps after the start. Measured alike, the two onsets are a bar apart
    // (within 60 ms, the two notes' attacks differing; a tempo off by 5 % is 100 ms).
    constexpr std::int64_t Window = 8192;
    const std::int64_t gSharp = Onset(heard, 56, FrameAt(1.5), FrameAt(2.6), Window);
    const std::int64_t a = Onset(heard, 57, -Window, FrameAt(0.6), Window);
    EXPECT_NEAR(static_cast<double>(gSharp - a), static_cast<double>(FrameAt(2.0 + 0.025)),
                static_cast<double>(FrameAt(0.06)));
}

} // namespace

} // namespace ladovik::sound_test
