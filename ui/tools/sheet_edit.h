// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QPlainTextEdit>

#include <functional>

// The sheet's text box, which takes a paste or a drop only while the sheet stays within what a song
// file may hold; `fits` says whether the sheet still does with the text put in place of the selection.
class SheetEdit : public QPlainTextEdit {
public:
    SheetEdit(QWidget* parent, std::function<bool(const QString&)> fits, std::function<void()> refused);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::function<bool(const QString&)> fits_;
    std::function<void()> refused_;
};
