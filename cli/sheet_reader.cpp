// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ladovik::cli {

SheetReader::SheetReader(int fd, std::size_t bufferBytes) : fd_(fd), buffer_(bufferBytes) {}

// Moves what is left to the front and reads once more; false on a read error.
bool SheetReader::Fill() {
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

SheetReader::Result SheetReader::Next(std::string& text) {
    for (std::size_t searched = begin_;;) {
        char* first = buffer_.data() + begin_;
        char* newline = std::find(buffer_.data() + searched, buffer_.data() + end_, '\n');
        if (newline != buffer_.data() + end_) {
            text.assign(first, newline + 1);
            begin_ = static_cast<std::size_t>(newline + 1 - buffer_.data());
            return Result::Line;
        }
        if (atEnd_) {
            if (begin_ == end_) {
                return Result::End;
            }
            text.assign(first, buffer_.data() + end_);
            begin_ = end_;
            return Result::Line;
        }
        if (end_ - begin_ == buffer_.size()) {
            text.assign(first, buffer_.data() + end_);
            begin_ = end_ = 0;
            return Result::Piece;
        }
        searched = end_ - begin_; // where the search goes on once Fill has moved the rest to the front
        if (!Fill()) {
            return Result::Error;
        }
    }
}

} // namespace ladovik::cli
