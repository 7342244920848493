// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "voicing_rank.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace ladovik::music {
namespace {

// Weights of one step of each measure; tuned on the songbook shapes
// (tests/music/voicing_test.cpp names the ones they must find first).
constexpr int PerFret = 1;     // the highest fret pressed
constexpr int PerPosition = 2; // each fret the hand sits above the nut
constexpr int PerFinger = 2;
constexpr int ForBarre = 3;
constexpr int ForBassNotRoot = 10; // the lowest note is not the root (no bass named)
constexpr int PerMuted = 4;

int Muted(const Voicing& voicing) {
    return static_cast<int>(std::ranges::count(voicing.frets, MutedFret));
}

int Pressed(const Voicing& voicing) {
    return static_cast<int>(std::ranges::count_if(voicing.frets, [](int fret) { return fret > OpenFret; }));
}

// A barre that four fingers could do without is the player's choice, no harder than those fingers.
bool NeedsBarre(const Voicing& voicing) {
    return voicing.barre && Pressed(voicing) > HandFingers;
}

int Fingers(const Voicing& voicing) {
    return NeedsBarre(voicing) ? std::ranges::max(voicing.fingers) : Pressed(voicing);
}

} // namespace

int ShapeCost(const Voicing& voicing, const Instrument& instrument, const ChordTones& tones) {
    const auto notes = SoundingNotes(voicing, instrument);
    const int lowest = notes.empty() ? tones.root : MovePitch(std::ranges::min(notes), 0);
    const int wanted = tones.bass.value_or(tones.root);
    // A re-entrant ukulele has no bass string: its lowest note is wherever the shape puts it.
    const bool bassCounts = tones.bass || std::ranges::is_sorted(instrument.strings);
    return PerFret * std::ranges::max(voicing.frets) + PerPosition * (voicing.baseFret - 1) +
           PerFinger * Fingers(voicing) + (NeedsBarre(voicing) ? ForBarre : 0) +
           (lowest == wanted || !bassCounts ? 0 : ForBassNotRoot) + PerMuted * Muted(voicing);
}

void RankVoicings(std::vector<Voicing>& voicings, const Instrument& instrument, const ChordTones& tones) {
    // Each cost once: it takes the shape's notes.
    std::vector<std::tuple<int, int, int, std::size_t>> keys;
    keys.reserve(voicings.size());
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        keys.emplace_back(ShapeCost(voicings[i], instrument, tones), voicings[i].baseFret, Muted(voicings[i]),
                          i);
    }
    std::ranges::sort(keys, [&](const auto& a, const auto& b) {
        const auto head = [](const auto& k) {
            return std::make_tuple(std::get<0>(k), std::get<1>(k), std::get<2>(k));
        };
        if (head(a) != head(b)) {
            return head(a) < head(b);
        }
        return voicings[std::get<3>(a)].frets < voicings[std::get<3>(b)].frets;
    });
    std::vector<Voicing> ranked;
    ranked.reserve(voicings.size());
    for (const auto& k : keys) {
        ranked.push_back(std::move(voicings[std::get<3>(k)]));
    }
    voicings = std::move(ranked);
}

} // namespace ladovik::music
