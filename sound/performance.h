// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// What is to be heard, as note events on a clock of sample frames: a strum of
// one shape, or a progression of shapes at a tempo. Nothing here makes sound;
// a Renderer plays a Performance through a synthesizer.

#include <cstdint>
#include <span>
#include <vector>

namespace ladovik::sound {

inline constexpr int SampleRate = 44100;

// General MIDI programs, counted from 0 as FluidSynth counts them.
enum class GuitarSound : int {
    Nylon = 24, // "Acoustic Guitar (nylon)", GM program 25
    Steel = 25, // "Acoustic Guitar (steel)", GM program 26
};

// One shape as it sounds: a MIDI note for each string played, the lowest
// string first, the capo already counted. A muted string is simply left out.
using Shape = std::vector<int>;

struct NoteEvent {
    std::int64_t frame = 0;
    int key = 0;
    int velocity = 0; // 0 is a note released

    friend bool operator==(const NoteEvent&, const NoteEvent&) = default;
};

struct Performance {
    GuitarSound sound = GuitarSound::Nylon;
    std::vector<NoteEvent> events; // in time order
    std::int64_t frames = 0;       // to the end of the last note's ring
    // Where each chord begins, one entry per chord given.
    std::vector<std::int64_t> chordStarts;
};

// How a hand strums: the time from one string to the next, and how hard.
struct StrumStyle {
    double stringGapSeconds = 0.025;
    int velocity = 96;
};

// A chord with how long it lasts, in beats.
struct TimedShape {
    Shape shape;
    double beats = 4;
};

// One strum of a shape, string after string from the lowest, left to ring.
Performance Strum(const Shape& shape, GuitarSound sound, StrumStyle style = {});

// The chords one after another at `beatsPerMinute`, a strum on every beat of
// each (the first of a chord the strongest); a chord's notes are let go when
// the next one begins. An empty shape is a rest.
Performance Progression(std::span<const TimedShape> chords, double beatsPerMinute, GuitarSound sound,
                        StrumStyle style = {});

// The frame at which `seconds` begins.
std::int64_t FrameAt(double seconds);

// The last chord whose start is at or before `frame`, or -1 before the first.
int ChordAt(const Performance& performance, std::int64_t frame);

} // namespace ladovik::sound
