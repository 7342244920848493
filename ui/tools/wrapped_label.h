// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QLabel>

#include <array>
#include <utility>

// A word-wrapped label that remembers the heights it has measured. Qt's
// layouts ask a label for its height at the same few widths again and again
// while a window opens, and QLabel lays its whole text out anew each time.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The heights of this text in the label's font and style, the newest first; what else
    // shapes the text (its format, margins, buddy) is set before the label is measured.
    mutable QString measured_;
    mutable std::array<std::pair<int, int>, 4> heights_{};
    mutable std::size_t kept_ = 0;
};
