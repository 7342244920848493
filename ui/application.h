// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QApplication>
#include <QTranslator>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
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
    // member of `receiver` (&TForm1::prSave) or any callable, given as many
    // of the signal's arguments, from the first, as it takes (as Qt gives a
    // slot). Every handler of ours is connected so, because Qt's own libraries
    // are built without exceptions: an exception must stop here, before it
    // unwinds through their frames (that skips their clean-up: leaks, and a
    // widget left mid-click), and ends in the error box.
    template <typename Sender, typename Signal, typename Receiver, typename Handler>
    static QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                                  Handler handler) {
        return QObject::connect(sender, signal, receiver, [receiver, handler](const auto&... arguments) {
            Guarded([&] {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    CallWithFirst(std::forward_as_tuple(receiver, arguments...), handler);
                } else {
                    CallWithFirst(std::forward_as_tuple(arguments...), handler);
                }
            })();
        });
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
    // Calls `handler` with the longest run of `arguments`, from the first, that it takes.
    template <std::size_t Count = std::size_t(-1), typename Arguments, typename Handler>
    static void CallWithFirst(const Arguments& arguments, const Handler& handler) {
        constexpr std::size_t count = Count == std::size_t(-1) ? std::tuple_size_v<Arguments> : Count;
        if constexpr (InvocableWithFirst<Handler, Arguments>(std::make_index_sequence<count>())) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                std::invoke(handler, std::get<I>(arguments)...);
            }
            (std::make_index_sequence<count>());
        } else {
            static_assert(count > 0, "the handler takes none of the signal's arguments");
            CallWithFirst<count - 1>(arguments, handler);
        }
    }

    template <typename Handler, typename Arguments, std::size_t... I>
    static constexpr bool InvocableWithFirst(std::index_sequence<I...>) {
        return std::is_invocable_v<const Handler&, std::tuple_element_t<I, Arguments>...>;
    }

    QTranslator qtTexts_;
};
