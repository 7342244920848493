// Renders an XPM icon as a PNG of a given size, pixel for pixel (nearest
// neighbour), so the installed icons are made from the one drawing in ui/icons.
//   render_icon IN.xpm OUT.png SIZE

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon IN.xpm OUT.png SIZE\n");
        return 2;
    }
    const QImage drawing(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[3]);
    if (drawing.isNull() || size <= 0) {
        std::fprintf(stderr, "render_icon: cannot read %s or bad size %s\n", argv[1], argv[3]);
        return 1;
    }
    const QImage icon = drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
