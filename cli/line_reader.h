// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Lines of standard input, read with a bound. A line ends at LF; one CR
// before it is dropped, as is one at the very end of the input.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik::cli {

enum class LineRead { Line, TooLong, End, Error };

// The first line of `fd` and its line ending, and not a byte more, so that
// whoever reads `fd` next gets the second line: a regular file is read in one
// block and the offset set back to just after the line, anything else (a
// pipe, a terminal) byte by byte. A line of more than `maxLineBytes` bytes is
// TooLong, after at most maxLineBytes + 2 bytes read. An empty input is an
// empty Line. On Error errno says why.
LineRead ReadFirstLine(int fd, std::size_t maxLineBytes, std::string& line);

// Line after line through a buffer of fixed size, so memory stays the same
// whatever arrives: a line too long is skipped to its end without being kept.
class LineReader {
public:
    LineReader(int fd, std::size_t maxLineBytes, std::size_t bufferBytes);

    // `line` stays valid until the next call. On Error, ErrorNumber() says why.
    LineRead Next(std::string_view& line);
    int ErrorNumber() const { return errorNumber_; }

    // True when the next Next() may have to wait for input.
    bool Drained() const;

private:
    bool Fill();

    int fd_;
    std::size_t maxLineBytes_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool skipping_ = false; // inside a line already told TooLong
    int errorNumber_ = 0;
};

} // namespace ladovik::cli
