// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>

class QLabel;
class QPalette;
class QRect;
class QSize;
class QString;
class QWidget;

// How every window looks: its faces and sizes, the button-face background, the
// two text colours and where a window opens.
namespace ladovik::window_style {

// Gives the Windows face names used below the Linux faces that match them.
// Once, before the first window.
void RegisterFaceSubstitutes();

// "Times New Roman" (Liberation Serif on Linux), sized by character height in pixels.
QFont SerifFont(int pixelHeight, bool bold = false);

// The main and the about window's own font: "MS Sans Serif", 11 px.
QFont WindowFont();

// A face whose characters are all as wide, so that chords stay above their
// syllables: the desktop's fixed font, or DejaVu Sans Mono where that is not one.
QFont FixedPitchFont();

// The colours below follow the desktop's palette: each is taken from the
// application palette and taken again whenever that changes, as when the user
// switches the desktop's theme.

// The button face behind every control of the window.
void PaintButtonFace(QWidget* window);

// The menu colour behind a text box, as the help text has it.
void PaintMenuBackground(QWidget* box);

// Text: the system's text colour, for a text in a window whose own text colour is another.
enum class Hue { Red, Blue, Text };

// The text colours the windows are drawn in, against the palette's button
// face: red and blue pure on a light face, lighter (or darker) only as far as
// it takes to keep a contrast of at least 3:1 (the windows' large text), or of `minimumContrast`.
inline constexpr double BodyTextContrast = 4.5; // for text at the size of a text box's
QColor Shade(Hue hue, const QPalette& palette, double minimumContrast = 3.0);
// The contrast ratio of WCAG 2 between two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);
void SetTextColor(QWidget* widget, Hue hue);

// Centred on the available area, but never with the top-left corner (the
// title bar) outside it.
QPoint CentredPosition(QSize windowSize, const QRect& available);
void PlaceCentred(QWidget* window);

// A tool window's frame beside the main window's: on the side with room for
// it (the right one first), level with its top, and always within `available`;
// where neither side has room, on the roomier one, as far out as the screen allows.
QPoint BesidePosition(const QRect& mainFrame, QSize windowFrame, const QRect& available);
// Places a tool window beside `main` and no larger than the screen has room
// for; it is no transient of the main window, so either comes above when activated.
void PlaceBeside(QWidget* window, const QWidget* main);

// Shows a window, or brings it back from minimised and to the front.
void BringUp(QWidget* window);

// A plain-text label in `font` that keeps clicks to itself, so a click on it
// never reaches the panel below; a screen reader reads its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font);

} // namespace ladovik::window_style
