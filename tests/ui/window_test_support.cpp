// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "window_test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace ladovik::ui_test {

namespace {

// Set by HideOffscreenNotices; the filter forwards through it, so it must be filled before the
// filter sees a message.
QtMessageHandler previousHandler = nullptr;

void WithoutOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support")) {
        previousHandler(type, context, message);
    }
}

} // namespace

// The checks in here return from this function only: after a failure the calling test carries on,
// already marked as failed.
void ChooseCommand(QWidget* mainWindow, const QString& command) {
    auto* bar = Find<QMenuBar>(mainWindow, "MainMenu1");
    auto* action = Find<QAction>(mainWindow, command);
    // The menu of the bar that holds the command: "Меню" or "Сервис".
    QMenu* menu = Find<QMenu>(mainWindow, "N1");
    for (QAction* item : bar->actions()) {
        if (item->menu() && item->menu()->actions().contains(action)) {
            menu = item->menu();
        }
    }
    // The menu has to be exposed before its entry is clicked, and closed again before the caller
    // looks at the result.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Call it once before each restore: a second call would store the filter as its own predecessor,
// and it would then call itself without end.
void HideOffscreenNotices() {
    previousHandler = qInstallMessageHandler(WithoutOffscreenNotices);
}

void RestoreMessageHandler() {
    qInstallMessageHandler(previousHandler);
}

} // namespace ladovik::ui_test
