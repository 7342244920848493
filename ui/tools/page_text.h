// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "instrument.h"

#include <QFont>
#include <QStringList>

class QPainter;

// What the printed pages share: their faces, and text that must fit a width.
namespace ladovik::page_text {

// "Times New Roman" (Liberation Serif on Linux) in points, for paper.
QFont PageFont(double points, bool bold = false);

// "Courier New" (Liberation Mono on Linux) in points: a song's columns on paper.
QFont FixedPitchFont(double points);

// `font` at its size, or smaller (down to 6 points) until the widest of
// `texts` fits `width` on the painter's device.
QFont Fitting(const QFont& font, const QStringList& texts, double width, const QPainter& painter);

// The height of a line of `font` on the painter's device.
double LineHeight(const QFont& font, const QPainter& painter);

// What a page's diagrams are drawn for, «Укулеле, для левши»; empty for a
// right-handed guitar, which needs no saying.
QString PlayedOn(const ladovik::music::Instrument& instrument, bool leftHanded);

} // namespace ladovik::page_text
