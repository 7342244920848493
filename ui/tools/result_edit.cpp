// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "result_edit.h"

#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

std::unique_ptr<QTextDocument> ResultEdit::Document(const QString& text, const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    document->setPlainText(text);
    return document;
}

int ResultEdit::ChordAt(int position) const {
    const auto chord = std::lower_bound(chords_.begin(), chords_.end(), position,
                                        [](const ShownChord& c, int at) { return c.start + c.length < at; });
    return chord != chords_.end() && chord->start <= position ? chord->span : -1;
}

void ResultEdit::Show(const QString& text, std::unique_ptr<QTextDocument> document,
                      std::vector<ShownChord> chords) {
    const int position = verticalScrollBar()->value();
    chords_ = std::move(chords);
    ++generation_; // the blocks kept are coloured again too, as they come into view
    if (document) {
        const QPointer<QTextDocument> old = this->document();
        document->setParent(this);
        setDocument(document.release());
        if (old && old->parent() == this) {
            old->deleteLater();
        }
    } else {
        const QTextCursor was = textCursor();
        const int line = was.blockNumber();
        const int column = was.positionInBlock();
        if (Replace(text)) {
            // The same lines moved: the cursor stays on its line, and on its chord where the chord
            // kept its column, so the diagram it marks stays marked.
            QTextCursor kept(this->document()->findBlockByNumber(line));
            kept.setPosition(kept.block().position() + std::min(column, kept.block().length() - 1));
            setTextCursor(kept);
        } else {
            setTextCursor(QTextCursor(this->document()));
        }
    }
    shown_ = text;
    verticalScrollBar()->setValue(position);
    // Coloured now, in time for the paint to come: coloured as it paints, a block asks for another.
    ColourShown();
}

void ResultEdit::SetColours(const QColor& chord, const QColor& unknown) {
    chord_.setForeground(chord);
    // Not by its colour alone: a wavy line under it, as a misspelt word has.
    unknown_.setForeground(unknown);
    unknown_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    unknown_.setUnderlineColor(unknown);
    ++generation_; // every block coloured again
    viewport()->update();
}

void ResultEdit::paintEvent(QPaintEvent* event) {
    ColourShown();
    QPlainTextEdit::paintEvent(event);
}

// The document holds shown_: it is made to hold `text`, each line that differs replaced where
// the two have as many lines (a turn of the shift), else what lies between their common start
// and end (another sheet, or a line typed), all in one edit, laid out once it is in view.
// True when the lines stayed as many, each where it was.
bool ResultEdit::Replace(const QString& text) {
    const QList<QStringView> before = QStringView(shown_).split(u'\n');
    const QList<QStringView> after = QStringView(text).split(u'\n');
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    const auto replace = [&](qsizetype from, qsizetype length, QStringView by) {
        cursor.setPosition(static_cast<int>(from));
        cursor.setPosition(static_cast<int>(from + length), QTextCursor::KeepAnchor);
        cursor.insertText(by.toString());
        // Its chords' colours stood where the old text had them.
        const QTextBlock last = document()->findBlock(static_cast<int>(from + by.size()));
        for (QTextBlock block = document()->findBlock(static_cast<int>(from)); block.isValid();
             block = block.next()) {
            block.layout()->clearFormats();
            if (block == last) {
                break;
            }
        }
    };
    if (before.size() == after.size()) {
        qsizetype at = 0; // where line i starts, the lines before it replaced
        for (qsizetype i = 0; i < after.size(); ++i) {
            if (before[i] != after[i]) {
                replace(at, before[i].size(), after[i]);
            }
            at += after[i].size() + 1;
        }
    } else {
        const qsizetype shorter = std::min(shown_.size(), text.size());
        qsizetype start = 0;
        while (start < shorter && shown_[start] == text[start]) {
            ++start;
        }
        qsizetype end = 0; // of the same characters at the end
        while (end < shorter - start && shown_[shown_.size() - 1 - end] == text[text.size() - 1 - end]) {
            ++end;
        }
        replace(start, shown_.size() - end - start,
                QStringView(text).sliced(start, text.size() - end - start));
    }
    cursor.endEditBlock();
    return before.size() == after.size();
}

// The blocks in view, coloured before they are painted.
void ResultEdit::ColourShown() {
    const qreal bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (blockBoundingGeometry(block).translated(contentOffset()).top() > bottom) {
            break;
        }
        if (block.userState() != generation_) {
            Colour(block);
        }
    }
}

void ResultEdit::Colour(QTextBlock block) {
    block.setUserState(generation_);
    const int begin = block.position();
    const int end = begin + block.length();
    QList<QTextLayout::FormatRange> ranges;
    auto chord = std::lower_bound(chords_.begin(), chords_.end(), begin,
                                  [](const ShownChord& c, int at) { return c.start + c.length <= at; });
    for (; chord != chords_.end() && chord->start < end; ++chord) {
        const int from = std::max(chord->start, begin);
        const int to = std::min(chord->start + chord->length, end);
        ranges.append({from - begin, to - from, chord->span < 0 ? unknown_ : chord_});
    }
    block.layout()->setFormats(ranges);
    document()->markContentsDirty(begin, block.length());
}
