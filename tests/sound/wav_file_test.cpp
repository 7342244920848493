// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "wav_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace ladovik::sound_test {

namespace {

namespace fs = std::filesystem;

// Builds the number from its highest byte down, since WAV stores the lowest first: bytes 44 AC
// give 0xAC, then 0xAC44, which is 44100. The cast to unsigned char keeps a byte above 0x7F from
// spreading its sign over the upper bits. The caller must keep at + size within the string, and
// size at most 4.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// A file that can't be opened reads as an empty string, not as an error.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class WavFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("ladovik-wav-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Directory order is unspecified, so compare the result only with a list of one file, or sort
    // it first.
    std::vector<fs::path> Files() const {
        return {fs::directory_iterator(folder_), fs::directory_iterator()};
    }

    fs::path folder_;
};

TEST(WavBytes, AreSixteenBitStereoPcmClipped) {
    const std::vector<float> frames{0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f};
    const std::string bytes = sound::WavBytes(frames, 44100);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length: 44 + 12 - 8 = 48.
    EXPECT_EQ(Little(bytes, 4, 4), 36u + 12u);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(bytes, 16, 4), 16u);
    EXPECT_EQ(Little(bytes, 20, 2), 1u); // PCM
    EXPECT_EQ(Little(bytes, 22, 2), 2u); // stereo
    EXPECT_EQ(Little(bytes, 24, 4), 44100u);
    EXPECT_EQ(Little(bytes, 28, 4), 44100u * 4);
    EXPECT_EQ(Little(bytes, 32, 2), 4u);
    EXPECT_EQ(Little(bytes, 34, 2), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Little(bytes, 40, 4), 12u);
    // Full scale is 32767 both ways, so -1.0 is -32767, read here unsigned as 32769. 0.5 gives
    // 16383.5, rounded to 16384; 2.0 and -3.0 stop at full scale.
    const std::vector<std::uint32_t> samples{0, 32767, 0x10000 - 32767, 16384, 32767, 0x10000 - 32767};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(Little(bytes, 44 + 2 * i, 2), samples[i]) << "sample " << i;
    }
}

TEST_F(WavFileTest, ReplacesTheEarlierFileWholeAndLeavesNothingElse) {
    const fs::path path = folder_ / "track.wav";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // next call.
    std::ofstream(path) << "earlier";
    EXPECT_EQ(sound::WriteWholeFile(path, "new bytes"), std::nullopt);
    EXPECT_EQ(Contents(path), "new bytes");
    EXPECT_EQ(Files(), std::vector<fs::path>{path});
}

TEST_F(WavFileTest, AFailedWriteKeepsTheEarlierFileAndNoTemporaryOne) {
    const fs::path path = folder_ / "track.wav";
    std::ofstream(path) << "earlier";
    // A file-size limit makes the write fail on any file system, for root too.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again. With SIGXFSZ ignored, passing
    // it yields EFBIG instead of killing the process.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = sound::WriteWholeFile(path, std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and signal are restored before the checks, because a failed ASSERT returns at once and
    // would leave both to later tests.
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, std::strerror(EFBIG));
    EXPECT_EQ(Contents(path), "earlier");
    EXPECT_EQ(Files(), std::vector<fs::path>{path});
}

TEST_F(WavFileTest, NoFolderOrAFolderIsRefusedWithTheReason) {
    EXPECT_EQ(sound::WriteWholeFile(folder_ / "none" / "track.wav", "x"), std::strerror(ENOENT));
    EXPECT_EQ(sound::WriteWholeFile(folder_, "x"), std::strerror(EISDIR));
}

TEST(WavDevice, IsWrittenDirectlyAndAFullOneFails) {
    EXPECT_EQ(sound::WriteWholeFile("/dev/null", "x"), std::nullopt);
    // Linux's /dev/full opens normally and refuses the write itself.
    EXPECT_EQ(sound::WriteWholeFile("/dev/full", "x"), std::strerror(ENOSPC));
}

} // namespace

} // namespace ladovik::sound_test
