// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The comparison for ladovik-cli --each-line: the filter a careful programmer
// would write in a page: getline, the 24 names read by a small switch, each
// row copied with memcpy into one buffer, one fwrite a line into a 64 KiB
// stdio buffer; the same output for good lines. plain_filter [NOTE] prints
// NOTE's row alone.
#include <stdio.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// By note from A; the minor ones follow at 12 and up.
constexpr std::string_view Names[24]{"A",   "B",  "H",   "C",  "C#", "D",   "D#", "E",
                                     "F",   "F#", "G",   "G#", "Am", "Bm",  "Hm", "Cm",
                                     "Cm#", "Dm", "Dm#", "Em", "Fm", "Fm#", "Gm", "Gm#"};

int Note(char letter) {
    switch (letter) {
    case 'A':
        return 0;
    case 'B':
        return 1;
    case 'H':
        return 2;
    case 'C':
        return 3;
    case 'D':
        return 5;
    case 'E':
        return 7;
    case 'F':
        return 8;
    case 'G':
        return 10;
    default:
        return -1;
    }
}

// A name as the program writes it: letter, then "m", then "#" (never "#" on B, H or E).
int Find(std::string_view name) {
    if (name.empty() || name.size() > 3) {
        return -1;
    }
    int note = Note(name[0]);
    std::size_t at = 1;
    const bool minor = at < name.size() && name[at] == 'm';
    at += minor ? 1 : 0;
    if (at < name.size() && name[at] == '#' && note >= 0 && note != 1 && note != 2 && note != 7) {
        ++note;
        ++at;
    }
    return note < 0 || at != name.size() ? -1 : note + (minor ? 12 : 0);
}

} // namespace

int main(int argc, char** argv) {
    static char outBuffer[64 * 1024];
    std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
    const int only = argc > 1 ? Find(argv[1]) % 12 : -1;
    char* line = nullptr;
    std::size_t capacity = 0;
    // Twelve rows of thirty names of up to three bytes, their labels and the gap.
    char block[1 + 12 * (4 + 30 * 4)];
    int chords[30];
    bool first = true;
    for (int number = 1;; ++number) {
        ssize_t length = getline(&line, &capacity, stdin);
        if (length < 0) {
            break;
        }
        if (length > 0 && line[length - 1] == '\n') {
            --length;
        }
        std::string_view rest(line, static_cast<std::size_t>(length));
        rest = rest.substr(0, rest.find('.'));
        int count = 0;
        for (bool more = true; more && count < 30 && count >= 0;) {
            const std::size_t slash = rest.find('/');
            more = slash != std::string_view::npos;
            const int chord = Find(rest.substr(0, slash));
            rest.remove_prefix(more ? slash + 1 : rest.size());
            count = chord < 0 ? -1 : count + 1;
            if (count > 0) {
                chords[count - 1] = chord;
            }
        }
        if (count < 0) {
            std::fprintf(stderr, "plain_filter: line %d: unknown chord\n", number);
            continue;
        }
        char* out = block;
        if (!first) {
            *out++ = '\n';
        }
        first = false;
        for (int note = only < 0 ? 0 : only; note < (only < 0 ? 12 : only + 1); ++note) {
            if (only < 0) {
                std::memcpy(out, Names[note].data(), Names[note].size());
                out += Names[note].size();
                *out++ = ':';
                *out++ = ' ';
            }
            for (int k = 0; k < count; ++k) {
                if (k > 0) {
                    *out++ = '/';
                }
                const std::string_view name =
                    Names[(chords[k] % 12 + note - chords[0] % 12 + 12) % 12 + chords[k] / 12 * 12];
                std::memcpy(out, name.data(), name.size());
                out += name.size();
            }
            *out++ = '\n';
        }
        const auto size = static_cast<std::size_t>(out - block);
        if (std::fwrite(block, 1, size, stdout) != size) {
            return 1;
        }
    }
    std::free(line);
    return std::ferror(stdin) == 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
