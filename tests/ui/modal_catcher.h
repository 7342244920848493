// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>

#include <vector>

// Watches the whole application for message boxes: notes what each one showed
// and presses its first button, so a test sees the box and never hangs on it.
class ModalCatcher : public QObject {
    Q_OBJECT

public:
    struct Box {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QStringList buttons;
        bool modal;
        QSize size;    // once laid out, as the box is answered
        QFont font;    // the box's own
        bool textFits; // every label of the box as wide as its text
    };

    ModalCatcher();
    ~ModalCatcher() override;

    const std::vector<Box>& Boxes() const { return boxes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Box> boxes_;
};
