// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace ladovik::cli {

namespace {

constexpr std::u32string_view Program = U"ladovik-cli: ";
// Standard output goes out in blocks of about this size, however it is printed.
constexpr std::size_t BlockBytes = 64 * 1024;

bool WriteAll(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

} // namespace

void GuardStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int opened = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            if (opened != -1 && opened != fd) {
                dup2(opened, fd);
                close(opened);
            }
        }
    }
}

void Console::Print(std::u32string_view text) {
    Write(text_.Encode(text));
}

void Console::Write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= BlockBytes) {
        Flush();
    }
}

void Console::Flush() {
    // Taken out first: a failure reports itself, and a report flushes.
    std::string out;
    out.swap(pending_);
    std::string_view left = out;
    while (!left.empty() && !outputFailed_) {
        const ssize_t written = write(STDOUT_FILENO, left.data(), left.size());
        if (written >= 0) {
            left.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            OutputFailure(errno);
        }
    }
    out.clear();
    pending_.swap(out); // keeps the block's capacity
}

void Console::OutputFailure(int errorNumber) {
    outputFailed_ = true;
    Raise(StreamError);
    Report(U"ошибка записи в стандартный вывод: " + SystemReason(errorNumber));
}

void Console::Report(std::u32string_view message) {
    ReportPlain(std::u32string(Program) + std::u32string(message));
}

void Console::ReportPlain(std::u32string_view line) {
    // Rows gathered so far go first, so that a message comes after the rows
    // before it when both streams go to one place.
    Flush();
    if (!WriteError(line)) {
        Raise(StreamError);
    }
}

void Console::ReportReadError(int errorNumber) {
    Raise(StreamError);
    Report(U"ошибка чтения стандартного ввода: " + SystemReason(errorNumber));
}

bool Console::WriteError(std::u32string_view line) {
    if (errorFailed_) {
        return false;
    }
    errorFailed_ = !WriteAll(stderr, text_.Encode(std::u32string(line) + U"\n"));
    return !errorFailed_;
}

// strerror's text is already in the locale's charset.
std::u32string Console::SystemReason(int errorNumber) {
    return text_.DecodeEscaping(std::strerror(errorNumber)) + U".";
}

ExitStatus Console::Close() {
    Flush();
    // Output that only fails on close (a full disk over NFS) still counts.
    if (std::fclose(stdout) != 0 && !outputFailed_) {
        OutputFailure(errno);
    }
    if (std::fclose(stderr) != 0) {
        Raise(StreamError);
    }
    return status_;
}

} // namespace ladovik::cli
