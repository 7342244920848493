// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_symbol.h"

#include "pitch.h"
#include "suffix_words.h"

#include <array>
#include <cstddef>

namespace ladovik::music {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view Sharp = "\u266F";
constexpr std::string_view Flat = "\u266D";

// The natural notes' pitch classes, A to H; B is German's B flat until the notation says otherwise.
constexpr std::array<int, 8> LetterPitch = {9, 10, 0, 2, 4, 5, 7, 11};

constexpr std::array<std::string_view, PitchClassCount> EnglishSharps = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                         "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<std::string_view, PitchClassCount> EnglishFlats = {"C",  "Db", "D",  "Eb", "E",  "F",
                                                                        "Gb", "G",  "Ab", "A",  "Bb", "B"};
constexpr std::array<std::string_view, PitchClassCount> GermanSharps = {"C",  "C#", "D",  "D#", "E", "F",
                                                                        "F#", "G",  "G#", "A",  "B", "H"};
constexpr std::array<std::string_view, PitchClassCount> GermanFlats = {"C",  "Db", "D",  "Eb", "E", "F",
                                                                       "Gb", "G",  "Ab", "A",  "B", "H"};

// +1 for a sharp, -1 for a flat, and how many bytes it took; 0 and 0 when there is none.
std::pair<int, std::size_t> ReadAccidental(std::string_view text) {
    if (text.starts_with('#')) {
        return {1, 1};
    }
    if (text.starts_with('b')) {
        return {-1, 1};
    }
    if (text.starts_with(Sharp)) {
        return {1, Sharp.size()};
    }
    if (text.starts_with(Flat)) {
        return {-1, Flat.size()};
    }
    return {0, 0};
}

struct Root {
    int pitch = 0;
    std::size_t length = 0; // bytes of letter and accidental
    bool accidental = false;
};

