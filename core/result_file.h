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
    int ErrorNumber() const { return errorNumber_; }

private:
    int errorNumber_;
};

// The bytes of the result file: a header, a line of one space, the twelve
// rows in note order, each line ended by CR LF.
std::string ResultFileContent(const ChordState& state);

// Writes into the file the name opens, links followed by the kernel, so the
// owner, mode, ACL, attributes and hard links stay. A regular file keeps its
// old content whole unless the new one fits (space is reserved first where the
// file system can), and saves at the same moment take turns; a device or a
// FIFO just gets the bytes. A file this save created is removed if it fails.
// Throws InOutError.
void SaveResults(const ChordState& state, const std::string& fileName = ResultFileName);

} // namespace ladovik
