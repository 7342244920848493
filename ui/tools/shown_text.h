// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// A sheet as a text box shows it: each line ending, whichever it was, as "\n" (where the box
// would break a block), and what the box makes of each.
class ShownText {
public:
    // How a line ends. A text box makes a block of each line and forgets how it ended, so the ending
    // is kept in the block's user state (none for the sheet's usual one).
    enum Ending : int { Lf, CrLf, Cr, ParagraphSeparator, FrameStart, FrameEnd, Piece, EndingCount };
    // Longer lines are shown in pieces of this many characters, one block each: a text box lays out a
    // block whole, at every key typed in it, and a line of a megabyte takes it a quarter of a second.
    static constexpr qsizetype ShownPiece = 500;

    // The characters an ending stands for; a piece's end is none.
    static QStringView EndingText(int ending);

    explicit ShownText(qsizetype size) { text_.reserve(size); }

    void Append(QStringView part);
    qsizetype Size() const { return text_.size(); }
    const QString& Text() const { return text_; }
    const std::vector<Ending>& Endings() const { return endings_; }

private:
    static Ending EndingAt(QStringView text, qsizetype i);
    void Break(Ending ending);

    QString text_;
    std::vector<Ending> endings_;
    qsizetype column_ = 0;
};
