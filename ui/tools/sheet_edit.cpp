// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "sheet_edit.h"

#include <QMimeData>

// Text box that asks `fits_` about incoming text before inserting it, and calls `refused_` instead
// when the answer is no.
SheetEdit::SheetEdit(QWidget* parent, std::function<bool(const QString&)> fits, std::function<void()> refused)
    : QPlainTextEdit(parent), fits_(std::move(fits)), refused_(std::move(refused)) {}

void SheetEdit::insertFromMimeData(const QMimeData* source) {
    // Data without text skips the check.
    if (source->hasText() && !fits_(source->text())) {
        refused_();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
