// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "exit_status.h"
#include "locale_text.h"

#include <string>
#include <string_view>

namespace ladovik::cli {

// Makes closed standard descriptors fail as closed ones do, while keeping any
// file opened later (Resul.txt) from taking their numbers: each closed one is
// opened on /dev/null in the direction it can never be used.
void GuardStandardDescriptors();

// Standard output and error in the locale's charset. Every write is checked;
// the first failure is told on standard error (while it still takes text)
// and raises the status to StreamError, after which output stops. Standard
// output is gathered and written in blocks: when Flush() is called, when a
// block is full, before a message, and on Close().
class Console {
public:
    explicit Console(LocaleText& text) : text_(text) {}

    void Print(std::u32string_view text);
    // Bytes already in the locale's charset.
    void Write(std::string_view bytes);
    // Writes out what is gathered.
    void Flush();
    // `message` as one line of standard error, after "ladovik-cli: ".
    void Report(std::u32string_view message);
    // A line of standard error as it stands.
    void ReportPlain(std::u32string_view line);
    // The failure of standard input, with the system's reason.
    void ReportReadError(int errorNumber);

    void Raise(ExitStatus status) { status_ = Worse(status_, status); }
    ExitStatus Status() const { return status_; }
    bool OutputFailed() const { return outputFailed_; }

    // Closes standard output and error; the status to exit with.
    ExitStatus Close();

private:
    void OutputFailure(int errorNumber);
    bool WriteError(std::u32string_view line);
    std::u32string SystemReason(int errorNumber);

    LocaleText& text_;
    std::string pending_;
    ExitStatus status_ = Success;
    bool outputFailed_ = false;
    bool errorFailed_ = false;
};

} // namespace ladovik::cli
