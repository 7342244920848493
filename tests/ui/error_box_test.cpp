// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The application's error box reads in full on the platform it runs on:
// offscreen, xcb under Xvfb and Wayland under weston, one run each.

#include "modal_catcher.h"

#include "application.h"
#include "result_file.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <cerrno>

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void titleAndTextShowWhole_data() {
        QTest::addColumn<int>("errorNumber");
        QTest::newRow("busy") << EAGAIN;
        QTest::newRow("denied") << EACCES;
        QTest::newRow("folder") << EISDIR;
        QTest::newRow("broken pipe") << EPIPE;
    }
    void titleAndTextShowWhole() {
        QFETCH(int, errorNumber);
        const ModalCatcher boxes;
        const ladovik::InOutError error(errorNumber);
        Application::ShowError(error);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        const ModalCatcher::Box& box = boxes.Boxes().front();
        QCOMPARE(box.caption, "Ладовик");
        QCOMPARE(box.text, QString::fromUtf8(error.what()));
        QVERIFY(box.textFits);
        // A title bar holds the window's icon and up to three buttons of
        // about 30 px each on one side, and a title centred between them
        // needs as much on the other; title fonts run bold, and up to 14 px
        // where the box's own is smaller (Qt's Wayland title bar).
        QFont titleFont = box.font;
        titleFont.setBold(true);
        if (QFontInfo(titleFont).pixelSize() < 14) {
            titleFont.setPixelSize(14);
        }
        const int title = QFontMetrics(titleFont).horizontalAdvance(box.caption);
        QVERIFY2(box.size.width() >= title + 2 * 4 * 30,
                 qPrintable(QGuiApplication::platformName() + ": " + QString::number(box.size.width()) +
                            " px for a title of " + QString::number(title) + " px"));
    }

    // A handler gets the signal's first arguments, as many as it takes, and
    // what it throws ends in the box instead of in Qt's frames.
    void guardedHandlersTakeTheSignalsArguments() {
        const ModalCatcher boxes;
        QObject sender;
        QString seen;
        Application::ConnectGuarded(&sender, &QObject::objectNameChanged, &sender,
                                    [&seen](const QString& name) { seen = name; });
        Application::ConnectGuarded(&sender, &QObject::objectNameChanged, &sender,
                                    [] { throw ladovik::InOutError(EACCES); });
        sender.setObjectName(QStringLiteral("Am"));
        QCOMPARE(seen, "Am");
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, QString::fromUtf8(ladovik::InOutError(EACCES).what()));
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    ErrorBoxTest test;
    return Application::Finish(QTest::qExec(&test, argc, argv));
}

#include "error_box_test.moc"
