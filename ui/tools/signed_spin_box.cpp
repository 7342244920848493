// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "signed_spin_box.h"

namespace {

// The number Signed wrote, or that the user typed with or without a plus.
int SignedValue(QStringView text, bool* number = nullptr) {
    return (text.startsWith(u'+') ? text.mid(1) : text).toInt(number);
}

} // namespace

QString SignedSpinBox::Signed(int value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

QString SignedSpinBox::textFromValue(int value) const {
    return Signed(value);
}

int SignedSpinBox::valueFromText(const QString& text) const {
    return SignedValue(text);
}

QValidator::State SignedSpinBox::validate(QString& text, int&) const {
    if (text.isEmpty() || text == u"+" || text == u"-") {
        return QValidator::Intermediate;
    }
    bool number = false;
    const int value = SignedValue(text, &number);
    return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
}
