// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "voicing_table.h"

#include "voicing_generator.h"
#include "voicing_hand.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace ladovik::music {
namespace {

// "x02210" or "x-12-14-14-13-12"; std::nullopt when it is neither.
std::optional<std::vector<int>> ReadTab(std::string_view tab, std::size_t strings) {
    std::vector<int> frets;
    // One dash anywhere switches the whole tab to frets of several digits: "x-12-14" reads as
    // muted, 12, 14, while in "x02210" each digit is a string of its own.
    const bool dashed = tab.find('-') != std::string_view::npos;
    std::size_t at = 0;
    while (at < tab.size()) {
        if (tab[at] == 'x') {
            frets.push_back(MutedFret);
            ++at;
        } else {
            int fret = 0;
            std::size_t digits = 0;
            while (at < tab.size() && tab[at] >= '0' && tab[at] <= '9' && (dashed || digits == 0)) {
                fret = fret * 10 + (tab[at] - '0');
                ++at;
                ++digits;
            }
            // Neither 'x' nor a digit stands here, as in "x--2"; nothing was consumed, so going on
            // would loop forever.
            if (digits == 0) {
                return std::nullopt;
            }
            frets.push_back(fret);
        }
        if (dashed && at < tab.size()) {
            if (tab[at] != '-') {
                return std::nullopt;
            }
            ++at;
        }
    }
    // The count must match because a fret's place in the row is its string's index.
    if (frets.size() != strings) {
        return std::nullopt;
    }
    return frets;
}

} // namespace

std::optional<TableShape> ReadTableShape(const KnownShape& row, const Instrument& instrument) {
    const auto chord = ReadChord(row.chord);
    auto tones = chord ? ReadChordTones(*chord) : std::nullopt;
    const auto frets = ReadTab(row.tab, instrument.strings.size());
    // A voicing exists only if both chord and tab were read, so testing it below also guards the
    // use of tones.
    auto voicing = tones && frets ? HoldShape(*frets) : std::nullopt;
    // HoldShape judges only the hand, so the notes are checked separately.
    if (!voicing || !SoundsTheChord(*voicing, instrument, *tones)) {
        return std::nullopt;
    }
    voicing->known = true;
    return TableShape{std::move(*tones), std::move(*voicing)};
}

} // namespace ladovik::music
