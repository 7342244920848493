// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QFrame>

// A panel of the main window that begins work when clicked. While work has
// not begun it also offers a screen reader a "press" action that does the
// same, and it is announced as a panel (a grouping), not as a bare frame.
class StartPanel : public QFrame {
    Q_OBJECT

public:
    explicit StartPanel(QWidget* parent = nullptr);

    // Whether pressing still begins work; after that the action goes.
    bool Waiting() const { return waiting_; }
    void SetWaiting(bool waiting);

    // What the accessible "press" action does.
    void Press();

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool waiting_ = true;
};
