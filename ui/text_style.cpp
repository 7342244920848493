/*
 * Makes a serif font sized in pixels, not points, and recolours a widget's text through a copy of
 * its palette, keeping the other roles.
 */
#include "text_style.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace text_style {

QFont SerifFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace text_style
