// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about window: the program's picture, name and version, who made it and
// how to reach them. Created hidden at start-up and kept until the program ends.
class TAboutBox1 : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox1(QWidget* parent = nullptr);

public slots:
    void prClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void BuildPanel();
    void BuildButton();
    void ConnectHandlers();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* version_ = nullptr; // in the free space under the product name
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* OKButton = nullptr;
};
