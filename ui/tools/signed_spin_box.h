// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QSpinBox>

// A spin box that shows a shift up as "+2", as musicians write it, and takes
// a number typed with or without its plus.
class SignedSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // "+2" for a shift up, as musicians write it.
    static QString Signed(int value);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
};
