// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The floor for ladovik's start-up: a bare QMainWindow of the same size
// (640 x 433 client area under a menu bar with one menu), with what any
// Russian program of the kind pays for too: Qt's Russian translation and the
// same faces on a label, ended after its first paint.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QMainWindow window;
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    window.menuBar()->addMenu(QStringLiteral("&Меню"))->addAction(QStringLiteral("Выход"));
    auto* client = new QWidget;
    client->setFixedSize(640, 433);
    auto* layout = new QVBoxLayout(client);
    for (const bool bold : {false, true}) {
        QFont serif(QStringLiteral("Times New Roman"));
        serif.setPixelSize(21);
        serif.setBold(bold);
        auto* label = new QLabel(QStringLiteral("Аккорды:"));
        label->setFont(serif);
        layout->addWidget(label);
    }
    window.setCentralWidget(client);
    window.setObjectName(QStringLiteral("bare"));
    new ladovik::bench::QuitAfterFirstPaint(window.objectName());
    window.show();
    return QApplication::exec();
}
