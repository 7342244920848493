// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ladovik::cli {

// Reads lines from a file descriptor into a buffer of fixed size, so memory
// stays the same whatever arrives. A line ends at LF; one CR before it is
// dropped, as is one at the very end of the input.
class LineReader {
public:
    enum class Result { Line, TooLong, End, Error };

    // A line of more than `maxLineBytes` bytes (without its line ending) is
    // TooLong; the buffer holds `bufferBytes`, at least maxLineBytes + 2.
    LineReader(int fd, std::size_t maxLineBytes, std::size_t bufferBytes);

    // After TooLong, the next call first skips the rest of that line.
    Result Next(std::string& line);

    // errno of the failed read, after Error.
    int ErrorNumber() const { return errorNumber_; }

private:
    bool Fill();
    Result SkipRestOfLine();

    int fd_;
    std::size_t maxLineBytes_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool inLongLine_ = false;
    int errorNumber_ = 0;
};

} // namespace ladovik::cli
