// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <vector>

class QTextBlock;
class QTextDocument;

// Where a chord stands in the text shown, in characters.
struct ShownChord {
    int start = 0;
    int length = 0;
    int span = -1; // its index in the sheet's chords; -1 for a word left unread
};

// The result box. Its chords take their colour only as they come into view, and a new result
// replaces only the lines that changed, so that it costs what changes, however long the sheet.
class ResultEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // A document made for it, maybe on another thread: a long one takes a while to make.
    static std::unique_ptr<QTextDocument> Document(const QString& text, const QFont& font);
    // The sheet's chord at `position` in the text shown (its index in the sheet's chords), or -1.
    int ChordAt(int position) const;
    // A new result in place of the one shown, the view where it was. A long one comes in a document
    // made for it on another thread; else only the lines that changed are replaced, so that a turn of
    // the shift costs what it changes. The cursor stays where it was when the lines are the same ones
    // moved (a turn of the shift), else goes to the start, as in a new document.
    void Show(const QString& text, std::unique_ptr<QTextDocument> document, std::vector<ShownChord> chords);
    void SetColours(const QColor& chord, const QColor& unknown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Replace(const QString& text);
    void ColourShown();
    void Colour(QTextBlock block);

    QString shown_; // the text the document holds
    std::vector<ShownChord> chords_;
    QTextCharFormat chord_;
    QTextCharFormat unknown_;
    int generation_ = 0;
};
