// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "result_file.h"

#include "file_descriptor.h"
#include "messages.h"
#include "windows1251.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace ladovik {

namespace {

using Clock = std::chrono::steady_clock;

// How long a save waits for another save's lock, and for a reader that takes
// no byte: a hung save, a lock held on a network share or a FIFO nobody reads
// ends the save instead of freezing it.
constexpr std::chrono::seconds Patience(5);
// What a save reports when that time has run out: the system's "try again".
constexpr int OutOfPatience = EAGAIN;

// Non-blocking, so that no open or write waits without a bound: a FIFO
// without a reader fails at once, a full one is waited for with poll().
constexpr int WriteFlags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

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
    if (RetryInterrupted(call) < 0) {
        Fail(errno);
    }
}

// The checked close of a save that went well; on every other path out the
// descriptor closes itself.
void Close(FileDescriptor& file) {
    if (const int error = file.Close()) {
        Fail(error);
    }
}

// A FIFO whose reader goes away must fail the save with EPIPE, not kill the
// process: SIGPIPE is held back in this thread while the save writes, and the
// one its own write raised is taken before the thread's mask comes back. The
// process's disposition of SIGPIPE is not touched.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
        sigset_t pending;
        pendingBefore_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        if (!pendingBefore_ && ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            while (::sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool pendingBefore_ = false;
};

std::string FolderOf(const std::string& fileName) {
    const auto slash = fileName.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

// On network file systems flock() is itself a record lock on the server,
// and there a second, fcntl() lock of the same file could stand in its way.
bool FlockIsRecordLock(int fd) {
    struct statfs where {};
    if (::fstatfs(fd, &where) != 0) {
        return false;
    }
    const auto type = static_cast<unsigned long>(where.f_type);
    return type == NFS_SUPER_MAGIC || type == CIFS_SUPER_MAGIC || type == SMB2_SUPER_MAGIC;
}

// Two saves at once would mix their bytes; a lock that stays taken ends the
// wait instead of freezing. Both kinds of lock count: flock() and the record
// locks of fcntl() (lockf, and what most other programs take).
void LockWithin(int fd) {
    const auto deadline = Clock::now() + Patience;
    bool whole = false;                  // flock() taken
    bool record = FlockIsRecordLock(fd); // fcntl() lock on the whole file taken, or not needed
    for (;;) {
        if (!whole) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno == ENOLCK || errno == EOPNOTSUPP) {
                whole = true; // taken, or no such locks here: write unguarded, as any program would
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                Fail(errno);
            }
        }
        if (whole && !record) {
            struct flock range {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET; // l_start 0 and l_len 0: the whole file
            if (::fcntl(fd, F_OFD_SETLK, &range) == 0 || errno == ENOLCK || errno == EINVAL ||
                errno == EOPNOTSUPP) {
                record = true;
            } else if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                Fail(errno);
            }
        }
        if (whole && record) {
            return;
        }
        if (Clock::now() >= deadline) {
            Fail(OutOfPatience);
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
    const int result = RetryInterrupted([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length); });
    if (result != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
        Fail(errno);
    }
    // Where the file system cannot reserve space, the write goes ahead
    // unguarded, as any other program's would.
}

// Until the descriptor takes bytes again (or has an error the next write
// reports), but not past the deadline.
void WaitUntilWritable(int fd, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            Fail(OutOfPatience);
        }
        pollfd target{fd, POLLOUT, 0};
        const int ready = ::poll(&target, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return;
        }
        if (ready < 0 && errno != EINTR) {
            Fail(errno);
        }
    }
}

// A short write goes round again until the system says why it cannot go on,
// or until no byte has moved for Patience.
void WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    auto deadline = Clock::now() + Patience;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            deadline = Clock::now() + Patience;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            WaitUntilWritable(fd, deadline);
        } else if (written == 0 || errno != EINTR) {
            Fail(written < 0 ? errno : EIO);
        }
    }
}

