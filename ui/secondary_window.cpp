// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "secondary_window.h"

#include "fixed_size_keeper.h"
#include "window_style.h"

#include <QDialog>
#include <QSize>
#include <QString>

namespace ladovik::secondary_window {

void SetUpFrame(QDialog* window, const char* name, const QString& caption) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setModal(false);
    // Open or not, it never keeps the program alive once the main window has closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    ladovik::window_style::PaintButtonFace(window);
}

void SetUp(QDialog* window, const char* name, const QString& caption, QSize clientSize) {
    SetUpFrame(window, name, caption);
    window->setFixedSize(clientSize);
    new FixedSizeKeeper(window);
    // Placed once: a window the user has moved comes back where it was left.
    ladovik::window_style::PlaceCentred(window);
}

} // namespace ladovik::secondary_window