std::optional<Root> ReadRoot(std::string_view text, Notation notation) {
    if (text.empty() || text[0] < 'A' || text[0] > 'H') {
        return std::nullopt;
    }
    const char letter = text[0];
    int pitch = LetterPitch[static_cast<std::size_t>(letter - 'A')];
    if (letter == 'B' && notation == Notation::English) {
        pitch = 11;
    }
    const auto [step, size] = ReadAccidental(text.substr(1));
    if (letter == 'B' && notation == Notation::German && step != 0) {
        // "Bb" is B flat, the same note as B; "B#" has no one meaning.
        if (step > 0) {
            return std::nullopt;
        }
        return Root{pitch, 1 + size, true};
    }
    return Root{MovePitch(pitch, step), 1 + size, step != 0};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the suffix says about the triad, once every part of it is known.
struct SuffixReading {
    bool minor = false;
    bool other = false;
};

// A "+" or "-" written after a degree raises or lowers it ("5-", "9+", and "7+" for an augmented
// seventh chord), as Russian songbooks write them; false when the sign cannot go there.
bool SignAfterFits(std::string_view& rest, int degree, SuffixReading& reading) {
    const int sign = TakeSignAfter(rest);
    if (sign == 0) {
        return true;
    }
    if (degree == 5 || (degree == 7 && sign > 0)) {
        reading.other = true;
        return true;
    }
    return degree == 9 || degree == 11 || degree == 13;
}

std::optional<SuffixReading> ReadSuffix(std::string_view rest) {
    SuffixReading reading;
    bool first = true;
    while (!rest.empty()) {
        const bool atStart = first;
        first = false;
        // Longer words first, so "maj" is not read as "m" and "aj".
        if (TakeMajorWord(rest) || TakeAny(rest, {"\u0394"sv})) {
            continue;
        }
        if (TakeAny(rest, {"min"sv, "mi"sv, "m"sv})) {
            reading.minor = reading.minor || atStart;
            continue;
        }
        if (atStart && TakeAny(rest, {"-"sv})) {
            reading.minor = true;
            continue;
        }
        if (atStart && TakeAny(rest, {"+"sv, "0"sv})) { // "0" is the Soviet songbook's diminished
            reading.other = true;
            continue;
        }
        if (TakeAny(rest, {"dim"sv, "aug"sv, "alt"sv, "\u00B0"sv, "\u00F8"sv})) {
            reading.other = true;
            continue;
        }
        if (TakeAny(rest, {"sus"sv})) {
            reading.other = true;
            (void)TakeDegree(rest); // sus, sus2, sus4, sus9
            continue;
        }
        if (TakeAny(rest, {"add"sv})) {
            if (!TakeDegree(rest)) {
                return std::nullopt;
            }
            continue;
        }
        if (TakeAny(rest, {"omit"sv, "no"sv})) {
            // The third or the fifth left out: no3 leaves no triad to speak of.
            if (TakeAny(rest, {"3"sv})) {
                reading.other = true;
            } else if (!TakeAny(rest, {"5"sv})) {
                return std::nullopt;
            }
            continue;
        }
        if (TakeAny(rest, {"("sv, ")"sv, ","sv})) {
            continue;
        }
        if (TakeAny(rest, {"/"sv, "|"sv})) { // 6/9, 7/5-, 7|5-
            const auto degree = TakeDegree(rest);
            if (!degree || !SignAfterFits(rest, *degree, reading)) {
                return std::nullopt;
            }
            continue;
        }
        // An altered degree: b5, #9, +5, -5, ♭13.
        auto [step, size] = ReadAccidental(rest);
        if (size == 0 && (rest.starts_with('+') || rest.starts_with('-'))) {
            size = 1;
        }
        if (size != 0) {
            rest.remove_prefix(size);
            const auto degree = TakeDegree(rest);
            if (!degree || *degree == 2 || *degree == 4 || *degree == 6 || *degree == 7 || *degree == 69) {
                return std::nullopt;
            }
            reading.other = reading.other || *degree == 5;
            continue;
        }
        const auto degree = TakeDegree(rest);
        if (!degree || !SignAfterFits(rest, *degree, reading)) {
            return std::nullopt;
        }
        // C5 has no third, C2 and C4 stand for sus2 and sus4.
        reading.other = reading.other || (atStart && (*degree == 2 || *degree == 4 || *degree == 5));
    }
    return reading;
}

std::optional<ChordSymbol> ReadWithBass(int root, std::string_view suffix, std::optional<int> bass) {
    const auto reading = ReadSuffix(suffix);
    if (!reading) {
        return std::nullopt;
    }
    ChordSymbol chord;
    chord.root = root;
    chord.suffix = std::string(suffix);
    chord.quality = reading->other ? Quality::Other : reading->minor ? Quality::Minor : Quality::Major;
    chord.bass = bass;
    return chord;
}

// A note's name; `flatInKey` is what Accidentals::Auto takes.
std::string SpeltNote(int pitchClass, Spelling spelling, bool flatInKey) {
    const bool flats =
        spelling.accidentals == Accidentals::Flat || (spelling.accidentals == Accidentals::Auto && flatInKey);
    const auto& names = spelling.notation == Notation::German ? (flats ? GermanFlats : GermanSharps)
                                                              : (flats ? EnglishFlats : EnglishSharps);
    return std::string(names[static_cast<std::size_t>(MovePitch(pitchClass, 0))]);
}

bool IsBlackKey(int pitchClass) {
    const int pitch = MovePitch(pitchClass, 0);
    return pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
}

// A diminished or half-diminished chord (dim, °, ø, 0, m7b5, m-5), which leads up to the next degree.
bool IsDiminished(const ChordSymbol& chord) {
    if (chord.quality != Quality::Other) {
        return false;
    }
    const std::string_view suffix = chord.suffix;
    return suffix.starts_with("dim") || suffix.starts_with("\u00B0") || suffix.starts_with("\u00F8") ||
           suffix.starts_with('0') || (suffix.starts_with('m') && !suffix.starts_with("ma"));
}

} // namespace

