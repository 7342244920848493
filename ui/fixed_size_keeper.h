// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a fixed-size window at its size when it is maximised all the same, as
// Qt's own title bar on Wayland offers. There the compositor insists that a
// maximised window fill the screen and ends the program with a protocol error
// if it does not; so the window may grow for that moment, is asked back to
// normal at once and takes its fixed size again when it is.
class FixedSizeKeeper : public QObject {
    Q_OBJECT

public:
    // Watches `window`, whose size is fixed already.
    explicit FixedSizeKeeper(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();

    QWidget* window_;
    QSize size_;
    bool watchingHandle_ = false;
    // The compositor has said the window fills the screen, and then that it is
    // normal again: the next size it gives is the normal one, whatever it is.
    bool filled_ = false;
    bool normalAgain_ = false;
};
