#pragma once

#include <QFont>

class QColor;
class QWidget;

// The faces and colours every window's controls are drawn with.
namespace text_style {

// "Times New Roman" (Liberation Serif on Linux), sized by character height in pixels.
QFont SerifFont(int pixelHeight, bool bold = false);

void SetTextColor(QWidget* widget, const QColor& color);

} // namespace text_style
