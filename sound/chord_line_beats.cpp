// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "chord_line_beats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ladovik::sound {

// Turns the columns where a line's chords start into whole beats: gaps become widths, widths
// become exact shares of the bars, and rounding keeps the total. Columns 0, 4, 12 at 4 beats a bar
// give widths 4, 8, 6 and shares 2.67, 5.33, 4 of 12 beats. Their floors add up to 11, so the
// first chord takes the beat left over: 3, 5, 4.
std::vector<int> SpacedBeats(std::span<const std::size_t> columns, int beatsPerBar) {
    const std::size_t count = columns.size();
    if (count == 0) {
        return {};
    }
    std::vector<double> widths(count, 1.0);
    // Columns must not decrease, since the unsigned subtraction would wrap; equal ones count as
    // one apart.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        widths[i] = static_cast<double>(std::max<std::size_t>(1, columns[i + 1] - columns[i]));
    }
    if (count > 1) {
        widths[count - 1] =
            std::accumulate(widths.begin(), widths.end() - 1, 0.0) / static_cast<double>(count - 1);
    }
    const int total = beatsPerBar * static_cast<int>(count);
    const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
    std::vector<double> exact(count);
    std::vector<int> beats(count);
    for (std::size_t i = 0; i < count; ++i) {
        exact[i] = widths[i] * total / sum;
        beats[i] = std::max(1, static_cast<int>(std::floor(exact[i])));
    }
    // Whole beats that still add up to the bars: the largest remainders take the beats left over,
    // the smallest give back those taken by the one-beat floor.
    const auto remainder = [&](std::size_t i) { return exact[i] - beats[i]; };
    int given = std::accumulate(beats.begin(), beats.end(), 0);
    while (given != total) {
        std::size_t pick = count;
        for (std::size_t i = 0; i < count; ++i) {
            // With beatsPerBar at least 1, total is no less than count, so while too much is given
            // some chord holds two beats or more and pick is found.
            if (given > total && beats[i] == 1) {
                continue;
            }
            if (pick == count ||
                (given < total ? remainder(i) > remainder(pick) : remainder(i) < remainder(pick))) {
                pick = i;
            }
        }
        beats[pick] += given < total ? 1 : -1;
        given += given < total ? 1 : -1;
    }
    return beats;
}

} // namespace ladovik::sound
