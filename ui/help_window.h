// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The help window: the fixed help text and a button that hides the window.
// Created hidden at start-up and kept until the program ends.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

public slots:
    void prClose();

private:
    void BuildWindow();
    void BuildMemo();
    void BuildButton();
    void ConnectHandlers();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};
