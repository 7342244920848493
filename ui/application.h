// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <utility>

// The application object: start-up settings, Qt's own texts in Russian, and
// the standard error box for an error that escapes an event handler.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Caption of the error box.
    static QString Title();

    // Every handler is connected through this wrapper. Qt's own libraries are
    // built without exceptions, so an exception must stop here, before it
    // unwinds through their frames (that skips their clean-up: leaks, and a
    // widget left mid-click).
    template <typename Handler> static auto Guarded(Handler handler) {
        return [handler = std::move(handler)] {
            try {
                handler();
            } catch (const std::exception& error) {
                ShowError(error);
            }
        };
    }

    // The standard error box: error icon, Title() as caption, the error's text.
    static void ShowError(const std::exception& error);

private:
    QTranslator qtTexts_;
};
