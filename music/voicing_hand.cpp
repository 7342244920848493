// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "voicing_hand.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ladovik::music {
namespace {

std::size_t Index(int string) {
    return static_cast<std::size_t>(string);
}

// The index across the lowest fret, from its first string to its last; std::nullopt when
// that fret holds one string only, or an open or muted string lies under the finger.
std::optional<Barre> AcrossLowest(std::span<const int> frets, std::span<const std::pair<int, int>> pressed) {
    const int lowest = pressed.front().first;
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
        if (frets[Index(string)] < lowest) {
            return std::nullopt;
        }
    }
    return barre;
}

// Four pressed strings fill the hand, a finger each, but a player lays the index across
// the lowest fret when it holds two neighbouring strings or three: the ukulele's B (3211),
// the guitar's small F (xx3211). Two strings there with a finger pressed between them
// keep their own fingers (D, xx0232), and so does a fret with an open string ringing
// beyond it, which a flat finger would stop (A, x02220).
bool TakesTheIndexAcross(std::span<const int> frets, const Barre& barre) {
    const auto covered = frets.subspan(Index(barre.fromString), Index(barre.toString - barre.fromString + 1));
    const auto atBarre = std::ranges::count(covered, barre.fret);
    if (atBarre < 3 && barre.toString - barre.fromString != 1) {
        return false;
    }
    return std::ranges::none_of(frets.subspan(Index(barre.toString + 1)),
                                [](int fret) { return fret == OpenFret; });
}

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
    const bool needsBarre = pressed.size() > HandFingers;
    if (pressed.size() >= HandFingers) {
        voicing.barre = AcrossLowest(frets, pressed);
        if (needsBarre) {
            const auto above =
                std::ranges::count_if(pressed, [&](const auto& note) { return note.first > lowest; });
            if (!voicing.barre || above + 1 > HandFingers) {
                return std::nullopt;
            }
        } else if (voicing.barre && !TakesTheIndexAcross(frets, *voicing.barre)) {
            voicing.barre.reset();
        }
    }
    int finger = 1;
    if (const auto& barre = voicing.barre) {
        for (int string = barre->fromString; string <= barre->toString; ++string) {
            if (frets[Index(string)] == lowest) {
                voicing.fingers[Index(string)] = 1;
            }
        }
        finger = 2;
    }
    for (const auto& [fret, string] : pressed) {
        if (!voicing.barre || fret > lowest) {
            voicing.fingers[Index(string)] = finger++;
        }
    }
    // A barre the hand needs starts the diagram; one taken by choice leaves it where the frets put it.
    voicing.baseFret = needsBarre || highest > ShapeFrets ? lowest : 1;
    return voicing;
}

} // namespace ladovik::music
