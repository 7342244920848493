// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "voicing_hand.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ladovik::music {
namespace {

constexpr int HandFingers = 4;

} // namespace

std::optional<Voicing> HoldShape(std::span<const int> frets) {
    Voicing voicing;
    voicing.frets.assign(frets.begin(), frets.end());
    voicing.fingers.assign(frets.size(), 0);
    // (fret, string) of every pressed string, lowest fret first: fingers follow that order.
    std::vector<std::pair<int, int>> pressed;
    for (std::size_t string = 0; string < frets.size(); ++string) {
        if (frets[string] > OpenFret) {
            pressed.emplace_back(frets[string], static_cast<int>(string));
        }
    }
    if (pressed.empty()) {
        return voicing;
    }
    std::ranges::sort(pressed);
    const int lowest = pressed.front().first;
    const int highest = pressed.back().first;
    if (highest - lowest >= ShapeFrets) {
        return std::nullopt;
    }
    int finger = 1;
    if (pressed.size() > HandFingers) {
        Barre barre{lowest, static_cast<int>(frets.size()), -1};
        for (const auto& [fret, string] : pressed) {
            if (fret == lowest) {
                barre.fromString = std::min(barre.fromString, string);
                barre.toString = std::max(barre.toString, string);
            }
        }
        if (barre.fromString == barre.toString) {
            return std::nullopt;
        }
        for (int string = barre.fromString; string <= barre.toString; ++string) {
            if (frets[static_cast<std::size_t>(string)] < lowest) {
                return std::nullopt; // an open or muted string under the finger
            }
        }
        const auto above =
            std::ranges::count_if(pressed, [&](const auto& note) { return note.first > lowest; });
        if (above + 1 > HandFingers) {
            return std::nullopt;
        }
        for (int string = barre.fromString; string <= barre.toString; ++string) {
            if (frets[static_cast<std::size_t>(string)] == lowest) {
                voicing.fingers[static_cast<std::size_t>(string)] = 1;
            }
        }
        voicing.barre = barre;
        finger = 2;
    }
    for (const auto& [fret, string] : pressed) {
        if (!voicing.barre || fret > lowest) {
            voicing.fingers[static_cast<std::size_t>(string)] = finger++;
        }
    }
    voicing.baseFret = voicing.barre ? lowest : highest <= ShapeFrets ? 1 : lowest;
    return voicing;
}

} // namespace ladovik::music