void WriteOpenFile(int fd, const std::string& content) {
    struct stat info {};
    Check([&] { return ::fstat(fd, &info); });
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
    LockWithin(fd);
    Reserve(fd, length);
    WriteAll(fd, content);
    Check([&] { return ::ftruncate(fd, length); });
    Check([&] { return ::fsync(fd); });
}

// Into the file the name opens, links followed by the kernel, with its own
// checks on them (and on files planted in shared folders: O_CREAT is what
// fs.protected_regular looks at). The name exists, so nothing is created,
// unless it goes again in the moment before the open.
void SaveInPlace(const std::string& fileName, const std::string& content) {
    const int fd = RetryInterrupted([&] { return ::open(fileName.c_str(), WriteFlags | O_CREAT, 0666); });
    if (fd < 0) {
        Fail(errno);
    }
    FileDescriptor file(fd);
    WriteOpenFile(fd, content);
    Close(file);
}

// Where the file system has no unnamed files: the name is created empty,
// and whatever reached the file stays if the save fails, since another save
// may have opened it meanwhile and written its rows. False if the name was
// there first.
bool SaveAsNewNamedFile(const std::string& fileName, const std::string& content) {
    const int fd =
        RetryInterrupted([&] { return ::open(fileName.c_str(), WriteFlags | O_CREAT | O_EXCL, 0666); });
    if (fd < 0) {
        if (errno == EEXIST) {
            return false;
        }
        Fail(errno);
    }
    FileDescriptor file(fd);
    WriteOpenFile(fd, content);
    Close(file);
    return true;
}

// Gives the unnamed file the name; false if the name appeared meanwhile.
bool LinkIntoPlace(int fd, const std::string& fileName) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, fileName.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    int error = errno;
    if (error == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
        // Without /proc: the direct way, which needs CAP_DAC_READ_SEARCH.
        if (::linkat(fd, "", AT_FDCWD, fileName.c_str(), AT_EMPTY_PATH) == 0) {
            return true;
        }
        error = errno == EEXIST ? EEXIST : error;
    }
    if (error == EEXIST) {
        return false;
    }
    Fail(error);
}

// The new name must survive a crash as well as its content. A folder one may
// write but not read cannot be opened for that; the file is already whole under
// its name then, so the save has succeeded all the same.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) {
            return;
        }
        Fail(errno);
    }
    FileDescriptor directory(fd);
    if (RetryInterrupted([&] { return ::fsync(fd); }) != 0 && errno != EINVAL) {
        Fail(errno);
    }
    Close(directory);
}

// A new file appears under its name whole and only once: it is written as an
// unnamed file in the same folder and then linked into place, so a save that
// fails leaves no name behind, and never takes one away. False if the name
// appeared meanwhile, written by someone else.
bool SaveAsNewFile(const std::string& fileName, const std::string& content) {
    const std::string folder = FolderOf(fileName);
    const int fd =
        RetryInterrupted([&] { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            return SaveAsNewNamedFile(fileName, content);
        }
        Fail(errno);
    }
    FileDescriptor file(fd);
    Reserve(fd, static_cast<off_t>(content.size()));
    WriteAll(fd, content);
    Check([&] { return ::fsync(fd); });
    if (!LinkIntoPlace(fd, fileName)) {
        return false;
    }
    Close(file);
    SyncFolder(folder);
    return true;
}

// No name at all, as opposed to a link that leads nowhere, which the kernel
// follows when the file is opened with O_CREAT.
bool NameIsFree(const std::string& fileName) {
    struct stat info {};
    return ::stat(fileName.c_str(), &info) != 0 && errno == ENOENT && ::lstat(fileName.c_str(), &info) != 0 &&
           errno == ENOENT;
}

} // namespace

InOutError::InOutError(int errorNumber) : std::runtime_error(ErrorText(errorNumber)) {}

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
    const PipeSignalHeld pipeSignal;
    if (NameIsFree(fileName) && SaveAsNewFile(fileName, content)) {
        return;
    }
    SaveInPlace(fileName, content);
}

} // namespace ladovik
