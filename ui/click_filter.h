// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QObject>

class QWidget;

// Qt's labels and frames have no clicked() signal. A watched widget reports a
// left-button click (press and release on it) through clicked().
class ClickFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void Watch(QWidget* widget);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
