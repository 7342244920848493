// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "modal_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>

ModalCatcher::ModalCatcher() {
    qApp->installEventFilter(this);
}

ModalCatcher::~ModalCatcher() {
    qApp->removeEventFilter(this);
}

bool ModalCatcher::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
        QStringList buttons;
        for (const QAbstractButton* button : box->buttons()) {
            buttons << button->text();
        }
        boxes_.push_back({box->icon(), box->windowTitle(), box->text(), buttons, box->isModal()});
        // Pressed from the box's own event loop, once it runs.
        QTimer::singleShot(0, box, [box] {
            if (!box->buttons().isEmpty()) {
                box->buttons().constFirst()->click();
            } else {
                box->reject();
            }
        });
    }
    return false;
}
