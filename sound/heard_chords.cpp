// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "heard_chords.h"

#include "chord_line_beats.h"

#include "sheet_words.h"

namespace ladovik::sound {

namespace {

// The beats of the chords of one line, from chords.size() - count on.
void SpaceLine(std::vector<HeardChord>& chords, std::size_t count, std::span<const std::size_t> columns,
               Spacing spacing) {
    // With Spacing::Bar the chords keep the BeatsPerBar they were added with.
    if (spacing != Spacing::Line || count == 0) {
        return;
    }
    // columns must hold one entry for each of the last count chords, in the same order.
    const auto beats = SpacedBeats(columns, BeatsPerBar);
    for (std::size_t i = 0; i < count; ++i) {
        chords[chords.size() - count + i].beats = beats[i];
    }
}

} // namespace

// Tries each word as a bar sign, then as one chord, then as a slash line. The first word that is
// none of these ends the reading: chords of earlier words stay, each still a bar long, because
// spacing comes after the loop.
ChordLineReading ReadChordLine(std::string_view line, music::Notation notation, Spacing spacing) {
    ChordLineReading reading;
    std::vector<std::size_t> columns;
    for (const music::SheetWord& word : music::SplitWords(line)) {
        const std::string_view text = line.substr(word.begin, word.end - word.begin);
        const std::size_t column = music::AdvanceColumn(0, line.substr(0, word.begin));
        if (music::IsBarSign(text)) {
            continue;
        }
        const std::string_view name = music::WithoutParentheses(text);
        if (const auto chord = music::ReadChord(name, notation)) {
            // name is a view into text, so the pointer difference is the bytes cut from the front:
            // "(Am)" at byte 4 gives offset 5 and length 2.
            reading.chords.push_back({*chord, BeatsPerBar,
                                      word.begin + static_cast<std::size_t>(name.data() - text.data()),
                                      name.size()});
            columns.push_back(column);
            continue;
        }
        // "Am/Dm/E": each between the slashes a chord, each taking the columns of its own name.
        // ("Am/E" was read above, as a chord over its bass.)
        std::size_t start = 0;
        const std::size_t before = reading.chords.size();
        // "Am/Dm/E" is cut at 0, 3 and 6; after the last name slash is 7, the size, and start
        // becomes 8, which ends the loop. A trailing slash leaves an empty name that ReadChord
        // still gets to judge.
        while (start <= text.size()) {
            const std::size_t slash = std::min(text.find('/', start), text.size());
            const auto chord = music::ReadChord(text.substr(start, slash - start), notation);
            if (!chord) {
                // Names before the bad one were already added, so both lists go back to where the
                // word began and stay the same length.
                reading.chords.resize(before);
                columns.resize(before);
                reading.unknown = std::string(text);
                return reading;
            }
            reading.chords.push_back({*chord, BeatsPerBar, word.begin + start, slash - start});
            columns.push_back(column + start);
            start = slash + 1;
        }
    }
    SpaceLine(reading.chords, reading.chords.size(), columns, spacing);
    return reading;
}

// Collects chords line by line, telling lines apart by the byte they start at, so the spans of one
// line must follow each other in sheet.chords.
std::vector<HeardChord> SheetChords(const music::Sheet& sheet, music::Notation notation, Spacing spacing) {
    std::vector<HeardChord> chords;
    std::vector<std::size_t> columns;
    std::size_t lineStart = 0;
    std::size_t onLine = 0;
    for (const music::ChordSpan& span : sheet.chords) {
        const std::size_t lineBreak = sheet.text.rfind('\n', span.offset);
        const std::size_t start = lineBreak == std::string::npos ? 0 : lineBreak + 1;
        // The finished line is spaced before the new chord is added, because SpaceLine fills in
        // the chords at the end of the list.
        if (start != lineStart) {
            SpaceLine(chords, onLine, columns, spacing);
            columns.clear();
            onLine = 0;
            lineStart = start;
        }
        const auto chord =
            music::ReadChord(std::string_view(sheet.text).substr(span.offset, span.length), notation);
        // A name that cannot be read adds no column either, so the chord before it lasts up to the
        // next one read.
        if (!chord) {
            continue;
        }
        chords.push_back({*chord, BeatsPerBar, span.offset, span.length});
        columns.push_back(
            music::AdvanceColumn(0, std::string_view(sheet.text).substr(start, span.offset - start)));
        ++onLine;
    }
    // No later chord closes the last line, so it is spaced here.
    SpaceLine(chords, onLine, columns, spacing);
    return chords;
}

Shape SoundingShape(const music::Voicing& voicing, const music::Instrument& instrument, int capo) {
    Shape shape = music::SoundingNotes(voicing, instrument);
    for (int& key : shape) {
        key += capo;
    }
    return shape;
}

// The capo is taken off to find the hand's shape and added back to its notes: an A with a capo on
// 2 is fingered as a G, and each key then rises by 2.
Shape ShapeFor(const music::ChordSymbol& chord, const music::Instrument& instrument, int capo) {
    const auto voicing = music::BestVoicing(music::Transposed(chord, -capo), instrument);
    return voicing ? SoundingShape(*voicing, instrument, capo) : Shape{};
}

// A chord without a voicing still gets its entry, an empty one, so indexes here match those of
// chords.
std::vector<TimedShape> Shapes(std::span<const HeardChord> chords, const music::Instrument& instrument,
                               int capo) {
    std::vector<TimedShape> shapes;
    shapes.reserve(chords.size());
    for (const HeardChord& heard : chords) {
        shapes.push_back({ShapeFor(heard.chord, instrument, capo), static_cast<double>(heard.beats)});
    }
    return shapes;
}

} // namespace ladovik::sound
