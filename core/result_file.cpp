// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "result_file.h"

#include "messages.h"
#include "windows1251.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace ladovik {

namespace {

std::string ErrorText(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EROFS:
        return messages::FileAccessDenied;
    default:
        return "I/O error " + std::to_string(errorNumber);
    }
}

[[noreturn]] void Fail(int errorNumber) {
    throw InOutError(errorNumber);
}

template <typename Call> void Check(Call call) {
    int result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        Fail(errno);
    }
}

// Closes on every path out; Close() is the checked close of a save that went well.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            Fail(errno);
        }
    }

private:
    int fd_;
};

// The kernel resolves the name, so its own checks on links apply. O_EXCL first
// tells a file this save creates from one that was there; a FIFO without a
// reader fails at once instead of waiting for one.
int OpenByName(const std::string& fileName, bool& created) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(fileName.c_str(), Flags | O_EXCL, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(fileName.c_str(), Flags, 0666);
    }
    if (fd < 0) {
        Fail(errno);
    }
    return fd;
}

// Two saves at once would mix their bytes; a lock that stays taken (a hung
// save, a lock held on a network share) ends the wait instead of freezing.
void LockWithin(int fd, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == ENOLCK || errno == EOPNOTSUPP) {
            return; // no locks on this file system: write unguarded, as any program would
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            Fail(errno);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Fails before the first old byte changes if the new content cannot fit.
void Reserve(int fd, off_t length) {
    // A reservation that keeps the size never meets the file-size limit; the
    // write would, part way through.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(length) > limit.rlim_cur) {
        Fail(EFBIG);
    }
    // The size stays as it is so that a failure here leaves the old content alone.
    int result;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
        Fail(errno);
    }
    // Where the file system cannot reserve space, the write goes ahead
    // unguarded, as any other program's would.
}

// A short write goes round again until the system says why it cannot go on.
void WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            Fail(written < 0 ? errno : EIO);
        }
        done += static_cast<std::size_t>(written);
    }
}

void WriteOpenFile(int fd, const struct stat& info, const std::string& content) {
    // Blocking from here on: a FIFO's reader may take its time.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        Fail(EISDIR);
    }
    if (S_ISSOCK(info.st_mode)) {
        Fail(ENXIO);
    }
    if (!S_ISREG(info.st_mode)) {
        // A device or a FIFO takes the bytes and nothing else.
        WriteAll(fd, content);
        return;
    }
    const auto length = static_cast<off_t>(content.size());
    LockWithin(fd, std::chrono::seconds(5));
    Reserve(fd, length);
    WriteAll(fd, content);
    Check([&] { return ::ftruncate(fd, length); });
    Check([&] { return ::fsync(fd); });
}

// Only while the name still leads to the very file this save created.
void RemoveCreated(const std::string& fileName, const struct stat& opened) {
    struct stat named {};
    if (::lstat(fileName.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino) {
        ::unlink(fileName.c_str());
    }
}

} // namespace

InOutError::InOutError(int errorNumber)
    : std::runtime_error(ErrorText(errorNumber)), errorNumber_(errorNumber) {}

std::string ResultFileContent(const ChordState& state) {
    static const std::string header = *Utf8ToWindows1251(messages::ResultHeader);
    constexpr const char* LineEnd = "\r\n";
    std::string content = header + LineEnd + " " + LineEnd;
    for (const std::string& row : state.ResultRows) {
        content += row;
        content += LineEnd;
    }
    return content;
}

void SaveResults(const ChordState& state, const std::string& fileName) {
    const std::string content = ResultFileContent(state);
    bool created = false;
    FileDescriptor file(OpenByName(fileName, created));
    struct stat info {};
    try {
        Check([&] { return ::fstat(file.Get(), &info); });
        WriteOpenFile(file.Get(), info, content);
        file.Close();
    } catch (const InOutError&) {
        if (created) {
            RemoveCreated(fileName, info);
        }
        throw;
    }
}

} // namespace ladovik
