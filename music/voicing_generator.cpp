// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// A depth-first walk, one string at a time, through every window of
// ShapeFrets frets: each string mutes, rings open, or takes a fret of the
// window that is a chord note. A branch ends as soon as it cannot be a shape:
// a note outside the chord, a string sounding after the run has ended, too
// few strings left for the essential notes or the strings that must sound.

#include "voicing_generator.h"

#include "voicing_hand.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <optional>

namespace ladovik::music {
namespace {

// A ukulele is strummed on all four strings (unless no shape of the chord
// takes them all); a guitar may leave two out, and a power chord (a root and
// its fifth, no other bass) three: its root then lies in the bass, low.
int MinimumSounding(std::size_t strings, bool fewer, const ChordTones& tones) {
    if (strings <= 4) {
        return static_cast<int>(strings - (fewer ? 1 : 0));
    }
    return tones.tones.size() <= 2 && !tones.bass ? 3 : static_cast<int>(strings - 2);
}

bool InChord(const ChordTones& tones, int midi) {
    return std::ranges::binary_search(tones.tones, MovePitch(midi - tones.root, 0));
}

int Interval(const ChordTones& tones, int midi) {
    return MovePitch(midi - tones.root, 0);
}

unsigned Bit(int interval) {
    return 1U << static_cast<unsigned>(interval);
}

// Sounding strings so far: none yet, a run of them, or muted ones after the run.
enum class Run { Before, Inside, After };

struct Walk {
    const ChordTones& tones;
    const Instrument& instrument;
    int window = 1;
    int minimum = 0;        // strings that must sound
    unsigned essential = 0; // the essential notes, a bit per interval
    std::vector<int> frets;
    std::vector<Voicing> found;

    struct State {
        Run run = Run::Before;
        int sounding = 0;
        int pressed = 0;
        bool atWindow = false; // a string pressed at the window's first fret
        unsigned heard = 0;    // the intervals sounded, a bit each
    };

    void Try(const State& state) {
        // Each shape once: from the window of its lowest pressed fret (an open shape from the first).
        if ((state.heard & essential) != essential || state.sounding < minimum ||
            (state.pressed > 0 ? !state.atWindow : window != 1)) {
            return;
        }
        auto voicing = HoldShape(frets);
        if (voicing && SoundsTheChord(*voicing, instrument, tones)) {
            found.push_back(std::move(*voicing));
        }
    }

    void Step(std::size_t string, const State& state) {
        const int left = static_cast<int>(frets.size() - string);
        const int canStillSound = state.run == Run::After ? 0 : left;
        if (state.sounding + canStillSound < minimum ||
            std::popcount(essential & ~state.heard) > canStillSound) {
            return;
        }
        if (string == frets.size()) {
            Try(state);
            return;
        }
        State next = state;
        frets[string] = MutedFret;
        next.run = state.run == Run::Inside ? Run::After : state.run;
        Step(string + 1, next);
        if (state.run == Run::After) {
            return; // no muted string inside the run
        }
        const int open = instrument.strings[string];
        const auto sound = [&](int fret) {
            if (!InChord(tones, open + fret)) {
                return;
            }
            frets[string] = fret;
            State sounded = state;
            sounded.run = Run::Inside;
            ++sounded.sounding;
            sounded.pressed += fret > OpenFret ? 1 : 0;
            sounded.atWindow = state.atWindow || fret == window;
            sounded.heard |= Bit(Interval(tones, open + fret));
            Step(string + 1, sounded);
        };
        sound(OpenFret);
        for (int fret = window; fret < window + ShapeFrets && fret <= instrument.fretCount; ++fret) {
            sound(fret);
        }
        frets[string] = MutedFret;
    }
};

} // namespace

bool SoundsTheChord(const Voicing& voicing, const Instrument& instrument, const ChordTones& tones) {
    // The notes SoundingNotes gives, walked without collecting them: the search asks this of every shape.
    const std::size_t strings = std::min(voicing.frets.size(), instrument.strings.size());
    unsigned heard = 0;
    std::optional<int> lowest;
    for (std::size_t string = 0; string < strings; ++string) {
        if (voicing.frets[string] == MutedFret) {
            continue;
        }
        const int midi = instrument.strings[string] + voicing.frets[string];
        if (!InChord(tones, midi)) {
            return false;
        }
        heard |= Bit(Interval(tones, midi));
        lowest = std::min(lowest.value_or(midi), midi);
    }
    if (!lowest ||
        std::ranges::any_of(tones.essential, [heard](int note) { return (heard & Bit(note)) == 0; })) {
        return false;
    }
    return !tones.bass || MovePitch(*lowest, 0) == *tones.bass;
}

std::vector<Voicing> GenerateVoicings(const ChordTones& tones, const Instrument& instrument) {
    Walk walk{tones, instrument, 1, 0, 0, {}, {}};
    walk.frets.assign(instrument.strings.size(), MutedFret);
    if (tones.essential.size() > instrument.strings.size()) {
        return {};
    }
    for (const int interval : tones.essential) {
        walk.essential |= Bit(interval);
    }
    for (const bool fewer : {false, true}) {
        walk.minimum = MinimumSounding(instrument.strings.size(), fewer, tones);
        for (walk.window = 1; walk.window <= instrument.fretCount; ++walk.window) {
            walk.Step(0, {});
        }
        if (!walk.found.empty() || instrument.strings.size() > 4) {
            break;
        }
    }
    return std::move(walk.found);
}

} // namespace ladovik::music
