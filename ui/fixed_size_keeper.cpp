// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "fixed_size_keeper.h"

#include "application.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates Filling = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

FixedSizeKeeper::FixedSizeKeeper(QWidget* window) : QObject(window), window_(window), size_(window->size()) {
    window->installEventFilter(this);
}

// The request goes to the window system before the widget hears of it, so the
// size must be freed when the request is made, not when the new state arrives.
void FixedSizeKeeper::Release() {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_->windowHandle()) {
        // Spontaneous: the window system's word, not a request of ours.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            if (window_->windowHandle()->windowStates() & Filling) {
                filled_ = true;
            } else if (filled_) {
                normalAgain_ = true;
            }
        }
        return false;
    }
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        if (!watchingHandle_ && window_->windowHandle()) {
            watchingHandle_ = true;
            window_->windowHandle()->installEventFilter(this);
            Application::ConnectGuarded(window_->windowHandle(), &QWindow::windowStateChanged, this,
                                        [this](Qt::WindowState state) {
                                            if (state & Filling) {
                                                Release();
                                            }
                                        });
        }
        break;
    case QEvent::WindowStateChange:
        if (window_->windowState() & Filling) {
            Release();
            QTimer::singleShot(0, window_, [this] { window_->showNormal(); });
        }
        break;
    case QEvent::Resize:
        // Back at the normal size the window system chose: fixed again. Once it
        // has said normal after the filling, any size is undone: one it offered
        // while the size was free, say from a drag at an edge, would stay.
        if (!(window_->windowState() & Filling) && window_->minimumSize() != window_->maximumSize() &&
            (window_->size() == size_ || normalAgain_)) {
            filled_ = normalAgain_ = false;
            window_->setFixedSize(size_);
        }
        break;
    default:
        break;
    }
    return false;
}
