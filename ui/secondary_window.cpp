#include "secondary_window.h"

#include <QColor>
#include <QDialog>
#include <QPalette>
#include <QScreen>
#include <QSize>
#include <QString>

namespace secondary_window {

void SetUp(QDialog* window, const char* name, const QString& caption, QSize clientSize) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Closing the main window ends the program; closing this one only hides it.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setModal(false);
    window->setFixedSize(clientSize);
    // Button face behind everything. Painted in the window role: a button-role
    // background would turn every label's text into button text.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    // Placed once: a window the user has moved comes back where it was left.
    if (const QScreen* desktop = window->screen()) {
        window->move(desktop->availableGeometry().center() - window->rect().center());
    }
}

} // namespace secondary_window
