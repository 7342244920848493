// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "diagram.h"

#include <algorithm>
#include <cstddef>

namespace ladovik::cli {
namespace {

// Draws chord shapes as text. DiagramLines turns one shape into a title, a row of string marks, an
// edge and one row per fret. ChartLines takes such finished blocks and packs them side by side,
// while TabLine puts the compact form of several shapes on one line. No state is kept between
// calls.
std::string WithoutTrailingSpaces(std::string line) {
    // On a line of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Characters in UTF-8 text: every byte but the continuation ones.
std::size_t Width(std::string_view text) {
    // Padding counted in bytes would shift the columns after a non-ASCII title: "é" is two bytes,
    // 0xC3 0xA9, but counts as one.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

constexpr std::size_t Gap = 3;

} // namespace

std::vector<std::string> DiagramLines(std::string_view title, const music::Voicing& shape, bool leftHanded) {
    const std::size_t strings = shape.frets.size();
    // Column i shows this string.
    const auto stringAt = [&](std::size_t column) { return leftHanded ? strings - 1 - column : column; };
    std::vector<std::string> lines{std::string(title)};

    std::string marks;
    for (std::size_t column = 0; column < strings; ++column) {
        const int fret = shape.frets[stringAt(column)];
        marks += column == 0 ? "" : " ";
        marks += fret == music::MutedFret ? 'x' : fret == music::OpenFret ? 'o' : ' ';
    }
    lines.push_back(WithoutTrailingSpaces(marks));
    // One character per string and one between neighbours: six strings give 11. Without the zero
    // case the unsigned 2 * 0 - 1 would wrap to a huge width.
    const std::size_t width = strings == 0 ? 0 : 2 * strings - 1;
    lines.emplace_back(width, shape.baseFret == 1 ? '=' : '-');

    for (int row = 0; row < music::ShapeFrets; ++row) {
        const int fret = shape.baseFret + row;
        // Tests string numbers, not columns, so a barre is mirrored along with the strings for a
        // left-handed player.
        const auto barred = [&](std::size_t string) {
            return shape.barre && shape.barre->fret == fret &&
                   static_cast<int>(string) >= shape.barre->fromString &&
                   static_cast<int>(string) <= shape.barre->toString;
        };
        std::string line;
        for (std::size_t column = 0; column < strings; ++column) {
            const std::size_t string = stringAt(column);
            if (column != 0) {
                // A dash needs both neighbours under the barre; its outer ends get a space.
                line += barred(string) && barred(stringAt(column - 1)) ? '-' : ' ';
            }
            // A string fretted above the barre gets two stars: in Cm (x35543) string 2 has one at
            // fret 3 and one at fret 5.
            line += barred(string) || shape.frets[string] == fret ? '*' : '|';
        }
        if (row == 0 && shape.baseFret != 1) {
            line += ' ' + std::to_string(shape.baseFret);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> ChartLines(const std::vector<std::vector<std::string>>& diagrams,
                                    std::size_t columns) {
    std::vector<std::string> lines;
    for (std::size_t first = 0; first < diagrams.size();) {
        // As many as fit, and always one.
        std::vector<std::size_t> widths;
        std::size_t used = 0;
        std::size_t last = first;
        for (; last < diagrams.size(); ++last) {
            std::size_t width = 0;
            for (const std::string& line : diagrams[last]) {
                width = std::max(width, Width(line));
            }
            // No gap before the first diagram. Blocks 11 wide use 11, 25, 39, 53, 67, and a sixth
            // would need 81, so 80 columns take five.
            const std::size_t needed = used + (widths.empty() ? 0 : Gap) + width;
            if (!widths.empty() && needed > columns) {
                break;
            }
            widths.push_back(width);
            used = needed;
        }
        std::size_t height = 0;
        for (std::size_t i = first; i < last; ++i) {
            height = std::max(height, diagrams[i].size());
        }
        if (!lines.empty()) {
            lines.emplace_back();
        }
        for (std::size_t row = 0; row < height; ++row) {
            std::string line;
            for (std::size_t i = first; i < last; ++i) {
                const std::string& part = row < diagrams[i].size() ? diagrams[i][row] : std::string();
                if (i != first) {
                    line += std::string(Gap, ' ');
                }
                line += part;
                // Cannot go below zero, since the width is the maximum over this diagram's lines.
                // Shorter diagrams are padded as empty lines to keep those to their right in
                // place.
                line += std::string(widths[i - first] - Width(part), ' ');
            }
            lines.push_back(WithoutTrailingSpaces(std::move(line)));
        }
        first = last;
    }
    return lines;
}

std::string TabLine(std::string_view title, const std::vector<music::Voicing>& shapes) {
    std::string line(title);
    line += ':';
    for (const music::Voicing& shape : shapes) {
        line += ' ' + music::VoicingTab(shape);
    }
    return line;
}

} // namespace ladovik::cli
