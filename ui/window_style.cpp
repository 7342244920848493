#include "window_style.h"

#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace window_style {

namespace {

const char* const WindowFontFamily = "MS Sans Serif";
constexpr int WindowFontHeight = 11;

// Enough for large text to stay readable.
constexpr double MinimumContrast = 3.0;
constexpr int ShadeSteps = 20;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

void RegisterFaceSubstitutes() {
    // Linux has no alias for this face; without one it falls to DejaVu Sans,
    // which is much wider.
    QFont::insertSubstitution(QString::fromUtf8(WindowFontFamily), QStringLiteral("Liberation Sans"));
}

QFont SerifFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont WindowFont() {
    QFont font(QString::fromUtf8(WindowFontFamily));
    font.setPixelSize(WindowFontHeight);
    return font;
}

void PaintButtonFace(QWidget* window) {
    // Given as the window colour: a background role of Button would turn every
    // label's text into button text.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QColor Shade(Hue hue, const QPalette& palette) {
    const QColor pure = hue == Hue::Red ? QColor(Qt::red) : QColor(Qt::blue);
    const QColor face = palette.color(QPalette::Button);
    // Mid grey has a luminance of about 0.18: lighten on a face darker than that.
    const QColor away = Luminance(face) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 0; step < ShadeSteps; ++step) {
        const QColor shade = Mix(pure, away, static_cast<double>(step) / ShadeSteps);
        if (Contrast(shade, face) >= MinimumContrast) {
            return shade;
        }
    }
    return away;
}

void SetTextColor(QWidget* widget, Hue hue) {
    SetTextColor(widget, Shade(hue, widget->palette()));
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QPoint CentredPosition(QSize windowSize, const QRect& available) {
    const QPoint centred = available.center() - QRect(QPoint(), windowSize).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void PlaceCentred(QWidget* window) {
    if (const QScreen* desktop = window->screen()) {
        window->move(CentredPosition(window->size(), desktop->availableGeometry()));
    }
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setAccessibleName(text.trimmed());
    return label;
}

} // namespace window_style
