// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "chord_activation.h"

#include "chord_player.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

// Turns a left-button release or a plain Enter, Return or Space on a widget into one strum.
// Install hangs an event filter on the widget and makes it the filter's parent, so the two go
// together; both kinds of input end in Activate, which asks the shape source afresh each time.
ChordActivation* ChordActivation::Install(QWidget* widget, ShapeSource shape, ChordPlayer* player) {
    auto* activation = new ChordActivation(widget, std::move(shape), player ? player : ChordPlayer::Shared());
    widget->installEventFilter(activation);
    // Keys reach only a control that can take the focus.
    if (widget->focusPolicy() == Qt::NoFocus) {
        widget->setFocusPolicy(Qt::StrongFocus);
    }
    return activation;
}

ChordActivation::ChordActivation(QWidget* widget, ShapeSource shape, ChordPlayer* player)
    : QObject(widget), shape_(std::move(shape)), player_(player) {}

void ChordActivation::Activate() {
    const ladovik::sound::Shape shape = shape_();
    if (shape.empty()) {
        emit NothingToPlay();
        return;
    }
    player_->Strum(shape);
}

bool ChordActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Activate();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The numeric pad's Enter arrives with KeypadModifier, so that one is let through;
        // Ctrl+Enter and the like stay free for shortcuts.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // A held key strums once, yet its repeats are still swallowed by the return below
                // and don't reach the widget.
                if (!key->isAutoRepeat()) {
                    Activate();
                }
                return true;
            default:
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
