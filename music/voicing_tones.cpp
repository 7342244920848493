// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The suffix is read by the same words as the chord reader takes; here each
// word says which notes it adds, alters or takes away.

#include "voicing_tones.h"

#include "suffix_words.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ladovik::music {
namespace {

using namespace std::string_view_literals;

// Semitones above the root.
constexpr int Second = 2;
constexpr int MinorThird = 3;
constexpr int MajorThird = 4;
constexpr int Fourth = 5;
constexpr int FlatFifth = 6;
constexpr int Fifth = 7;
constexpr int SharpFifth = 8;
constexpr int Sixth = 9;
constexpr int DimSeventh = 9;
constexpr int MinorSeventh = 10;
constexpr int MajorSeventh = 11;
constexpr int None = -1;

// +1 for a sharp or "+", -1 for a flat or "-", and the bytes it took.
std::pair<int, std::size_t> TakeAlteration(std::string_view rest) {
    if (rest.starts_with('#') || rest.starts_with('+')) {
        return {1, 1};
    }
    if (rest.starts_with('b') || rest.starts_with('-')) {
        return {-1, 1};
    }
    if (rest.starts_with("\u266F"sv)) {
        return {1, 3};
    }
    if (rest.starts_with("\u266D"sv)) {
        return {-1, 3};
    }
    return {0, 0};
}

// A degree as semitones above the root, an octave folded away: 9 is 2, 13 is 9.
int DegreeSemitones(int degree) {
    switch (degree) {
    case 2:
    case 9:
        return Second;
    case 4:
    case 11:
        return Fourth;
    case 5:
        return Fifth;
    case 6:
    case 13:
        return Sixth;
    default: // 7
        return MinorSeventh;
    }
}

struct Reading {
    int third = MajorThird; // or MinorThird, Second, Fourth (sus), None
    int fifth = Fifth;      // or FlatFifth, SharpFifth, None
    int seventh = None;     // or DimSeventh, MinorSeventh, MajorSeventh
    bool sixth = false;
    bool majorPending = false; // "maj" waits for its 7, 9, 11 or 13
    bool delta = false;        // "Δ" alone is a major seventh
    bool diminished = false;   // "dim7" is the diminished seventh
    bool inBrackets = false;
    bool eleventh = false;     // an eleventh chord, whose third was left out for it
    std::vector<int> added;    // named notes beyond the triad and the seventh
    std::vector<int> optional; // notes an extended chord implies but may leave out
};

void SetSeventh(Reading& reading) {
    if (reading.seventh != None) {
        return;
    }
    reading.seventh = reading.majorPending ? MajorSeventh : reading.diminished ? DimSeventh : MinorSeventh;
    reading.majorPending = false;
}

// 7, 9, 11 and 13 build a chord up to them, unless a seventh is there already
// or the degree is in brackets: then the degree alone is added ("C7(9)").
void Extend(Reading& reading, int degree) {
    if (degree == 7) {
        SetSeventh(reading);
        return;
    }
    if (reading.seventh != None || reading.inBrackets) {
        reading.added.push_back(DegreeSemitones(degree));
        return;
    }
    SetSeventh(reading);
    reading.added.push_back(DegreeSemitones(degree));
    if (degree == 11) {
        reading.optional.push_back(Second);
        // A major third and the eleventh a semitone above it clash: players leave the third out.
        if (reading.third == MajorThird) {
            reading.third = None;
            reading.eleventh = true;
            reading.optional.push_back(Fifth);
        }
    } else if (degree == 13) {
        reading.optional.push_back(Second);
        if (reading.third == MinorThird) {
            reading.optional.push_back(Fourth);
        }
    }
}

// A degree with a sign after it, as Russian songbooks write them: "5-" and
// "5+" the fifth lowered or raised, "7+" a seventh chord with a raised fifth,
// "9+" or "9-" the ninth altered.
void AddSignedDegree(Reading& reading, int degree, int sign) {
    if (degree == 5) {
        reading.fifth = Fifth + sign;
        return;
    }
    SetSeventh(reading);
    if (degree == 7) {
        reading.fifth = SharpFifth;
    } else {
        reading.added.push_back(DegreeSemitones(degree) + sign);
    }
}

bool ReadWord(Reading& reading, std::string_view& rest, bool atStart) {
    if (TakeAny(rest, {"\u0394"sv})) {
        reading.majorPending = true;
        reading.delta = true;
        return true;
    }
    if (TakeMajorWord(rest)) {
        reading.majorPending = true;
        return true;
    }
    if (TakeAny(rest, {"min"sv, "mi"sv, "m"sv})) {
        if (atStart) {
            reading.third = MinorThird;
        }
        return true;
    }
    if (atStart && TakeAny(rest, {"-"sv})) {
        reading.third = MinorThird;
        return true;
    }
    if (atStart && TakeAny(rest, {"+"sv})) {
        reading.fifth = SharpFifth;
        return true;
    }
    // "0" is the Soviet songbook's diminished.
    if (TakeAny(rest, {"dim"sv, "\u00B0"sv}) || (atStart && TakeAny(rest, {"0"sv}))) {
        reading.third = MinorThird;
        reading.fifth = FlatFifth;
        reading.diminished = true;
        return true;
    }
    if (TakeAny(rest, {"\u00F8"sv})) {
        reading.third = MinorThird;
        reading.fifth = FlatFifth;
        reading.seventh = MinorSeventh;
        return true;
    }
    if (TakeAny(rest, {"aug"sv})) {
        reading.fifth = SharpFifth;
        return true;
    }
    if (TakeAny(rest, {"alt"sv})) {
        // The altered dominant as a guitarist holds it: a sharp ninth and a sharp fifth.
        SetSeventh(reading);
        reading.fifth = SharpFifth;
        reading.added.push_back(MinorThird);
        return true;
    }
    if (TakeAny(rest, {"sus"sv})) {
        const auto degree = TakeDegree(rest);
        reading.third = degree && (*degree == 2 || *degree == 9) ? Second : Fourth;
        if (degree && (*degree == 7 || *degree == 13)) {
            Extend(reading, *degree);
        }
        return true;
    }
    if (TakeAny(rest, {"add"sv})) {
        const auto degree = TakeDegree(rest);
        if (!degree) {
            return false;
        }
        if (*degree == 69) {
            reading.added.push_back(Sixth);
            reading.added.push_back(Second);
        } else {
            reading.added.push_back(DegreeSemitones(*degree));
        }
        return true;
    }
    if (TakeAny(rest, {"omit"sv, "no"sv})) {
        if (TakeAny(rest, {"3"sv})) {
            reading.third = None;
        } else if (TakeAny(rest, {"5"sv})) {
            reading.fifth = None;
        } else {
            return false;
        }
        return true;
    }
    if (TakeAny(rest, {"("sv})) {
        reading.inBrackets = true;
        return true;
    }
    if (TakeAny(rest, {")"sv})) {
        reading.inBrackets = false;
        return true;
    }
    if (TakeAny(rest, {","sv})) {
        return true;
    }
    if (TakeAny(rest, {"/"sv, "|"sv})) { // 6/9, 7/9: the degree is added; 7/5-, 7|5-: altered
        const auto degree = TakeDegree(rest);
        if (!degree) {
            return false;
        }
        if (const int sign = TakeSignAfter(rest); sign != 0) {
            AddSignedDegree(reading, *degree, sign);
        } else {
            reading.added.push_back(DegreeSemitones(*degree));
        }
        return true;
    }
    const auto [step, size] = TakeAlteration(rest);
    if (size != 0) {
        rest.remove_prefix(size);
        const auto degree = TakeDegree(rest);
        if (!degree || *degree == 2 || *degree == 4 || *degree == 6 || *degree == 7 || *degree == 69) {
            return false;
        }
        if (*degree == 5) {
            reading.fifth = Fifth + step;
        } else {
            reading.added.push_back(DegreeSemitones(*degree) + step);
        }
        return true;
    }
    const auto degree = TakeDegree(rest);
    if (!degree) {
        return false;
    }
    if (const int sign = TakeSignAfter(rest); sign != 0) {
        AddSignedDegree(reading, *degree, sign);
        return true;
    }
    switch (*degree) {
    case 2:
    case 4:
        if (atStart) { // C2 and C4 are sus chords
            reading.third = *degree == 2 ? Second : Fourth;
        } else {
            reading.added.push_back(DegreeSemitones(*degree));
        }
        break;
    case 5:
        if (atStart) { // the power chord
            reading.third = None;
        }
        break;
    case 6:
        reading.sixth = true;
        break;
    case 69:
        reading.sixth = true;
        reading.added.push_back(Second);
        break;
    default:
        Extend(reading, *degree);
        break;
    }
    return true;
}

void AddNote(std::vector<int>& notes, int note) {
    note = MovePitch(note, 0);
    if (std::ranges::find(notes, note) == notes.end()) {
        notes.push_back(note);
    }
}

} // namespace

