// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The program's start-up as ladovik runs it, through RunLadovik itself: the
// windows it makes and hands to each other, and its end once the main window
// closes with the help and the about window open. A watch set up from inside
// the application object's constructor drives it from the event loop.
//
// startup_test close-box|exit [Qt's arguments]: how the main window is closed.

#include "startup.h"

#include "fluid_synth_library.h"
#include <ladovik/version.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool byCloseBox = false;
int failures = 0;
bool closed = false;

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

QWidget* TopLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    return nullptr;
}

void Drive() {
    QWidget* form = TopLevel("Form1");
    QWidget* help = TopLevel("AboutBox");
    QWidget* about = TopLevel("AboutBox1");
    Check(form && form->isVisible(), "the main window is shown");
    Check(help && !help->isVisible(), "the help window is made hidden");
    Check(about && !about->isVisible(), "the about window is made hidden");
    Check(!QApplication::windowIcon().isNull(), "the program has its icon");
    // The theme's icon comes after the first paint, not before it.
    QElapsedTimer waited;
    waited.start();
    while (QApplication::windowIcon().name() != QString::fromUtf8(ladovik::DesktopId) &&
           waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    Check(QApplication::windowIcon().name() == QString::fromUtf8(ladovik::DesktopId),
          "the icon theme's icon replaces the built-in one once the window has painted");
    Check(!ladovik::sound::FluidSynthInProcess(),
          "the start-up leaves FluidSynth unloaded, for the first strum");
    if (!form || !help || !about) {
        QCoreApplication::exit(2);
        return;
    }
    form->findChild<QAction*>("N4")->trigger();
    form->findChild<QAction*>("N5")->trigger();
    Check(help->isVisible(), "Помощь shows the help window");
    Check(about->isVisible(), "О программе shows the about window");

    closed = true;
    if (byCloseBox) {
        form->windowHandle()->close();
    } else {
        form->findChild<QAction*>("N6")->trigger();
    }
}

// Once the main window is first shown, the rest runs from the event loop.
class StartWatch : public QObject {
public:
    StartWatch() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Form1")) {
            QCoreApplication::instance()->removeEventFilter(this);
            Check(QApplication::windowIcon().name().isEmpty(),
                  "the icon theme is not read before the main window has painted");
            QTimer::singleShot(0, Drive);
            // Ends the loop with another status if closing the main window did not.
            QTimer::singleShot(10000, [] {
                Check(false, "closing the main window ends the event loop");
                QCoreApplication::exit(3);
            });
        }
        return false;
    }
};

// An icon theme of our own, holding the program's icon, as an installed one would.
void InstallIconTheme() {
    static QTemporaryDir folder;
    const QString apps = folder.path() + QStringLiteral("/test/32x32/apps");
    QFile index(folder.path() + QStringLiteral("/test/index.theme"));
    const bool made =
        QDir().mkpath(apps) && index.open(QIODevice::WriteOnly) &&
        index.write("[Icon Theme]\nName=test\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\n") > 0 &&
        index.flush() &&
        QPixmap(QStringLiteral(":/icons/ladovik.xpm"))
            .save(apps + QLatin1Char('/') + QString::fromUtf8(ladovik::DesktopId) + QStringLiteral(".png"));
    Check(made, "the test's icon theme is made");
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName(QStringLiteral("test"));
}

void WatchStart() {
    InstallIconTheme();
    new StartWatch;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchStart)

int main(int argc, char* argv[]) {
    if (argc < 2 || (std::strcmp(argv[1], "close-box") != 0 && std::strcmp(argv[1], "exit") != 0)) {
        std::fprintf(stderr, "usage: startup_test close-box|exit [Qt's arguments]\n");
        return 2;
    }
    byCloseBox = std::strcmp(argv[1], "close-box") == 0;
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    const int status = RunLadovik(static_cast<int>(arguments.size() - 1), arguments.data());
    Check(status == 0, "the program ends with status 0");
    Check(closed, "the program ran until the main window was closed");
    return failures == 0 ? 0 : 1;
}
