// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <type_traits>
#include <utility>

// The application object: start-up settings, Qt's own texts in Russian, and
// the standard error box for an error that escapes an event handler.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Caption of the error box.
    static QString Title();

    // Connects a handler to `signal` for as long as `receiver` lives: a
    // member of `receiver` (&TForm1::prSave) or any callable. Every handler is
    // connected so, because Qt's own libraries are built without exceptions:
    // an exception must stop here, before it unwinds through their frames
    // (that skips their clean-up: leaks, and a widget left mid-click), and
    // ends in the error box. The signal's arguments are not passed on.
    template <typename Sender, typename Signal, typename Receiver, typename Handler>
    static QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                                  Handler handler) {
        return QObject::connect(sender, signal, receiver, Guarded([receiver, handler] {
                                    if constexpr (std::is_member_function_pointer_v<Handler>) {
                                        (receiver->*handler)();
                                    } else {
                                        handler();
                                    }
                                }));
    }

    // The guard alone, for a callable connected some other way.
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

    // Ends the process with `status` once the event loop is over. On Wayland
    // Qt 6.4's client can wait for ever in its display's destructor (its event
    // thread stuck in wl_display_read_events), so there the process ends here,
    // its output flushed, without tearing the application down. Elsewhere it
    // returns `status` for main to return.
    static int Finish(int status);

private:
    QTranslator qtTexts_;
};
