// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// A depth-first walk, one string at a time, through every window of
// ShapeFrets frets: each string mutes, rings open, or takes a fret of the
// window that is a chord note. Strings whose note is not in the chord are cut
// at once, which keeps the walk to a few thousand leaves even on seven strings.

#include "voicing_generator.h"

#include "voicing_hand.h"

#include <algorithm>
#include <cstddef>
#include <set>

namespace ladovik::music {
namespace {

// A ukulele is strummed on all four strings (unless no shape of the chord
// takes them all); a guitar may leave two out.
int MinimumSounding(std::size_t strings, bool fewer) {
    const std::size_t left = strings <= 4 ? (fewer ? 1 : 0) : 2;
    return static_cast<int>(strings - left);
}

bool InChord(const ChordTones& tones, int midi) {
    return std::ranges::binary_search(tones.tones, MovePitch(midi - tones.root, 0));
}

struct Walk {
    const ChordTones& tones;
    const Instrument& instrument;
    int window = 1;
    bool fewer = false; // the ukulele's second try
    std::vector<int> frets;
    std::set<std::vector<int>> seen;
    std::vector<Voicing> found;

    void Try() {
        // A run of sounding strings, muted ones only outside it.
        const auto first = std::ranges::find_if(frets, [](int fret) { return fret != MutedFret; });
        const auto last =
            std::find_if(frets.rbegin(), frets.rend(), [](int fret) { return fret != MutedFret; });
        if (first == frets.end()) {
            return;
        }
        const auto runLength = std::distance(first, last.base());
        if (std::count(first, last.base(), MutedFret) != 0 ||
            runLength < MinimumSounding(frets.size(), fewer)) {
            return;
        }
        if (seen.contains(frets)) {
            return;
        }
        auto voicing = HoldShape(frets);
        if (!voicing || !SoundsTheChord(*voicing, instrument, tones)) {
            return;
        }
        seen.insert(frets);
        found.push_back(std::move(*voicing));
    }

    void Step(std::size_t string) {
        if (string == frets.size()) {
            Try();
            return;
        }
        const int open = instrument.strings[string];
        frets[string] = MutedFret;
        Step(string + 1);
        if (InChord(tones, open)) {
            frets[string] = OpenFret;
            Step(string + 1);
        }
        for (int fret = window; fret < window + ShapeFrets && fret <= instrument.fretCount; ++fret) {
            if (InChord(tones, open + fret)) {
                frets[string] = fret;
                Step(string + 1);
            }
        }
        frets[string] = MutedFret;
    }
};

} // namespace

bool SoundsTheChord(const Voicing& voicing, const Instrument& instrument, const ChordTones& tones) {
    const auto notes = SoundingNotes(voicing, instrument);
    if (notes.empty() || !std::ranges::all_of(notes, [&](int midi) { return InChord(tones, midi); })) {
        return false;
    }
    for (const int note : tones.essential) {
        if (std::ranges::none_of(notes, [&](int midi) { return MovePitch(midi - tones.root, 0) == note; })) {
            return false;
        }
    }
    return !tones.bass || MovePitch(std::ranges::min(notes), 0) == *tones.bass;
}

std::vector<Voicing> GenerateVoicings(const ChordTones& tones, const Instrument& instrument) {
    Walk walk{tones, instrument, 1, false, {}, {}, {}};
    walk.frets.assign(instrument.strings.size(), MutedFret);
    if (tones.essential.size() > instrument.strings.size()) {
        return {};
    }
    for (const bool fewer : {false, true}) {
        walk.fewer = fewer;
        for (walk.window = 1; walk.window + ShapeFrets - 1 <= instrument.fretCount; ++walk.window) {
            walk.Step(0);
        }
        if (!walk.found.empty() || instrument.strings.size() > 4) {
            break;
        }
    }
    return std::move(walk.found);
}

} // namespace ladovik::music
