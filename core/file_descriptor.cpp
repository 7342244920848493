// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "file_descriptor.h"

#include <unistd.h>

namespace ladovik {

// Closes a held descriptor on destruction, reassignment or request, and skips the -1 that Release
// leaves behind.
FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.Release();
    }
    return *this;
}

int FileDescriptor::Close() noexcept {
    // fd_ becomes -1 before the close, so the destructor cannot close a reused number.
    const int fd = Release();
    if (fd < 0 || ::close(fd) == 0) {
        return 0;
    }
    return errno;
}

} // namespace ladovik
