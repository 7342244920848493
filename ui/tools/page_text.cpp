// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "page_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace ladovik::page_text {

namespace {

// Makes the faces for printed pages, shrinks a face until its texts fit a width, and words the
// instrument's caption. Widths and line heights are measured on the painter's device, because the
// same point size covers a different number of pixels on each.
constexpr double SmallestPoints = 6;

} // namespace

QFont PageFont(double points, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FixedPitchFont(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

QFont Fitting(const QFont& font, const QStringList& texts, double width, const QPainter& painter) {
    const QFontMetricsF metrics(font, painter.device());
    double widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // With no texts `widest` stays 0, so for a width of 0 or more the font returns unchanged and
    // the division below is not reached.
    if (widest <= width) {
        return font;
    }
    QFont smaller = font;
    // Width grows roughly in step with size: 13 points, 800 wide in 600, gives 9.75. At 2000 wide
    // it would be 3.9, so the floor of 6 applies and the text may still overrun.
    smaller.setPointSizeF(std::max(SmallestPoints, font.pointSizeF() * width / widest));
    return smaller;
}

double LineHeight(const QFont& font, const QPainter& painter) {
    return QFontMetricsF(font, painter.device()).lineSpacing();
}

QString PlayedOn(const ladovik::music::Instrument& instrument, bool leftHanded) {
    if (instrument.kind == ladovik::music::InstrumentKind::Guitar && !leftHanded) {
        return {};
    }
    QString played =
        QString::fromUtf8(instrument.name.data(), static_cast<qsizetype>(instrument.name.size()));
    if (leftHanded) {
        played += QStringLiteral(", для левши");
    }
    return played;
}

} // namespace ladovik::page_text
