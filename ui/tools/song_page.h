// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "page_output.h"

#include "chord_symbol.h"
#include "instrument.h"
#include "sheet.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// A transposed song on paper: a heading with its title, key, shift and capo,
// then the sheet in its columns, chords in blue, a chord line never parted
// from the line under it by a page break.
namespace ladovik::song_page {

struct Content {
    ladovik::music::Sheet sheet;            // the result, as the song window shows it
    ladovik::music::Spelling spelling;      // how its chords, and so its key, are written
    std::optional<ladovik::music::Key> key; // of the chords on the page
    int shift = 0;                          // semitones from the song as given
    int capo = 0;                           // the fret to play them on; 0 for none
    // The diagrams at the top of the first page, each chord once, as songbooks print them.
    struct Chord {
        QString name; // as the sheet writes it
        ladovik::music::ChordSymbol symbol;
    };
    std::vector<Chord> chart;
    const ladovik::music::Instrument* instrument =
        &ladovik::music::InstrumentOf(ladovik::music::InstrumentKind::Guitar);
    bool leftHanded = false;
};

// The lines of the heading: the title, if the song has one, and the line of
// key, shift and capo ("Тональность: F#m (звучит как Am) · Сдвиг: −3 · Каподастр: 3 лад").
QStringList Heading(const Content& content);

// The pages for page_output.
ladovik::page_output::Document Pages(Content content);

} // namespace ladovik::song_page
