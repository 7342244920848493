// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "wav_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace ladovik::sound {

namespace {

// Builds a WAV file in memory and puts bytes on disk. WavBytes lays out the header and the samples
// through PutLittle and Sample; WriteWholeFile then takes any bytes, not just sound. It looks at
// what the path leads to first: a folder is refused, another non-regular file goes to WriteDevice,
// and the rest is written under a temporary name and renamed.
constexpr int Channels = 2;
constexpr int BytesPerSample = 2;

// Lowest byte first: 44100 is 0xAC44, so with size 4 it becomes 44 AC 00 00.
void PutLittle(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xffU);
    }
}

std::int16_t Sample(float value) {
    const float clipped = std::clamp(value, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767, so -32768
    // is never produced.
    return static_cast<std::int16_t>(std::lrint(clipped * 32767.0f));
}

std::string Reason(int error) {
    return std::strerror(error);
}

// One write may take only part of the bytes, so the rest is offered again; a signal's interruption
// is no failure. On false, errno holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name no one else is writing: the file's own with a dot before and a number after.
std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = path;
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += '.';
    hidden += std::to_string(::getpid());
    hidden += '-';
    hidden += std::to_string(counter++);
    hidden += '-';
    hidden += std::to_string(attempt);
    name.replace_filename(hidden);
    return name;
}

std::optional<std::string> WriteDevice(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Reason(errno);
    }
    const bool written = WriteAll(fd, bytes);
    // Saved before close, which may overwrite errno. A failed write is reported ahead of a failed
    // close.
    const int error = errno;
    if (::close(fd) != 0 && written) {
        return Reason(errno);
    }
    return written ? std::nullopt : std::optional(Reason(error));
}

} // namespace

std::string WavBytes(std::span<const float> stereoFrames, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(stereoFrames.size() * BytesPerSample);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    PutLittle(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittle(bytes, 16, 4);
    PutLittle(bytes, 1, 2); // PCM
    PutLittle(bytes, Channels, 2);
    PutLittle(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 * 2 * 2 = 176400.
    PutLittle(bytes, static_cast<std::uint32_t>(sampleRate * Channels * BytesPerSample), 4);
    PutLittle(bytes, Channels * BytesPerSample, 2);
    PutLittle(bytes, 8 * BytesPerSample, 2);
    bytes += "data";
    PutLittle(bytes, dataSize, 4);
    for (const float value : stereoFrames) {
        PutLittle(bytes, static_cast<std::uint16_t>(Sample(value)), 2);
    }
    return bytes;
}

std::optional<std::string> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return Reason(EISDIR);
        }
        if (!S_ISREG(info.st_mode)) {
            return WriteDevice(path, bytes);
        }
    }
    std::filesystem::path temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0; ++attempt) {
        temporary = TemporaryName(path, attempt);
        // O_EXCL never opens a file that is already there; a taken name only leads to the next
        // attempt, up to number 100.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) {
            return Reason(errno);
        }
    }
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        return std::optional(Reason(error));
    };
    // The data must reach the disk before the rename, or a crash could leave the name on
    // incomplete content.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (::close(fd) != 0) {
        return fail(errno);
    }
    // The temporary file is in the same folder, so the rename stays within one file system and
    // replaces the name in one step.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail(errno);
    }
    return std::nullopt;
}

} // namespace ladovik::sound
