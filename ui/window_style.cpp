// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "window_style.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ladovik::window_style {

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

// What each widget was given, kept on the widget so the palette can be followed.
const char* const FaceProperty = "ladovikButtonFace";
const char* const MenuBackgroundProperty = "ladovikMenuBackground";
const char* const HueProperty = "ladovikHue";

class PaletteFollower : public QObject {
public:
    explicit PaletteFollower(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::ApplicationPaletteChange) {
            QList<QWidget*> widgets = window_->findChildren<QWidget*>();
            widgets.prepend(window_);
            for (QWidget* widget : widgets) {
                if (widget->property(FaceProperty).toBool()) {
                    PaintButtonFace(widget);
                }
                if (widget->property(MenuBackgroundProperty).toBool()) {
                    PaintMenuBackground(widget);
                }
                if (const QVariant hue = widget->property(HueProperty); hue.isValid()) {
                    SetTextColor(widget, static_cast<Hue>(hue.toInt()));
                }
            }
        }
        return false;
    }

private:
    QWidget* window_;
};

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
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

QFont FixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFont(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

void PaintButtonFace(QWidget* window) {
    window->setProperty(FaceProperty, true);
    // Given as the window colour: a background role of Button would turn every
    // label's text into button text.
    SetColor(window, QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
    window->setAutoFillBackground(true);
}

void PaintMenuBackground(QWidget* box) {
    box->setProperty(MenuBackgroundProperty, true);
    SetColor(box, QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
}

QColor Shade(Hue hue, const QPalette& palette) {
    if (hue == Hue::Text) {
        return palette.color(QPalette::WindowText);
    }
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
    widget->setProperty(HueProperty, static_cast<int>(hue));
    SetColor(widget, QPalette::WindowText, Shade(hue, QGuiApplication::palette()));
}

void FollowPalette(QWidget* window) {
    new PaletteFollower(window);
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

} // namespace ladovik::window_style
