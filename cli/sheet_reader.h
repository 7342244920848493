// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ladovik::cli {

// Reads a song from a file descriptor into a buffer of fixed size, so memory
// stays the same however long the song. Unlike LineReader it keeps each line's
// ending as it came, and hands a line longer than the buffer on in pieces
// rather than leaving it out.
class SheetReader {
public:
    enum class Result {
        Line,  // a line with its ending ("\n", "\r\n", or none at the end of the input)
        Piece, // the next part of a line longer than the buffer; its last part comes as Line
        End,
        Error,
    };

    SheetReader(int fd, std::size_t bufferBytes);

    Result Next(std::string& text);

    // errno of the failed read, after Error.
    int ErrorNumber() const { return errorNumber_; }

private:
    bool Fill();

    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    int errorNumber_ = 0;
};

} // namespace ladovik::cli
