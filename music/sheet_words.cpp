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

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The signs among chords besides bars of "|" and ":", and the sign of a repeat's "x2" or "2x".
constexpr std::array<std::string_view, 12> Signs = {"-"sv,    "\u2013"sv, "\u2014"sv, "/"sv,
                                                    "."sv,    ".."sv,     "..."sv,    "%"sv,
                                                    "N.C."sv, "N.C"sv,    "NC"sv,     "(N.C.)"sv};
constexpr std::array<std::string_view, 5> Times = {"x"sv, "X"sv, "\u00D7"sv, "\u0445"sv, "\u0425"sv};

// By hand, as the loops below: find_first_not_of asks memchr once for every byte.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsRepeat(std::string_view word) {
    if (word.size() >= 2 && word.front() == '(' && word.back() == ')') {
        word = word.substr(1, word.size() - 2);
    }
    const auto digits =
        static_cast<std::size_t>(std::find_if_not(word.begin(), word.end(), IsDigit) - word.begin());
    if (digits > 0) {
        return std::find(Times.begin(), Times.end(), word.substr(digits)) != Times.end();
    }
    // No sign begins another, so one at most stands first.
    const auto times = std::find_if(Times.begin(), Times.end(),
                                    [&](std::string_view sign) { return word.starts_with(sign); });
    return times != Times.end() && IsDigits(word.substr(times->size()));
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

// Whether the word begins as a sign can: most words are let go at their first letter.
constexpr bool MayBeSign(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    switch (static_cast<unsigned char>(word[0])) {
    case 0xC3:
        return word.starts_with("\u00D7"sv);
    case 0xD0:
        return word.starts_with("\u0425"sv);
    case 0xD1:
        return word.starts_with("\u0445"sv);
    case 0xE2:
        return word.starts_with("\u2013"sv) || word.starts_with("\u2014"sv);
    default:
        return "|:(0123456789-/.%NxX"sv.find(word[0]) != std::string_view::npos;
    }
}
static_assert(std::all_of(Signs.begin(), Signs.end(), MayBeSign) &&
                  std::all_of(Times.begin(), Times.end(), MayBeSign),
              "a sign the first letters above let go");

} // namespace

