// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

#include <QRectF>
#include <QString>

#include <array>

class QPainter;

// The printed page of a run: the line and its twelve rows, each after its
// note, the notes in one column.
namespace ladovik::rows_page {

struct Content {
    QString line; // the progression as typed, up to the full stop
    std::array<QString, ladovik::NoteCount> rows;
};

// Read from the state just after a successful run.
Content FromState(const ladovik::ChordState& state);

// On one page, whatever the length of the rows: a long row gets a smaller face.
void Paint(QPainter& painter, const QRectF& page, const Content& content);

} // namespace ladovik::rows_page
