// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "capo.h"

#include <QRectF>
#include <QString>

class QPainter;

// The capo table as the window and its printed page say it.
namespace ladovik::capo_page {

struct Content {
    ladovik::music::Progression sounding;
    int fret = 0; // whose diagrams are shown
};

// "Звучит: Am/Dm/E".
QString SoundingText(const ladovik::music::Progression& sounding);
// "Лад 5: Em/Am/H".
QString FretHeading(const ladovik::music::CapoPosition& position);
// For a singer free to change key: the rows with the fewest barres.
QString KeyNote(const ladovik::music::Progression& sounding);
QString CountRule();
QString EasiestMark();

// The table, the notes and the diagrams of the chosen fret, on one page.
void Paint(QPainter& painter, const QRectF& page, const Content& content);

} // namespace ladovik::capo_page
