// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

#include <stdexcept>
#include <string>

namespace ladovik {

inline constexpr const char* ResultFileName = "Resul.txt";

// A failed save. what() is the text the user is shown: "File access denied"
// or "I/O error N" with the system's error number.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int errorNumber);
};

// The bytes of the result file: a header, a line of one space, the twelve
// rows in note order, each line ended by CR LF.
std::string ResultFileContent(const ChordState& state);

// Writes into the file the name opens, links followed by the kernel, so the
// owner, mode, ACL, attributes and hard links stay. A regular file keeps its
// old content whole unless the new one fits (space is reserved first where the
// file system can), and saves at the same moment take turns (flock and fcntl
// locks); a device or a FIFO just gets the bytes. A new file appears under its
// name only whole, and a failed save never removes a name. Neither a lock nor
// a reader that takes no bytes is waited for longer than 5 s without progress
// ("I/O error 11"); the disk's own flush is. A reader that goes away gives
// EPIPE, never SIGPIPE. Safe to call from any thread. Throws InOutError.
void SaveResults(const ChordState& state, const std::string& fileName = ResultFileName);

} // namespace ladovik