std::optional<ChordTones> ReadChordTones(const ChordSymbol& chord) {
    Reading reading;
    std::string_view rest = chord.suffix;
    bool first = true;
    while (!rest.empty()) {
        const bool atStart = first;
        first = false;
        if (!ReadWord(reading, rest, atStart)) {
            return std::nullopt;
        }
    }
    if (reading.delta && reading.seventh == None) {
        reading.seventh = MajorSeventh;
    }

    ChordTones tones;
    tones.root = MovePitch(chord.root, 0);
    std::vector<int> essential{0};
    if (reading.third != None) {
        AddNote(essential, reading.third);
    }
    // The fifth may go only where a third and more notes than the triad's
    // make the chord: a triad without it is two notes, a sus chord or a
    // power chord without it has nothing left to name it.
    const bool third = reading.third == MajorThird || reading.third == MinorThird || reading.eleventh;
    const bool more = reading.seventh != None || reading.sixth || !reading.added.empty();
    if (reading.fifth != None && (reading.fifth != Fifth || !third || !more)) {
        AddNote(essential, reading.fifth);
    }
    if (reading.seventh != None) {
        AddNote(essential, reading.seventh);
    }
    if (reading.sixth) {
        AddNote(essential, Sixth);
    }
    for (const int note : reading.added) {
        AddNote(essential, note);
    }
    if (chord.bass) {
        tones.bass = MovePitch(*chord.bass, 0);
        AddNote(essential, *chord.bass - chord.root);
    }
    std::vector<int> all = essential;
    if (reading.fifth == Fifth) {
        AddNote(all, Fifth);
    }
    for (const int note : reading.optional) {
        AddNote(all, note);
    }
    std::ranges::sort(essential);
    std::ranges::sort(all);
    tones.tones = std::move(all);
    tones.essential = std::move(essential);
    return tones;
}

} // namespace ladovik::music
