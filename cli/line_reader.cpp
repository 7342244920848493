// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ladovik::cli {

LineReader::LineReader(int fd, std::size_t maxLineBytes, std::size_t bufferBytes)
    : fd_(fd), maxLineBytes_(maxLineBytes), buffer_(std::max(bufferBytes, maxLineBytes + 2)) {}

// Moves what is left to the front and reads once more; false on a read error.
bool LineReader::Fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        const ssize_t got = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            atEnd_ = true;
            return true;
        }
        if (errno != EINTR) {
            errorNumber_ = errno;
            return false;
        }
    }
}

LineReader::Result LineReader::SkipRestOfLine() {
    for (;;) {
        const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
        const auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
        const auto newline = std::find(first, last, '\n');
        if (newline != last) {
            begin_ = static_cast<std::size_t>(newline - buffer_.begin()) + 1;
            inLongLine_ = false;
            return Result::Line;
        }
        begin_ = end_ = 0;
        if (atEnd_) {
            return Result::End;
        }
        if (!Fill()) {
            return Result::Error;
        }
    }
}

LineReader::Result LineReader::Next(std::string& line) {
    if (inLongLine_) {
        if (const Result skipped = SkipRestOfLine(); skipped != Result::Line) {
            return skipped;
        }
    }
    // A line that fits, with CR LF after it, is found within this many bytes.
    const std::size_t window = maxLineBytes_ + 2;
    for (;;) {
        const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
        const auto last = first + static_cast<std::ptrdiff_t>(std::min(end_ - begin_, window));
        const auto newline = std::find(first, last, '\n');
        if (newline != last || atEnd_ || end_ - begin_ >= window) {
            const bool ended = newline != last || (atEnd_ && end_ - begin_ < window);
            if (!ended) {
                inLongLine_ = true;
                return Result::TooLong;
            }
            if (newline == last && first == last) {
                return Result::End;
            }
            line.assign(first, newline);
            begin_ = static_cast<std::size_t>(newline - buffer_.begin()) + (newline != last ? 1 : 0);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return line.size() > maxLineBytes_ ? Result::TooLong : Result::Line;
        }
        if (!Fill()) {
            return Result::Error;
        }
    }
}

} // namespace ladovik::cli
