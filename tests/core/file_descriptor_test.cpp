// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The one owner of a file descriptor: closed once, whoever holds it last.

#include "file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <utility>

namespace {

using ladovik::FileDescriptor;

bool IsOpenInProcess(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

TEST(FileDescriptorTest, ClosesOnceWhoeverHoldsItLast) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        FileDescriptor first(fd);
        FileDescriptor second(std::move(first));
        EXPECT_FALSE(first.IsOpen());
        FileDescriptor third;
        third = std::move(second);
        EXPECT_EQ(third.Get(), fd);
        EXPECT_TRUE(IsOpenInProcess(fd));
    }
    EXPECT_FALSE(IsOpenInProcess(fd));
}

TEST(FileDescriptorTest, CloseTellsTheErrorAndReleaseHandsItOver) {
    FileDescriptor none;
    EXPECT_EQ(none.Close(), 0);

    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FileDescriptor kept(fd);
    EXPECT_EQ(kept.Release(), fd);
    EXPECT_FALSE(kept.IsOpen());
    EXPECT_TRUE(IsOpenInProcess(fd));
    ASSERT_EQ(::close(fd), 0);

    FileDescriptor stale(fd); // already closed: the close says so
    EXPECT_EQ(stale.Close(), EBADF);
}

} // namespace
