// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "wrapped_label.h"

#include <QEvent>

#include <algorithm>

// Keeps the last few heights measured for a word-wrapped label, so that a width already seen costs
// no new layout. heightForWidth looks the width up and falls back on QLabel; a change of text,
// font or style empties the cache.
WrappedLabel::WrappedLabel(QWidget* parent) : WrappedLabel(QString(), parent) {}

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
    // setText is no virtual: the text the heights were measured for tells them stale.
    if (measured_ != text()) {
        measured_ = text();
        kept_ = 0;
    }
    const auto end = heights_.begin() + static_cast<std::ptrdiff_t>(kept_);
    const auto found =
        std::find_if(heights_.begin(), end, [width](const auto& kept) { return kept.first == width; });
    if (found != end) {
        return found->second;
    }
    const int height = QLabel::heightForWidth(width);
    kept_ = std::min(kept_ + 1, heights_.size());
    // Moves the kept pairs one place back to free the front; with four kept, the oldest
    // measurement is overwritten.
    std::move_backward(heights_.begin(), heights_.begin() + static_cast<std::ptrdiff_t>(kept_) - 1,
                       heights_.begin() + static_cast<std::ptrdiff_t>(kept_));
    heights_.front() = {width, height};
    return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The text stays the same here, so heightForWidth's comparison would not notice.
        kept_ = 0;
    }
    QLabel::changeEvent(event);
}
