// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The floor for ladovik's start-up: a bare QMainWindow of the same size
// (640 x 433 client area under a menu bar with one menu), ended after its
// first paint.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Menu"))->addAction(QStringLiteral("Quit"));
    auto* client = new QWidget;
    client->setFixedSize(640, 433);
    window.setCentralWidget(client);
    window.setObjectName(QStringLiteral("bare"));
    new ladovik::bench::QuitAfterFirstPaint(window.objectName());
    window.show();
    return QApplication::exec();
}
