// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet_words.h"

#include <algorithm>
#include <cstddef>

namespace ladovik::music {
namespace {

using namespace std::string_view_literals;

// Empty text is not a number, so a lone "x" is no repeat.
bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Takes "x2", "2x" and "(x2)", with the Latin letter, the multiplication sign or the Cyrillic
// letter that looks like it, in either case for the letters.
bool IsRepeat(std::string_view word) {
    if (word.size() >= 2 && word.front() == '(' && word.back() == ')') {
        word = word.substr(1, word.size() - 2);
    }
    for (const std::string_view times : {"x"sv, "X"sv, "\u00D7"sv, "\u0445"sv, "\u0425"sv}) {
        if (word.starts_with(times) && IsDigits(word.substr(times.size()))) {
            return true;
        }
        if (word.ends_with(times) && IsDigits(word.substr(0, word.size() - times.size()))) {
            return true;
        }
    }
    return false;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A run of three letters or more is a word, unless it holds one of the words chord names use.
bool IsSuffixWord(std::string_view run) {
    // The part may stand anywhere in the run, so "mmaj" passes as well.
    for (const std::string_view part :
         {"maj"sv, "Maj"sv, "MAJ"sv, "min"sv, "dim"sv, "aug"sv, "sus"sv, "add"sv, "omit"sv, "alt"sv}) {
        if (run.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The length of a digit or sign at the start of text that chord names are made of; 0 for anything else.
std::size_t SignLength(std::string_view text) {
    // Reads the first byte unchecked, so text must not be empty; the loop in LooksLikeChord sees
    // to that.
    if (std::string_view("0123456789#+-()/,").find(text[0]) != std::string_view::npos) {
        return 1;
    }
    // These signs take several bytes in UTF-8, so the whole length is returned for the caller to
    // skip.
    for (const std::string_view sign : {"\u266F"sv, "\u266D"sv, "\u00B0"sv, "\u00F8"sv, "\u0394"sv}) {
        if (text.starts_with(sign)) {
            return sign.size();
        }
    }
    return 0;
}

} // namespace

bool IsBarSign(std::string_view word) {
    // Any mix of bars and colons counts, such as "||" or "|:".
    if (!word.empty() && word.find_first_not_of("|:") == std::string_view::npos) {
        return true;
    }
    for (const std::string_view sign : {"-"sv, "\u2013"sv, "\u2014"sv, "/"sv, "."sv, ".."sv, "..."sv, "%"sv,
                                        "N.C."sv, "N.C"sv, "NC"sv, "(N.C.)"sv}) {
        if (word == sign) {
            return true;
        }
    }
    return IsRepeat(word);
}

// Judges the shape only and is looser than ReadChord, so callers ask it after reading has failed.
// "Hm7x" passes: H, a short run, a digit, a short run. "Chorus" fails, as "horus" is a long run
// without a chord word.
bool LooksLikeChord(std::string_view word) {
    if (word.empty() || word[0] < 'A' || word[0] > 'H') {
        return false;
    }
    std::string_view rest = word.substr(1);
    while (!rest.empty()) {
        std::size_t letters = 0;
        while (letters < rest.size() && IsAsciiLetter(rest[letters])) {
            ++letters;
        }
        if (letters > 0) {
            // Runs of one or two letters pass unchecked.
            if (letters >= 3 && !IsSuffixWord(rest.substr(0, letters))) {
                return false;
            }
            rest.remove_prefix(letters);
            continue;
        }
        if (const std::size_t sign = SignLength(rest); sign > 0) {
            rest.remove_prefix(sign);
            continue;
        }
        return false;
    }
    return true;
}

// Words are byte ranges, not copies, so ChordLine can also recover the gaps between them.
std::vector<SheetWord> SplitWords(std::string_view line) {
    constexpr std::string_view Blanks = " \t";
    std::vector<SheetWord> words;
    std::size_t pos = line.find_first_not_of(Blanks);
    while (pos != std::string_view::npos) {
        // The last word has no blank after it; the minimum turns npos into the end of the line.
        const std::size_t end = std::min(line.find_first_of(Blanks, pos), line.size());
        words.push_back({pos, end});
        pos = line.find_first_not_of(Blanks, end);
    }
    return words;
}

std::size_t AdvanceColumn(std::size_t column, std::string_view text) {
    constexpr std::size_t TabWidth = 8;
    for (const char c : text) {
        if (c == '\t') {
            // A tab goes to the next multiple of 8, at least one column on: from 3 to 8, from 8 to
            // 16.
            column = (column / TabWidth + 1) * TabWidth;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return column;
}

std::string_view WithoutParentheses(std::string_view word) {
    // "()" is returned as it is, so a result shorter than the word means there was something
    // inside.
    if (word.size() > 2 && word.front() == '(' && word.back() == ')') {
        return word.substr(1, word.size() - 2);
    }
    return word;
}

// Gives the index of the first word of the chord part: 0, or the word after a label.
std::optional<std::size_t> ChordLineStart(std::string_view line, const std::vector<SheetWord>& words,
                                          Notation reading) {
    const auto chordsFrom = [&](std::size_t first) {
        std::size_t chords = 0;
        std::size_t unreadable = 0;
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string_view word = line.substr(words[i].begin, words[i].end - words[i].begin);
            if (ReadChord(WithoutParentheses(word), reading)) {
                ++chords;
            } else if (LooksLikeChord(word)) {
                ++unreadable;
            } else if (!IsBarSign(word)) {
                // One word that is neither chord-like nor a bar sign makes the line text.
                return false;
            }
        }
        // Readable chords must outnumber the unreadable ones: two against one pass, one against
        // one does not, and bar signs alone give 0 > 0, which fails.
        return chords > unreadable;
    };
    if (words.empty()) {
        return std::nullopt;
    }
    if (chordsFrom(0)) {
        return 0;
    }
    // The label may have several words. Only the first word ending in a colon is tried, and
    // something must follow it.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (line[words[i].end - 1] == ':') {
            if (chordsFrom(i + 1)) {
                return i + 1;
            }
            break;
        }
    }
    return std::nullopt;
}

bool IsDirective(std::string_view line) {
    const std::size_t begin = line.find_first_not_of(" \t");
    const std::size_t end = line.find_last_not_of(" \t");
    // In a blank line both positions are npos, so the first test has to come before the indexing.
    return begin != std::string_view::npos && end > begin && line[begin] == '{' && line[end] == '}';
}

std::string DirectiveName(std::string_view line) {
    // Anything but a directive gives an empty name, which lets EndsTab ask about any line.
    if (!IsDirective(line)) {
        return {};
    }
    const std::size_t open = line.find('{');
    std::string_view name = line.substr(open + 1, line.find_last_of('}') - open - 1);
    // Without a colon find returns npos and the whole inside is the name.
    name = name.substr(0, name.find(':'));
    const std::size_t begin = name.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    name = name.substr(begin, name.find_last_not_of(" \t") - begin + 1);
    std::string lower(name);
    // Only ASCII letters are lowered, so "{Title: …}" matches "title" and the bytes of other UTF-8
    // characters stay untouched.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace ladovik::music
