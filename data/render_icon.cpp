// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// Renders the program's icon for the icon theme: an SVG drawing at the given
// size, or an XPM pixel for pixel (nearest neighbour), so every installed icon
// comes from a drawing in the tree.
//   render_icon IN.svg|IN.xpm OUT.png SIZE

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

QImage renderSvg(const QString& path, int size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return icon;
}

QImage renderPixels(const QString& path, int size) {
    const QImage drawing(path);
    if (drawing.isNull()) {
        return {};
    }
    return drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon IN.svg|IN.xpm OUT.png SIZE\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[3]);
    if (size <= 0 || size > 1024) {
        std::fprintf(stderr, "render_icon: bad size %s\n", argv[3]);
        return 2;
    }
    const QImage icon = in.endsWith(QLatin1String(".svg")) ? renderSvg(in, size) : renderPixels(in, size);
    if (icon.isNull()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
