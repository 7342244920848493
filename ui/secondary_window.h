#pragma once

#include <QFont>

class QColor;
class QDialog;
class QSize;
class QString;
class QWidget;

// What the help and the about window share: a fixed dialog border with only a
// close box, a close that hides, and the faces and colours of their controls.
namespace secondary_window {

// Names the window and gives it its caption, border and client size. The window
// never holds the program open on its own, and it opens centred on the screen.
void SetUp(QDialog* window, const char* name, const QString& caption, QSize clientSize);

QFont SerifFont(int pixelHeight);

void SetTextColor(QWidget* widget, const QColor& color);

} // namespace secondary_window
