// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "window_style.h"

#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ladovik::window_style {

namespace {

// Gives windows their fonts, palette colours and places on the screen. A background or text colour
// is stored in a PaletteFollower, a child of the widget, which applies it at once and again
// whenever the shared PaletteWatcher reports a new application palette. Red and blue text come
// from Shade, which measures contrast against the button face. Placement is split into arithmetic
// on rectangles and callers that read the screen and move the window. The watcher hangs on the
// application object, which must exist before a widget is coloured.
const char* const WindowFontFamily = "MS Sans Serif";
constexpr int WindowFontHeight = 11;

// Enough for large text to stay readable.
constexpr int ShadeSteps = 20;

// Undoes the sRGB curve for a channel from 0 to 1: a straight line near black, a power above it.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Relative luminance, from 0 for black to 1 for white, as the three weights add up to 1.
double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

enum class Background { ButtonFace, Menu };

// Tells of each change of the application's palette, as when the user
// switches the desktop's theme: the application hears of it, not every widget.
class PaletteWatcher : public QObject {
    Q_OBJECT

public:
    // The watcher is found again as a direct child of the application, which owns it, so no static
    // pointer is left behind when the application goes.
    static PaletteWatcher* Instance() {
        QCoreApplication* application = QCoreApplication::instance();
        auto* watcher = application->findChild<PaletteWatcher*>(QString(), Qt::FindDirectChildrenOnly);
        return watcher ? watcher : new PaletteWatcher(application);
    }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application sees events bound for other objects too; the check on the
        // receiver keeps one palette change from being told several times.
        if (watched == parent() && event->type() == QEvent::ApplicationPaletteChange) {
            emit changed();
        }
        return false;
    }

private:
    explicit PaletteWatcher(QCoreApplication* application) : QObject(application) {
        application->installEventFilter(this);
    }
};

// What this file gave one widget, given again from the new palette whenever
// the application's palette changes. One per widget, its child.
class PaletteFollower : public QObject {
    Q_OBJECT

public:
    // Reuses the widget's follower, so a background and a text colour set on the same widget are
    // kept together.
    static PaletteFollower* Of(QWidget* widget) {
        auto* follower = widget->findChild<PaletteFollower*>(QString(), Qt::FindDirectChildrenOnly);
        return follower ? follower : new PaletteFollower(widget);
    }

    void SetBackground(Background background) {
        background_ = background;
        Apply();
    }
    void SetText(Hue hue) {
        text_ = hue;
        Apply();
    }

private:
    explicit PaletteFollower(QWidget* widget) : QObject(widget), widget_(widget) {
        Application::ConnectGuarded(PaletteWatcher::Instance(), &PaletteWatcher::changed, this,
                                    &PaletteFollower::Apply);
    }

    // Reads the application's palette afresh and touches just the roles that were set; an empty
    // optional leaves its role alone.
    void Apply() const {
        if (background_ == Background::ButtonFace) {
            // Given as the window colour: a background role of Button would turn every
            // label's text into button text.
            SetColor(widget_, QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
            // A child widget does not fill itself with its Window colour unless told to.
            widget_->setAutoFillBackground(true);
        } else if (background_ == Background::Menu) {
            SetColor(widget_, QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
        }
        if (text_) {
            SetColor(widget_, QPalette::WindowText, Shade(*text_, QGuiApplication::palette()));
        }
    }

    QWidget* widget_;
    std::optional<Background> background_;
    std::optional<Hue> text_;
};

// Changes one role in a copy of the widget's current palette, so colours set earlier for other
// roles survive.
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
    // QFontInfo tells of the face really matched, which may differ from the one asked for.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFont(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

void PaintButtonFace(QWidget* window) {
    PaletteFollower::Of(window)->SetBackground(Background::ButtonFace);
}

void PaintMenuBackground(QWidget* box) {
    PaletteFollower::Of(box)->SetBackground(Background::Menu);
}

double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter: black and white
    // give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Shade(Hue hue, const QPalette& palette, double minimumContrast) {
    if (hue == Hue::Text) {
        return palette.color(QPalette::WindowText);
    }
    const QColor pure = hue == Hue::Red ? QColor(Qt::red) : QColor(Qt::blue);
    const QColor face = palette.color(QPalette::Button);
    // Mid grey has a luminance of about 0.18: lighten on a face darker than that.
    const QColor away = Luminance(face) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // Moves from the pure hue in steps of 5 % and takes the first that suffices. Red on a white
    // face has a contrast of about 4.0, so it stays pure for 3.0; for 4.5 it takes step 2, 90 %
    // red.
    for (int step = 0; step < ShadeSteps; ++step) {
        const QColor shade = Mix(pure, away, static_cast<double>(step) / ShadeSteps);
        if (Contrast(shade, face) >= minimumContrast) {
            return shade;
        }
    }
    // No mix was enough: plain white or black is given, whatever its contrast.
    return away;
}

void SetTextColor(QWidget* widget, Hue hue) {
    PaletteFollower::Of(widget)->SetText(hue);
}

QPoint CentredPosition(QSize windowSize, const QRect& available) {
    // A window of 400 by 300 on an area of 1000 by 800 at the origin: (499, 399) - (199, 149) =
    // (300, 250).
    const QPoint centred = available.center() - QRect(QPoint(), windowSize).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void BringUp(QWidget* window) {
    if (window) {
        // Clears the minimised flag alone, so a maximised window comes back maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void PlaceCentred(QWidget* window) {
    if (const QScreen* desktop = window->screen()) {
        window->move(CentredPosition(window->size(), desktop->availableGeometry()));
    }
}

QPoint BesidePosition(const QRect& mainFrame, QSize windowFrame, const QRect& available) {
    const int right = available.right() - mainFrame.right();
    const int left = mainFrame.left() - available.left();
    // With a main frame from 500 to 1099 on a screen 1920 wide, the gaps are 820 right and 500
    // left. A window 700 wide goes right, at 1100; one 900 wide fits neither side and takes the
    // wider gap, where the clamp below draws it back to 1020, over the main window's edge.
    const bool onRight = right >= windowFrame.width() || (left < windowFrame.width() && right >= left);
    const int x = onRight ? mainFrame.right() + 1 : mainFrame.left() - windowFrame.width();
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 in these sums.
    const int y = std::min(mainFrame.top(), available.bottom() + 1 - windowFrame.height());
    // The inner max keeps the upper bound from falling below the lower one when the window is
    // wider than the area, which std::clamp does not allow.
    return {std::clamp(x, available.left(),
                       std::max(available.left(), available.right() + 1 - windowFrame.width())),
            std::max(y, available.top())};
}

void PlaceBeside(QWidget* window, const QWidget* main) {
    const QScreen* screen = main->screen();
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    // Before it is shown a window has no frame yet: take the main window's.
    const QMargins frame(main->geometry().left() - main->frameGeometry().left(),
                         main->geometry().top() - main->frameGeometry().top(),
                         main->frameGeometry().right() - main->geometry().right(),
                         main->frameGeometry().bottom() - main->geometry().bottom());
    // resize() takes a size without the frame while BesidePosition reckons with it, so the frame
    // is taken off here and added back below.
    const QSize room = available.size().shrunkBy(frame);
    window->resize(window->size().boundedTo(room));
    window->move(BesidePosition(main->frameGeometry(), window->size().grownBy(frame), available));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAttribute(Qt::WA_NoMousePropagation);
    // Set once from the first text: a later setText leaves this name as it is.
    label->setAccessibleName(text.trimmed());
    return label;
}

} // namespace ladovik::window_style

#include "window_style.moc"
