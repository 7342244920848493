// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "line_reader.h"

#include "file_descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace ladovik::cli {

namespace {

// A line that fits, and CR LF after it, are found within this many bytes.
std::size_t Window(std::size_t maxLineBytes) {
    // With a limit of 4, "abcd" and CR LF take 6 bytes. Six bytes without an LF hold at least 5 of
    // text even if the last is a CR, so the line is too long.
    return maxLineBytes + 2;
}

// Drops the CR before measuring: with a limit of 4, "abcd\r" is a Line. Only one CR goes, so
// "ab\r\r" keeps the other.
LineRead Ended(std::string_view& line, std::size_t maxLineBytes) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line.size() > maxLineBytes ? LineRead::TooLong : LineRead::Line;
}

ssize_t ReadSome(int fd, char* into, std::size_t size) {
    return RetryInterrupted([&] { return read(fd, into, size); });
}

// A failed fstat counts as not regular, which leads to the byte by byte reading.
bool RegularFile(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

LineRead ReadFirstLine(int fd, std::size_t maxLineBytes, std::string& line) {
    // The offset need not be 0, as an earlier reader may have taken part of the file. -1 means
    // that bytes read too far could not be given back.
    const off_t start = RegularFile(fd) ? lseek(fd, 0, SEEK_CUR) : -1;
    std::string bytes(Window(maxLineBytes), '\0');
    std::size_t have = 0;
    const char* newline = nullptr;
    while (have < bytes.size() && newline == nullptr) {
        const ssize_t got = ReadSome(fd, bytes.data() + have, start == -1 ? 1 : bytes.size() - have);
        if (got == -1) {
            return LineRead::Error;
        }
        if (got == 0) {
            break;
        }
        // Only the new bytes are searched; the earlier ones had no LF.
        newline = static_cast<const char*>(std::memchr(bytes.data() + have, '\n', static_cast<size_t>(got)));
        have += static_cast<std::size_t>(got);
    }
    const std::size_t lineBytes =
        newline != nullptr ? static_cast<std::size_t>(newline - bytes.data()) : have;
    const std::size_t consumed = newline != nullptr ? lineBytes + 1 : have;
    // From offset 10, a block "C G\nAm\n" has 7 bytes, of which 4 are consumed, so the offset goes
    // back to 14.
    if (consumed < have && lseek(fd, start + static_cast<off_t>(consumed), SEEK_SET) == -1) {
        return LineRead::Error;
    }
    if (newline == nullptr && have == bytes.size()) {
        return LineRead::TooLong;
    }
    std::string_view view(bytes.data(), lineBytes);
    const LineRead result = Ended(view, maxLineBytes);
    line.assign(view);
    return result;
}

// The buffer holds at least one window, whatever size is asked for, so Next can judge any line
// without growing it.
LineReader::LineReader(int fd, std::size_t maxLineBytes, std::size_t bufferBytes)
    : fd_(fd), maxLineBytes_(maxLineBytes), buffer_(std::max(bufferBytes, Window(maxLineBytes))) {}

bool LineReader::Drained() const {
    return !atEnd_ && std::memchr(buffer_.data() + begin_, '\n', end_ - begin_) == nullptr;
}

// Moves what is left to the front and reads once more; false on a read error.
bool LineReader::Fill() {
    // This overwrites the bytes that the last `line` pointed to, which is why that view ends with
    // the next call.
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    const ssize_t got = ReadSome(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got == -1) {
        errorNumber_ = errno;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    // Next calls only with less than a window left, so there is room to read and 0 bytes can only
    // mean the end.
    atEnd_ = got == 0;
    return true;
}

LineRead LineReader::Next(std::string_view& line) {
    for (;;) {
        const char* first = buffer_.data() + begin_;
        const std::size_t left = end_ - begin_;
        if (const auto* newline = static_cast<const char*>(std::memchr(first, '\n', left))) {
            begin_ += static_cast<std::size_t>(newline - first) + 1;
            // This LF ends the line already told TooLong; its tail is dropped and the search goes
            // on behind it.
            if (std::exchange(skipping_, false)) {
                continue;
            }
            line = std::string_view(first, static_cast<std::size_t>(newline - first));
            return Ended(line, maxLineBytes_);
        }
        // The tail is thrown away at once, which leaves the whole buffer for the next read.
        if (skipping_) {
            begin_ = end_;
        } else if (left >= Window(maxLineBytes_)) {
            begin_ = end_;
            skipping_ = true;
            return LineRead::TooLong;
        } else if (atEnd_) {
            // A last line without LF is still a Line: "C\nG" gives two, "C\n" one.
            if (left == 0) {
                return LineRead::End;
            }
            begin_ = end_;
            line = std::string_view(first, left);
            return Ended(line, maxLineBytes_);
        }
        // Reached only while skipping: the input ended inside a line already told.
        if (atEnd_) {
            return LineRead::End;
        }
        if (!Fill()) {
            return LineRead::Error;
        }
    }
}

} // namespace ladovik::cli
