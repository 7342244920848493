#include "core/chord_list.h"
#include "core/result_file.h"
#include "core/transpose.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace ladovik {
namespace {

namespace fs = std::filesystem;

// "Результат преобразования аккордов." in Windows-1251.
const std::string Header =
    "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2 \xEF\xF0\xE5\xEE\xE1\xF0\xE0\xE7\xEE\xE2\xE0\xED\xE8\xFF"
    " \xE0\xEA\xEA\xEE\xF0\xE4\xEE\xE2.";

const std::string AmDmEFile =
    Header + "\r\n \r\nAm/Dm/E\r\nBm/Dm#/F\r\nHm/Em/F#\r\nCm/Fm/G\r\nCm#/Fm#/G#\r\n"
             "Dm/Gm/A\r\nDm#/Gm#/B\r\nEm/Am/H\r\nFm/Bm/C\r\nFm#/Hm/C#\r\nGm/Cm/D\r\nGm#/Cm#/D#\r\n";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string SaveOutcome(const ChordState& state) {
    try {
        SaveResults(state);
        return "saved";
    } catch (const InOutError& error) {
        return error.what();
    }
}

// Each test works in a fresh folder of its own, made the current directory.
class ResultFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ladovik-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::permissions(folder_, fs::perms::all); // the unprivileged child works here too
        previous_ = fs::current_path();
        fs::current_path(folder_);
        FillChordTables(state_);
        SplitChordList(state_, "Am/Dm/E");
        ASSERT_EQ(TransposeAll(state_), TransposeResult::Success);
    }
    void TearDown() override {
        fs::current_path(previous_);
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            if (entry.is_directory() && !entry.is_symlink()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::remove_all(folder_);
    }

    // Runs `body` in a child process as an ordinary user, so that permission
    // bits count even when the suite runs as root; returns what body returned.
    static std::string AsOrdinaryUser(const std::function<std::string()>& body) {
        int channel[2];
        if (::pipe(channel) != 0) {
            return "pipe failed";
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            std::string outcome;
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                outcome = "could not drop root";
            } else {
                outcome = body();
            }
            (void)!::write(channel[1], outcome.data(), outcome.size());
            ::_exit(0);
        }
        ::close(channel[1]);
        std::string outcome;
        char buffer[256];
        for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
            outcome.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
        return outcome;
    }

    std::set<std::string> FolderEntries(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    ChordState state_;
    fs::path folder_;
    fs::path previous_;
};

TEST_F(ResultFileTest, WritesHeaderSpaceAndTwelveRows) {
    SaveResults(state_);
    EXPECT_EQ(ReadFile("Resul.txt"), AmDmEFile);
    EXPECT_EQ(Header.size(), 34u);
    EXPECT_EQ(ResultFileContent(state_), AmDmEFile);
    EXPECT_EQ(FolderEntries("."), std::set<std::string>{"Resul.txt"});
}

TEST_F(ResultFileTest, OverwritesWholeFileEveryTime) {
    WriteFile("Resul.txt", std::string(4096, 'x'));
    SaveResults(state_);
    SaveResults(state_);
    EXPECT_EQ(ReadFile("Resul.txt"), AmDmEFile);
}

TEST_F(ResultFileTest, SavesLastSuccessfulRowsAfterChordError) {
    SplitChordList(state_, "Am7");
    ASSERT_EQ(TransposeAll(state_), TransposeResult::ChordError);
    SaveResults(state_);
    EXPECT_EQ(ReadFile("Resul.txt"), AmDmEFile);
}

TEST_F(ResultFileTest, KeepsPermissionsOfExistingFile) {
    WriteFile("Resul.txt", "old");
    fs::permissions("Resul.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveResults(state_);
    EXPECT_EQ(fs::status("Resul.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ResultFileTest, WritesThroughSymbolicLink) {
    fs::create_directory("kept");
    WriteFile("kept/rows.txt", "old");
    fs::create_symlink("kept/rows.txt", "Resul.txt");
    SaveResults(state_);
    EXPECT_TRUE(fs::is_symlink("Resul.txt"));
    EXPECT_EQ(ReadFile("kept/rows.txt"), AmDmEFile);
    EXPECT_EQ(FolderEntries("kept"), std::set<std::string>{"rows.txt"});
}

TEST_F(ResultFileTest, RefusesReadOnlyFileAndKeepsIt) {
    const std::string outcome = AsOrdinaryUser([this] {
        WriteFile("Resul.txt", "old");
        fs::permissions("Resul.txt", fs::perms::owner_read);
        return SaveOutcome(state_);
    });
    EXPECT_EQ(outcome, "File access denied");
    EXPECT_EQ(ReadFile("Resul.txt"), "old");
    EXPECT_EQ(FolderEntries("."), std::set<std::string>{"Resul.txt"});
}

TEST_F(ResultFileTest, RefusesFolderThatCannotBeWritten) {
    const std::string outcome = AsOrdinaryUser([this] {
        fs::create_directory("locked");
        fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
        fs::current_path("locked");
        return SaveOutcome(state_);
    });
    EXPECT_EQ(outcome, "File access denied");
    EXPECT_TRUE(FolderEntries("locked").empty());
}

TEST_F(ResultFileTest, WritesInPlaceWhenOnlyTheFileIsWritable) {
    const std::string outcome = AsOrdinaryUser([this] {
        fs::create_directory("locked");
        WriteFile("locked/Resul.txt", std::string(1000, 'x'));
        fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
        fs::current_path("locked");
        return SaveOutcome(state_);
    });
    EXPECT_EQ(outcome, "saved");
    EXPECT_EQ(ReadFile("locked/Resul.txt"), AmDmEFile);
}

TEST_F(ResultFileTest, FailedWriteKeepsEarlierFileAndLeavesNoTemporary) {
    const std::string outcome = AsOrdinaryUser([this] {
        WriteFile("Resul.txt", "old");
        // Past this size a write fails with EFBIG: the first write comes up short.
        const rlimit limit{64, 64};
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return std::string("setrlimit failed");
        }
        return SaveOutcome(state_);
    });
    EXPECT_EQ(outcome, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(ReadFile("Resul.txt"), "old");
    EXPECT_EQ(FolderEntries("."), std::set<std::string>{"Resul.txt"});
}

TEST_F(ResultFileTest, ErrorTextNamesTheSystemError) {
    EXPECT_STREQ(InOutError(EACCES).what(), "File access denied");
    EXPECT_STREQ(InOutError(ENOSPC).what(), ("I/O error " + std::to_string(ENOSPC)).c_str());
    EXPECT_EQ(InOutError(ENOSPC).ErrorNumber(), ENOSPC);
}

} // namespace
} // namespace ladovik
