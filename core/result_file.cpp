#include "result_file.h"

#include "messages.h"
#include "windows1251.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace ladovik {

namespace fs = std::filesystem;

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

// Follows a chain of symbolic links to the file that really receives the content.
fs::path FinalTarget(fs::path path) {
    constexpr int MaxLinks = 40;
    for (int hops = 0; hops < MaxLinks; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::error_code error;
        fs::path next = fs::read_symlink(path, error);
        if (error) {
            Fail(error.value());
        }
        path = next.is_relative() ? path.parent_path() / next : next;
    }
    Fail(ELOOP);
}

// Closes on every path out; Release() hands the descriptor back for a checked close.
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

// Writes everything, sync included; a short write goes round again until the
// system reports why it cannot go on.
void WriteAll(const FileDescriptor& file, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(file.Get(), content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            Fail(written < 0 ? errno : EIO);
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(file.Get()) != 0) {
        Fail(errno);
    }
}

// For a writable file in a folder where nothing new may be created.
void WriteInPlace(const fs::path& target, const std::string& content) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        Fail(errno);
    }
    WriteAll(file, content);
    if (::ftruncate(file.Get(), static_cast<off_t>(content.size())) != 0) {
        Fail(errno);
    }
    file.Close();
}

fs::path TemporaryName(const fs::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    constexpr const char* Digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char& c : suffix) {
        c = Digits[random() % 36];
    }
    return target.parent_path() / ("." + target.filename().string() + "." + suffix);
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
    const fs::path target = FinalTarget(fileName);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // The rename below would replace a read-only file; refuse it as writing would.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        Fail(errno);
    }
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            WriteInPlace(target, content);
            return;
        }
        Fail(error);
    }

    try {
        FileDescriptor file(fd);
        if (exists) {
            // The umask may have narrowed the mode; the owner is kept where we may.
            (void)::fchmod(file.Get(), mode);
            (void)::fchown(file.Get(), existing.st_uid, existing.st_gid);
        }
        WriteAll(file, content);
        file.Close();
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            Fail(errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

} // namespace ladovik
