// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "hint_line.h"

#include "application.h"
#include "window_style.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

const char* const HintName = "Подсказка";
const char* const CutPaste = "Вставка обрезана: в строке помещается не больше %1 символов.";

// What `after` has that `before` had not: the text between their common start and end.
QString Inserted(const QString& before, const QString& after) {
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) {
        ++start;
    }
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return after.mid(start, after.size() - start - end);
}

} // namespace

HintLine::HintLine(QWidget* parent, QLineEdit* input) : QLabel(parent), input_(input) {
    setObjectName("HintLine");
    setTextFormat(Qt::PlainText);
    setFont(ladovik::window_style::WindowFont());
    ladovik::window_style::SetTextColor(this, ladovik::window_style::Hue::Text);
    setAccessibleName(QString::fromUtf8(HintName));
    current_ = input->text();
    input->installEventFilter(this);
    // Whichever of the two signals Qt sends first, the text before the edit is kept.
    Application::ConnectGuarded(input, &QLineEdit::textChanged, this, [this](const QString& text) {
        previous_ = current_;
        current_ = text;
    });
    Application::ConnectGuarded(input, &QLineEdit::textEdited, this, &HintLine::Edited);
}

void HintLine::Show(const QString& text) {
    setText(text);
    setToolTip(text);
    setAccessibleDescription(text);
    input_->setAccessibleDescription(text);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void HintLine::Clear() {
    if (!text().isEmpty()) {
        setText(QString());
        setToolTip(QString());
        setAccessibleDescription(QString());
        input_->setAccessibleDescription(QString());
    }
}

// A hint longer than the strip ends in "…"; the whole of it is the tooltip and
// what a screen reader reads.
void HintLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    painter.drawText(room, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

// A key that types a character inserts at most what it types, and the limit
// cuts nothing of it that the user would not see at once.
bool HintLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        typing_ = !key->matches(QKeySequence::Paste) && !key->text().isEmpty();
    } else if (watched == input_ && event->type() == QEvent::KeyRelease) {
        typing_ = false;
    }
    return QLabel::eventFilter(watched, event);
}

// A paste (keys, the context menu or the middle button) that filled the line
// and brought more than it took was cut by the length limit.
void HintLine::Edited(const QString& text) {
    Clear();
    if (typing_ || input_->maxLength() <= 0 || text.size() < input_->maxLength()) {
        return;
    }
    const QString inserted = Inserted(current_ == text ? previous_ : current_, text);
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        const QString offered = QGuiApplication::clipboard()->text(mode);
        if (!inserted.isEmpty() && offered.size() > inserted.size() && offered.startsWith(inserted)) {
            Show(QString::fromUtf8(CutPaste).arg(input_->maxLength()));
            return;
        }
    }
}
