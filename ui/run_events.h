// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QObject>

namespace ladovik {

// What the main window tells its tools about the runs, so that a tool
// follows them without knowing the window.
class RunEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // Work has begun: the input line takes chords.
    void started();
    // A run succeeded: the rows on screen and the state's Chords are new.
    void executed();
    // A run was refused with the chord error, once its box was closed.
    void refused();
};

} // namespace ladovik
