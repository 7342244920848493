// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// What the window tests share: finding controls by their designer names,
// choosing a menu command as a user does, and a quieter offscreen platform.
namespace ladovik::ui_test {

// The control `name` under `parent`; a missing one ends the run at once.
template <typename T> T* Find(const QObject* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    if (!child) {
        qFatal("no control %s", qPrintable(name));
    }
    return child;
}

// Opens the main window's menu that holds the command with the mouse and clicks it.
void ChooseCommand(QWidget* mainWindow, const QString& command);

// The offscreen platform says it cannot raise or activate a window on every
// such call; these hide that notice and bring Qt's own handler back.
void HideOffscreenNotices();
void RestoreMessageHandler();

} // namespace ladovik::ui_test