bool IsBarSign(std::string_view word) {
    if (!MayBeSign(word)) {
        return false;
    }
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c == '|' || c == ':'; })) {
        return true;
    }
    return std::find(Signs.begin(), Signs.end(), word) != Signs.end() || IsRepeat(word);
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
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::vector<SheetWord> words;
    words.reserve((line.size() + 1) / 2); // room for the most a line can have, in one allocation
    const auto begin = line.begin();
    for (auto at = std::find_if_not(begin, line.end(), blank); at != line.end();) {
        const auto end = std::find_if(at, line.end(), blank);
        words.push_back({static_cast<std::size_t>(at - begin), static_cast<std::size_t>(end - begin)});
        at = std::find_if_not(end, line.end(), blank);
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

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// Whether the word, its look-alikes made Latin, could begin with a root: every look-alike is beyond
// ASCII, and a lyric word seldom begins with a capital that is a root or looks like one.
bool MayHaveLookAlikes(std::string_view word) {
    if (std::all_of(word.begin(), word.end(), IsAscii)) {
        return false;
    }
    if (IsAscii(word[0])) {
        return word[0] >= 'A' && word[0] <= 'H';
    }
    return std::any_of(LookAlikes.begin(), LookAlikes.end() - 1,
                       [&](const auto& pair) { return word.starts_with(pair.first); });
}

// The word with its look-alikes made Latin, into `latin`; false when it has none.
bool WithoutLookAlikes(std::string_view word, std::string& latin) {
    latin.clear();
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
    return changed;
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

// Where the next "-" or "," that joins chords ("Hm-Cm", "Dm,Am,H7") stands from `at` on; the size when none.
std::size_t JoinFrom(std::string_view text, std::size_t at) {
    return static_cast<std::size_t>(std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                                                 [](char c) { return c == '-' || c == ','; }) -
                                    text.begin());
}

enum class Kind { Chord, Sign, Unreadable, Lyric };

// One word, read once; its chords are the line's from `firstChord` on.
struct WordReading {
    Kind kind = Kind::Lyric;
    std::size_t firstChord = 0;
    std::size_t chordCount = 0;
    std::string_view unknown;
    bool plain = false; // one chord, maybe in parentheses, and nothing else
};

// The line's words as read, and their chords in order.
struct LineWords {
    std::vector<SheetWord> bounds;
    std::vector<WordReading> read;
    std::vector<LineChord> chords;
    std::string latin; // room for a word with its look-alikes made Latin
};

WordReading ReadWord(std::string_view line, SheetWord bounds, Notation reading, LineWords& words) {
    const std::string_view word = line.substr(bounds.begin, bounds.end - bounds.begin);
    WordReading result;
    result.firstChord = words.chords.size();
    const auto chordAt = [&](std::size_t begin, std::size_t end, std::string_view read, bool cyrillic,
                             ChordSymbol&& symbol) {
        result.kind = Kind::Chord;
        ++result.chordCount;
        if (words.chords.capacity() == 0) {
            words.chords.reserve(words.bounds.size()); // a chord a word, as most chord lines have
        }
        words.chords.push_back(
            {bounds.begin + begin, bounds.begin + end, std::string(read), cyrillic, std::move(symbol)});
    };
    const std::string_view inner = WithoutParentheses(word);
    const auto innerAt = static_cast<std::size_t>(inner.data() - word.data());
    if (auto chord = ReadChord(inner, reading)) {
        chordAt(innerAt, innerAt + inner.size(), inner, false, std::move(*chord));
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
    // What was read above is not read again.
    if (core.empty() || (core.size() != word.size() && IsBarSign(core)) || IsRepeatWord(core) ||
        !HasLetter(core)) {
        result.kind = Kind::Sign;
        return result;
    }
    if (lead != innerAt || core.size() != inner.size()) {
        if (auto chord = ReadChord(core, reading)) {
            chordAt(lead, lead + core.size(), core, false, std::move(*chord));
            return result;
        }
    }
    // Chords joined by "-" or ",": "Hm-Cm", "Dm,Am,H7".
    if (JoinFrom(core, 0) < core.size()) {
        bool allChords = true;
        for (std::size_t at = 0; at <= core.size() && allChords;) {
            const std::size_t end = JoinFrom(core, at);
            if (end > at) {
                const std::string_view part = core.substr(at, end - at);
                auto chord = ReadChord(part, reading);
                allChords = chord.has_value();
                if (chord) {
                    chordAt(lead + at, lead + end, part, false, std::move(*chord));
                }
            }
            at = end + 1;
        }
        if (allChords && result.chordCount > 1) {
            return result;
        }
        words.chords.resize(result.firstChord);
        result.chordCount = 0;
        result.kind = Kind::Lyric;
    }
    if (MayHaveLookAlikes(core) && WithoutLookAlikes(core, words.latin)) {
        if (auto chord = ReadChord(words.latin, reading)) {
            chordAt(lead, lead + core.size(), words.latin, true, std::move(*chord));
            return result;
        }
    }
    // Meant as a chord: a capital, then only what chord names are made of, a digit or sign among it.
    if (core[0] >= 'A' && core[0] <= 'Z' && !std::all_of(core.begin(), core.end(), IsAsciiLetter) &&
        LooksLikeChord(core)) {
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
    LineWords words;
    words.bounds = SplitWords(line);
    if (words.bounds.empty()) {
        return std::nullopt;
    }
    words.read.reserve(words.bounds.size());
    for (const SheetWord& word : words.bounds) {
        words.read.push_back(ReadWord(line, word, reading, words));
    }
    const std::vector<SheetWord>& bounds = words.bounds;
    const std::vector<WordReading>& read = words.read;
    const auto gapBefore = [&](std::size_t i) {
        return line.substr(bounds[i - 1].end, bounds[i].begin - bounds[i - 1].end);
    };
    const auto chordsOf = [&](std::size_t first, std::size_t last) {
        const auto begin = words.chords.begin();
        return std::pair(
            begin + static_cast<std::ptrdiff_t>(read[first].firstChord),
            begin + static_cast<std::ptrdiff_t>(read[last - 1].firstChord + read[last - 1].chordCount));
    };
    const auto anyCyrillic = [&](std::size_t first, std::size_t last) {
        const auto [begin, end] = chordsOf(first, last);
        return std::any_of(begin, end, [](const LineChord& c) { return c.cyrillic; });
    };
    // Whether words [first, last) are the chords of the line: each of them a chord or a sign.
    const auto fits = [&](std::size_t first, std::size_t last, bool unreadableToo) {
        for (std::size_t i = first; i < last; ++i) {
            if (read[i].kind == Kind::Lyric || (read[i].kind == Kind::Unreadable && !unreadableToo)) {
                return false;
            }
        }
        const auto [begin, end] = chordsOf(first, last);
        // Look-alikes alone make no chord line of one word: "А" or "В" may well be lyrics.
        return begin != end && (end - begin >= 2 || !begin->cyrillic);
    };
    // The chords of words [first, last), taken once they fit.
    const auto take = [&](std::size_t first, std::size_t last) {
        ChordLineReading result;
        result.onlyChords = first == 0;
        for (std::size_t i = first; i < last; ++i) {
            result.onlyChords = result.onlyChords && read[i].plain;
            if (read[i].kind == Kind::Unreadable) {
                result.unknown.emplace_back(read[i].unknown);
            }
        }
        const auto [begin, end] = chordsOf(first, last);
        if (begin == words.chords.begin() && end == words.chords.end()) {
            result.chords = std::move(words.chords);
        } else {
            result.chords.assign(std::make_move_iterator(begin), std::make_move_iterator(end));
        }
        result.keepFrom = bounds[last - 1].end;
        return result;
    };
    if (fits(0, bounds.size(), true)) {
        return take(0, bounds.size());
    }
    // After a label: "Проигрыш:", "вст.:", "Припев :".
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        if (line[bounds[i].end - 1] == ':' && read[i].kind != Kind::Chord &&
            (i > 0 || read[i].kind == Kind::Lyric)) {
            if (fits(i + 1, bounds.size(), true)) {
                return take(i + 1, bounds.size());
            }
            break;
        }
    }
    // Chords, then the words they go with after a wide gap.
    std::size_t lead = 0;
    while (lead < bounds.size() && IsChordPart(read[lead].kind)) {
        ++lead;
    }
    if (lead > 0 && lead < bounds.size() && WideGap(gapBefore(lead)) && fits(0, lead, false) &&
        !anyCyrillic(0, lead)) {
        ChordLineReading first = take(0, lead);
        first.keepFrom = bounds[lead].begin;
        first.onlyChords = false;
        return first;
    }
    // Chords at the end of a line of words.
    std::size_t tail = bounds.size();
    while (tail > 0 && IsChordPart(read[tail - 1].kind)) {
        --tail;
    }
    if (tail == 0 || tail == bounds.size() || !fits(tail, bounds.size(), false) ||
        anyCyrillic(tail, bounds.size())) {
        return std::nullopt;
    }
    const std::string_view before =
        line.substr(bounds[tail - 1].begin, bounds[tail - 1].end - bounds[tail - 1].begin);
    const bool bracketed = line[bounds[tail].begin] == '<' && line[bounds.back().end - 1] == '>';
    const bool setApart = WideGap(gapBefore(tail)) ||
                          std::string_view(",.;!?").find(before.back()) != std::string_view::npos ||
                          before.ends_with("…") || before.ends_with("—");
    const auto [begin, end] = chordsOf(tail, bounds.size());
    if (bracketed || end - begin >= 2 || setApart) {
        ChordLineReading last = take(tail, bounds.size());
        last.onlyChords = false;
        return last;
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
