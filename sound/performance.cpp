// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "performance.h"

#include <algorithm>
#include <cmath>

namespace ladovik::sound {

namespace {

// A lone strum rings this long before the hand stops it, and every
// performance keeps this much after the last release for the sound to die.
constexpr double RingSeconds = 2.5;
constexpr double TailSeconds = 1.0;
// The beats after a chord's first are strummed a little softer.
constexpr int OffBeatSoftening = 20;

void AddStrum(Performance& performance, const Shape& shape, std::int64_t start, StrumStyle style,
              int velocity) {
    // The gap is rounded once, so the strings are evenly apart: 0.025 s is 1102.5 frames, taken as
    // 1103, and a sixth string sounds at 5515.
    const std::int64_t gap = FrameAt(style.stringGapSeconds);
    std::int64_t frame = start;
    for (const int key : shape) {
        performance.events.push_back({frame, key, velocity});
        frame += gap;
    }
}

void AddRelease(Performance& performance, const Shape& shape, std::int64_t frame) {
    for (const int key : shape) {
        performance.events.push_back({frame, key, 0});
    }
}

// Releases before strikes at the same frame, so a string struck again sounds anew.
void SortEvents(Performance& performance) {
    std::stable_sort(performance.events.begin(), performance.events.end(),
                     [](const NoteEvent& a, const NoteEvent& b) {
                         if (a.frame != b.frame) {
                             return a.frame < b.frame;
                         }
                         // Two strikes or two releases at one frame compare equal, and the stable
                         // sort leaves them in the order they were added, lowest string first.
                         return a.velocity == 0 && b.velocity != 0;
                     });
}

} // namespace

std::int64_t FrameAt(double seconds) {
    return std::llround(seconds * SampleRate);
}

Performance Strum(const Shape& shape, GuitarSound sound, StrumStyle style) {
    Performance performance;
    performance.sound = sound;
    performance.chordStarts.push_back(0);
    AddStrum(performance, shape, 0, style, style.velocity);
    // Counted from the first string, not the last: all strings are let go at frame 110250, and the
    // piece ends at 154350.
    const std::int64_t release = FrameAt(RingSeconds);
    AddRelease(performance, shape, release);
    SortEvents(performance);
    performance.frames = release + FrameAt(TailSeconds);
    return performance;
}

// Each frame is worked out from the beats since the beginning, not from the frame before, so
// rounding does not build up over a long progression. beatsPerMinute must be above 0.
Performance Progression(std::span<const TimedShape> chords, double beatsPerMinute, GuitarSound sound,
                        StrumStyle style) {
    Performance performance;
    performance.sound = sound;
    const double beatSeconds = 60.0 / beatsPerMinute;
    double beat = 0;
    for (const TimedShape& chord : chords) {
        const std::int64_t start = FrameAt(beat * beatSeconds);
        performance.chordStarts.push_back(start);
        // A chord of 2.5 beats is strummed at 0, 1 and 2 and let go at 2.5.
        for (int strum = 0; strum < chord.beats; ++strum) {
            // Softened strums go from 96 to 76, and never below 1, because velocity 0 would mean a
            // release.
            AddStrum(performance, chord.shape, FrameAt((beat + strum) * beatSeconds), style,
                     strum == 0 ? style.velocity : std::max(1, style.velocity - OffBeatSoftening));
            // The last strum is left out here, as its release comes after the loop, at the chord's
            // end.
            if (strum + 1 < chord.beats) {
                AddRelease(performance, chord.shape, FrameAt((beat + strum + 1) * beatSeconds));
            }
        }
        beat += chord.beats;
        // This is the very frame where the next chord starts; SortEvents puts the release first,
        // so a note both chords share is struck again and not cut off.
        AddRelease(performance, chord.shape, FrameAt(beat * beatSeconds));
    }
    SortEvents(performance);
    performance.frames = FrameAt(beat * beatSeconds) + FrameAt(TailSeconds);
    return performance;
}

int ChordAt(const Performance& performance, std::int64_t frame) {
    const auto& starts = performance.chordStarts;
    // Finds the first start after the frame and steps back one: with starts 0 and 88200, frame
    // 88199 is chord 0 and 88200 is chord 1. The starts must be in ascending order.
    const auto after = std::upper_bound(starts.begin(), starts.end(), frame);
    return static_cast<int>(after - starts.begin()) - 1;
}

} // namespace ladovik::sound