std::optional<int> ReadNote(std::string_view text, Notation notation) {
    const auto root = ReadRoot(text, notation);
    if (!root || root->length != text.size()) {
        return std::nullopt;
    }
    return root->pitch;
}

std::optional<ChordSymbol> ReadChord(std::string_view text, Notation notation) {
    const auto root = ReadRoot(text, notation);
    if (!root) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(root->length);
    std::string_view suffix = rest;
    std::optional<int> bass;
    // The bass is what follows the first "/" that is not part of 6/9.
    for (std::size_t slash = rest.find('/'); slash != std::string_view::npos;
         slash = rest.find('/', slash + 1)) {
        if (slash + 1 < rest.size() && IsDigit(rest[slash + 1])) {
            continue;
        }
        bass = ReadNote(rest.substr(slash + 1), notation);
        if (!bass) {
            return std::nullopt;
        }
        suffix = rest.substr(0, slash);
        break;
    }
    // The program's own minor sharps, Cm# Dm# Fm# Gm#: "Cm#" is C sharp minor. The other letters have no
    // such chord there (A sharp is its B), so "Hm#" stays unread.
    const bool programSharp = std::string_view("CDFG").find(text[0]) != std::string_view::npos;
    if (programSharp && !root->accidental && (suffix == "m#" || suffix == "m\u266F")) {
        return ReadWithBass(MovePitch(root->pitch, 1), "m", bass);
    }
    return ReadWithBass(root->pitch, suffix, bass);
}

ChordSymbol Transposed(ChordSymbol chord, int semitones) {
    chord.root = MovePitch(chord.root, semitones);
    if (chord.bass) {
        chord.bass = MovePitch(*chord.bass, semitones);
    }
    return chord;
}

std::string NoteName(int pitchClass, Spelling spelling, Key key) {
    return SpeltNote(pitchClass, spelling, FlatInKey(key, pitchClass));
}

std::string WriteChord(const ChordSymbol& chord, Spelling spelling, std::optional<Key> key) {
    const Key context = key.value_or(Key{chord.root, chord.quality == Quality::Minor});
    const bool rootFlat = FlatInKey(context, chord.root, IsDiminished(chord));
    std::string text = SpeltNote(chord.root, spelling, rootFlat);
    // An altered degree right after the root would be read as the root's own
    // sign (B-flat with #5 in German is not "B#5"), so it goes in brackets.
    if (ReadAccidental(chord.suffix).second != 0) {
        text += '(' + chord.suffix + ')';
    } else {
        text += chord.suffix;
    }
    if (chord.bass) {
        text += '/';
        // The chord's own third or fifth goes the way its root went (D7/F#, Ab/C, Fm/Ab);
        // another bass is a degree of the key of its own (C/Bb in C major).
        const int interval = MovePitch(*chord.bass, -chord.root);
        bool bassFlat = FlatInKey(context, *chord.bass);
        if (interval == 3 || interval == 4 || interval == 7) {
            bassFlat = IsBlackKey(chord.root)
                           ? rootFlat
                           : WrittenWithFlats({chord.root, chord.quality == Quality::Minor});
        }
        text += SpeltNote(*chord.bass, spelling, bassFlat);
    }
    return text;
}

std::optional<Key> ReadKey(std::string_view text, Notation notation) {
    const auto chord = ReadChord(text, notation);
    if (!chord || chord->bass) {
        return std::nullopt;
    }
    if (chord->suffix.empty()) {
        return Key{chord->root, false};
    }
    if (chord->suffix == "m" || chord->suffix == "min") {
        return Key{chord->root, true};
    }
    return std::nullopt;
}

std::string KeyName(Key key, Spelling spelling) {
    std::string name = NoteName(key.tonic, spelling, key);
    if (key.minor) {
        name += 'm';
    }
    return name;
}

std::string ProgramTriadName(int root, bool minor) {
    return std::string(ChordName({NoteOfPitch(root), minor}));
}

} // namespace ladovik::music
