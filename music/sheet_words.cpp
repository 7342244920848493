// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace ladovik::music {
namespace {

using namespace std::string_view_literals;

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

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
    if (std::string_view("0123456789#+-()/,").find(text[0]) != std::string_view::npos) {
        return 1;
    }
    for (const std::string_view sign : {"\u266F"sv, "\u266D"sv, "\u00B0"sv, "\u00F8"sv, "\u0394"sv}) {
        if (text.starts_with(sign)) {
            return sign.size();
        }
    }
    return 0;
}

} // namespace

bool IsBarSign(std::string_view word) {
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

bool LooksLikeChord(std::string_view word) {
    if (word.empty() || !IsAsciiLetter(word[0])) {
        return false;
    }
    std::string_view rest = word;
    while (!rest.empty()) {
        std::size_t letters = 0;
        while (letters < rest.size() && IsAsciiLetter(rest[letters])) {
            ++letters;
        }
        if (letters > 0) {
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

std::vector<SheetWord> SplitWords(std::string_view line) {
    constexpr std::string_view Blanks = " \t";
    std::vector<SheetWord> words;
    std::size_t pos = line.find_first_not_of(Blanks);
    while (pos != std::string_view::npos) {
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
            column = (column / TabWidth + 1) * TabWidth;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return column;
}

std::string_view WithoutParentheses(std::string_view word) {
    if (word.size() > 2 && word.front() == '(' && word.back() == ')') {
        return word.substr(1, word.size() - 2);
    }
    return word;
}

namespace {

// A letter of a word: Latin, or one of the letters UTF-8 writes with a lead byte from À to Cyrillic.
// Arrows, dashes and other signs are no letters.
bool IsLetterByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsAsciiLetter(c) || (byte >= 0xC3 && byte <= 0xD4);
}

bool HasLetter(std::string_view word) {
    return std::any_of(word.begin(), word.end(), IsLetterByte);
}

bool IsRepeatWord(std::string_view word) {
    return word == "раз" || word == "раза"; // "раз", "раза"
}

// Cyrillic letters a Russian layout types for the Latin ones of chord names, and the "м" of minor.
constexpr std::array<std::pair<std::string_view, char>, 6> LookAlikes{{
    {"А"sv, 'A'},
    {"В"sv, 'B'},
    {"С"sv, 'C'},
    {"Е"sv, 'E'},
    {"Н"sv, 'H'},
    {"м"sv, 'm'},
}};

// The word with its look-alikes made Latin; empty when it has none.
std::string WithoutLookAlikes(std::string_view word) {
    std::string latin;
    bool changed = false;
    while (!word.empty()) {
        const auto found = std::find_if(LookAlikes.begin(), LookAlikes.end(),
                                        [&](const auto& pair) { return word.starts_with(pair.first); });
        if (found != LookAlikes.end()) {
            latin += found->second;
            word.remove_prefix(found->first.size());
            changed = true;
        } else {
            latin += word.front();
            word.remove_prefix(1);
        }
    }
    return changed ? latin : std::string();
}

// A fret mark after a chord, "(III)" in "G(III)": where it begins, or npos.
std::size_t FretMark(std::string_view word) {
    const std::size_t open = word.rfind('(');
    if (open == std::string_view::npos || open == 0) {
        return std::string_view::npos;
    }
    const std::string_view mark = word.substr(open + 1);
    const std::size_t roman = mark.find_first_not_of("IVX");
    return roman > 0 && roman != std::string_view::npos && mark[roman] == ')' ? open : std::string_view::npos;
}

enum class Kind { Chord, Sign, Unreadable, Lyric };

struct WordReading {
    Kind kind = Kind::Lyric;
    std::vector<LineChord> chords;
    std::string unknown;
    bool plain = false; // one chord, maybe in parentheses, and nothing else
};

WordReading ReadWord(std::string_view line, SheetWord bounds, Notation reading) {
    const std::string_view word = line.substr(bounds.begin, bounds.end - bounds.begin);
    WordReading result;
    const auto chordAt = [&](std::size_t begin, std::size_t end, std::string read, bool cyrillic) {
        result.kind = Kind::Chord;
        result.chords.push_back({bounds.begin + begin, bounds.begin + end, std::move(read), cyrillic});
    };
    if (const std::string_view inner = WithoutParentheses(word); ReadChord(inner, reading)) {
        chordAt(static_cast<std::size_t>(inner.data() - word.data()),
                static_cast<std::size_t>(inner.data() - word.data()) + inner.size(), std::string(inner),
                false);
        result.plain = true;
        return result;
    }
    if (IsBarSign(word)) {
        result.kind = Kind::Sign;
        return result;
    }
    // Bars, brackets and marks glued to the chord stay as they are written; so does a fret mark.
    std::string_view core = word.substr(0, std::min(FretMark(word), word.size()));
    const std::size_t lead = std::min(core.find_first_not_of("|:<>([*"), core.size());
    core.remove_prefix(lead);
    const std::size_t trail = core.find_last_not_of("|:>)]*,.;!");
    core = core.substr(0, trail == std::string_view::npos ? 0 : trail + 1);
    if (core.empty() || IsBarSign(core) || IsRepeatWord(core) || !HasLetter(core)) {
        result.kind = Kind::Sign;
        return result;
    }
    if (ReadChord(core, reading)) {
        chordAt(lead, lead + core.size(), std::string(core), false);
        return result;
    }
    // Chords joined by "-" or ",": "Hm-Cm", "Dm,Am,H7".
    if (core.find_first_of("-,") != std::string_view::npos) {
        std::vector<std::pair<std::size_t, std::size_t>> parts;
        bool allChords = true;
        for (std::size_t at = 0; at <= core.size() && allChords;) {
            const std::size_t end = std::min(core.find_first_of("-,", at), core.size());
            if (end > at) {
                allChords = ReadChord(core.substr(at, end - at), reading).has_value();
                parts.emplace_back(at, end);
            }
            at = end + 1;
        }
        if (allChords && parts.size() > 1) {
            for (const auto& [begin, end] : parts) {
                chordAt(lead + begin, lead + end, std::string(core.substr(begin, end - begin)), false);
            }
            return result;
        }
    }
    if (const std::string latin = WithoutLookAlikes(core); !latin.empty() && ReadChord(latin, reading)) {
        chordAt(lead, lead + core.size(), latin, true);
        return result;
    }
    // Meant as a chord: a capital, then only what chord names are made of, a digit or sign among it.
    const bool letters = std::all_of(core.begin(), core.end(), IsAsciiLetter);
    if (core[0] >= 'A' && core[0] <= 'Z' && !letters && LooksLikeChord(core)) {
        result.kind = Kind::Unreadable;
        result.unknown = core;
    }
    return result;
}

bool IsChordPart(Kind kind) {
    return kind == Kind::Chord || kind == Kind::Sign;
}

// A gap lyrics are set apart by: three columns or a tab.
bool WideGap(std::string_view gap) {
    return gap.size() >= 3 || gap.find('\t') != std::string_view::npos;
}

} // namespace

std::optional<ChordLineReading> ReadChordLine(std::string_view line, Notation reading) {
    const std::vector<SheetWord> words = SplitWords(line);
    std::vector<WordReading> read;
    read.reserve(words.size());
    for (const SheetWord& word : words) {
        read.push_back(ReadWord(line, word, reading));
    }
    const auto gapBefore = [&](std::size_t i) {
        return line.substr(words[i - 1].end, words[i].begin - words[i - 1].end);
    };
    // The chords of words [first, last), when each of them is a chord or a sign.
    const auto collect = [&](std::size_t first, std::size_t last, bool unreadableToo) {
        std::optional<ChordLineReading> result(std::in_place);
        std::size_t latin = 0;
        result->onlyChords = first == 0;
        for (std::size_t i = first; i < last; ++i) {
            const Kind kind = read[i].kind;
            if (kind == Kind::Lyric || (kind == Kind::Unreadable && !unreadableToo)) {
                return std::optional<ChordLineReading>();
            }
            result->onlyChords = result->onlyChords && read[i].plain;
            if (kind == Kind::Unreadable) {
                result->unknown.push_back(read[i].unknown);
            }
            for (const LineChord& chord : read[i].chords) {
                latin += chord.cyrillic ? 0 : 1;
                result->chords.push_back(chord);
            }
        }
        // Look-alikes alone make no chord line of one word: "А" or "В" may well be lyrics.
        if (result->chords.empty() || (latin == 0 && result->chords.size() < 2)) {
            return std::optional<ChordLineReading>();
        }
        result->keepFrom = words[last - 1].end;
        return result;
    };
    if (words.empty()) {
        return std::nullopt;
    }
    if (auto all = collect(0, words.size(), true)) {
        return all;
    }
    // After a label: "Проигрыш:", "вст.:", "Припев :".
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (line[words[i].end - 1] == ':' && read[i].kind != Kind::Chord &&
            (i > 0 || read[i].kind == Kind::Lyric)) {
            if (auto afterLabel = collect(i + 1, words.size(), true)) {
                return afterLabel;
            }
            break;
        }
    }
    // Chords, then the words they go with after a wide gap.
    std::size_t lead = 0;
    while (lead < words.size() && IsChordPart(read[lead].kind)) {
        ++lead;
    }
    if (lead > 0 && lead < words.size() && WideGap(gapBefore(lead))) {
        if (auto first = collect(0, lead, false);
            first && std::none_of(first->chords.begin(), first->chords.end(),
                                  [](const LineChord& c) { return c.cyrillic; })) {
            first->keepFrom = words[lead].begin;
            first->onlyChords = false;
            return first;
        }
    }
    // Chords at the end of a line of words.
    std::size_t tail = words.size();
    while (tail > 0 && IsChordPart(read[tail - 1].kind)) {
        --tail;
    }
    if (tail == 0 || tail == words.size()) {
        return std::nullopt;
    }
    auto last = collect(tail, words.size(), false);
    if (!last || std::any_of(last->chords.begin(), last->chords.end(),
                             [](const LineChord& c) { return c.cyrillic; })) {
        return std::nullopt;
    }
    last->onlyChords = false;
    const std::string_view before =
        line.substr(words[tail - 1].begin, words[tail - 1].end - words[tail - 1].begin);
    const bool bracketed = line[words[tail].begin] == '<' && line[words.back().end - 1] == '>';
    const bool setApart = WideGap(gapBefore(tail)) ||
                          std::string_view(",.;!?").find(before.back()) != std::string_view::npos ||
                          before.ends_with("…") || before.ends_with("—");
    if (bracketed || last->chords.size() >= 2 || setApart) {
        return last;
    }
    return std::nullopt;
}

bool IsDirective(std::string_view line) {
    const std::size_t begin = line.find_first_not_of(" \t");
    const std::size_t end = line.find_last_not_of(" \t");
    return begin != std::string_view::npos && end > begin && line[begin] == '{' && line[end] == '}';
}

std::string DirectiveName(std::string_view line) {
    if (!IsDirective(line)) {
        return {};
    }
    const std::size_t open = line.find('{');
    std::string_view name = line.substr(open + 1, line.find_last_of('}') - open - 1);
    name = name.substr(0, name.find(':'));
    const std::size_t begin = name.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    name = name.substr(begin, name.find_last_not_of(" \t") - begin + 1);
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace ladovik::music
