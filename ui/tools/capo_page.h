// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "capo.h"
#include "capo_advice.h"
#include "chord_symbol.h"
#include "instrument.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QPainter;

// The capo table as the window and its printed page say it.
namespace ladovik::capo_page {

struct Content {
    Content() = default;
    Content(ladovik::music::Progression progression, int chosen)
        : sounding(std::move(progression)), fret(chosen) {}

    // The main window's progression, written in its own names; or, when
    // `chords` are given, nothing.
    ladovik::music::Progression sounding;
    int fret = 0;                                    // whose diagrams are shown
    std::vector<ladovik::music::ChordSymbol> chords; // a song's chords, as they sound
    ladovik::music::Spelling spelling;               // how a song's chords are written
    const ladovik::music::Instrument* instrument =
        &ladovik::music::InstrumentOf(ladovik::music::InstrumentKind::Guitar);
    bool leftHanded = false;
    // The efforts found so far on `instrument`, shared by copies: the table and the
    // key note ask about the same twelve transpositions.
    std::shared_ptr<std::vector<std::pair<ladovik::music::ChordSymbol, ladovik::music::ShapeEffort>>>
        efforts = std::make_shared<
            std::vector<std::pair<ladovik::music::ChordSymbol, ladovik::music::ShapeEffort>>>();
};

// The chords as they sound.
std::vector<ladovik::music::ChordSymbol> Sounding(const Content& content);
// A chord's name: the program's own for the main window's chords ("Cm#").
QString Name(const Content& content, const ladovik::music::ChordSymbol& chord);
// "Am/Dm/E" for the main window's chords, "Am C7 G/H" for a song's.
QString Chords(const Content& content, const std::vector<ladovik::music::ChordSymbol>& chords);
ladovik::music::CapoAdvice Advice(const Content& content);

// "Звучит: Am/Dm/E".
QString SoundingText(const Content& content);
// "Лад 5: Em/Am/H".
QString FretHeading(const Content& content, const ladovik::music::CapoChoice& choice);
// For a singer free to change key: the keys with the fewest barres.
QString KeyNote(const Content& content);
QString CountRule();
QString EasiestMark();
QString HigherMark();
QString Mark(const ladovik::music::CapoChoice& choice);

// The table, the notes and the diagrams of the chosen fret, on one page.
void Paint(QPainter& painter, const QRectF& page, const Content& content);

} // namespace ladovik::capo_page
