// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The comparison for ladovik-cli --each-line: the filter anyone would write
// in a few lines, with getline, a table lookup and a buffered stdout; the same
// output for good lines. plain_filter [NOTE] prints NOTE's row alone.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Names[24]{"A",   "B",  "H",   "C",  "C#", "D",   "D#", "E",
                                     "F",   "F#", "G",   "G#", "Am", "Bm",  "Hm", "Cm",
                                     "Cm#", "Dm", "Dm#", "Em", "Fm", "Fm#", "Gm", "Gm#"};

int Find(std::string_view name) {
    for (int i = 0; i < 24; ++i) {
        if (Names[i] == name) {
            return i;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const int only = argc > 1 ? Find(argv[1]) : -1;
    std::string line;
    std::string block;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        int chords[30];
        int count = 0;
        std::string_view rest = std::string_view(line).substr(0, line.find('.'));
        for (bool more = true; more && count < 30 && (count == 0 || chords[count - 1] >= 0); ++count) {
            const std::size_t slash = rest.find('/');
            more = slash != std::string_view::npos;
            chords[count] = Find(rest.substr(0, slash));
            rest.remove_prefix(more ? slash + 1 : rest.size());
        }
        if (chords[count - 1] < 0) {
            std::fprintf(stderr, "plain_filter: line %d: unknown chord\n", number);
            continue;
        }
        for (int note = 0; note < 12; ++note) {
            if (only < 0) {
                block.append(Names[note]).append(": ");
            }
            for (int k = 0; k < count && (only < 0 || note == only); ++k) {
                if (k > 0) {
                    block += '/';
                }
                block += Names[(chords[k] + note - chords[0] % 12 + 12) % 12 + chords[k] / 12 * 12];
            }
            if (only < 0 || note == only) {
                block += '\n';
            }
        }
        std::fwrite(block.data(), 1, block.size(), stdout);
        block.assign(1, '\n');
    }
}
