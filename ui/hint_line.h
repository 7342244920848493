// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QLabel>
#include <QString>

class QLineEdit;

// A short line under the input line for what the window would otherwise keep
// to itself: why a line was refused, that a paste was cut, where the rows were
// saved. It never blocks, goes at the next edit of the input line, and a screen
// reader hears it as it comes (it is also the input line's description).
class HintLine : public QLabel {
    Q_OBJECT

public:
    // Watches `input`: its next edit clears the hint, and a paste that the
    // length limit cut shows one.
    HintLine(QWidget* parent, QLineEdit* input);

    void Show(const QString& text);
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Edited(const QString& text);

    QLineEdit* input_;
    QString current_;
    QString previous_; // the input line's text before its last change
    bool typing_ = false;
};
