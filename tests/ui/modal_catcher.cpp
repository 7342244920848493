// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "modal_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

// Records message boxes as the application shows them, then answers them so that a blocking call
// returns to its caller. The filter adds an entry at the Show event and leaves size, font and text
// fit to a zero timer, which runs inside the box's event loop just before the answer.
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
        boxes_.push_back(
            {box->icon(), box->windowTitle(), box->text(), buttons, box->isModal(), {}, {}, false});
        // Pressed from the box's own event loop, once it runs.
        QTimer::singleShot(0, box, [this, box, index = boxes_.size() - 1] {
            // Found again by index, because another box shown meanwhile may grow the vector and
            // move its entries.
            Box& seen = boxes_[index];
            seen.size = box->size();
            seen.font = box->font();
            seen.textFits = true;
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty() && label->isVisible()) {
                    seen.textFits &= label->contentsRect().width() >=
                                     label->fontMetrics().horizontalAdvance(label->text());
                }
            }
            if (!box->buttons().isEmpty()) {
                box->buttons().constFirst()->click();
            } else {
                // A box without buttons has nothing to click and is closed through reject.
                box->reject();
            }
        });
    }
    return false;
}
