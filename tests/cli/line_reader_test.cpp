// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "line_reader.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ladovik::cli {
namespace {

// Checks two ways to read lines from a descriptor under a limit of four bytes: ReadFirstLine,
// which must leave what follows the line to the next reader, and LineReader, which splits a whole
// input. A helper puts the bytes of a case into a Source, the code under test reads from its
// descriptor, and the first-line tests then drain the rest with Rest. They run both from a memfd,
// which can seek, and from a pipe, which cannot. The limit leaves out the line end: "Am/D" fits,
// "Am/Dm" does not.
constexpr std::size_t MaxLine = 4;

// A descriptor holding `bytes`: a regular file (memfd) or a pipe already closed at the writing end.
struct Source {
    int fd = -1;
    ~Source() { close(fd); }
};

// Fills the caller's Source instead of returning one: the ASSERT macros need a void function, and
// a copied Source would close the same descriptor twice.
void FileWith(Source& source, const std::string& bytes) {
    source.fd = memfd_create("input", 0);
    ASSERT_EQ(write(source.fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // The write left the offset at the end, where the reader would find nothing.
    ASSERT_EQ(lseek(source.fd, 0, SEEK_SET), 0);
}

void PipeWith(Source& source, const std::string& bytes) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Nothing reads yet, so the bytes must fit into the pipe's own buffer or this write would
    // block.
    ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // With no writer left, a read after the last byte returns 0 instead of waiting for more.
    close(ends[1]);
    source.fd = ends[0];
}

std::string Rest(int fd) {
    std::string rest;
    char buffer[64];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        rest.append(buffer, static_cast<std::size_t>(got));
    }
    return rest;
}

struct FirstLineCase {
    const char* name;
    std::string input;
    LineRead result;
    std::string line; // when Line
    std::string rest; // what the next reader gets
};

class FirstLine : public testing::TestWithParam<FirstLineCase> {};

TEST_P(FirstLine, FromAFileTakesNoByteMore) {
    Source source;
    FileWith(source, GetParam().input);
    std::string line;
    EXPECT_EQ(ReadFirstLine(source.fd, MaxLine, line), GetParam().result);
    if (GetParam().result == LineRead::Line) {
        EXPECT_EQ(line, GetParam().line);
    }
    EXPECT_EQ(Rest(source.fd), GetParam().rest);
}

TEST_P(FirstLine, FromAPipeTakesNoByteMore) {
    Source source;
    PipeWith(source, GetParam().input);
    std::string line;
    EXPECT_EQ(ReadFirstLine(source.fd, MaxLine, line), GetParam().result);
    if (GetParam().result == LineRead::Line) {
        EXPECT_EQ(line, GetParam().line);
    }
    EXPECT_EQ(Rest(source.fd), GetParam().rest);
}

// Both refused inputs lose six bytes, four for the line and two for CR LF. In "Am/Dm\n" the sixth
// is the line feed, so "C\n" is left; "Am/Dm/" stops inside the line and leaves "E\n".
INSTANTIATE_TEST_SUITE_P(
    Inputs, FirstLine,
    testing::Values(FirstLineCase{"LineFeed", "Am\nC\n", LineRead::Line, "Am", "C\n"},
                    FirstLineCase{"CarriageReturnLineFeed", "Am\r\nC\r\n", LineRead::Line, "Am", "C\r\n"},
                    FirstLineCase{"NoLineEnd", "Am", LineRead::Line, "Am", ""},
                    FirstLineCase{"Empty", "", LineRead::Line, "", ""},
                    FirstLineCase{"EmptyLine", "\nAm\n", LineRead::Line, "", "Am\n"},
                    FirstLineCase{"Longest", "Am/D\r\nC", LineRead::Line, "Am/D", "C"},
                    // Refused after the longest line and CR LF could be: the rest stays.
                    FirstLineCase{"TooLong", "Am/Dm\nC\n", LineRead::TooLong, "", "C\n"},
                    FirstLineCase{"TooLongEndNotReached", "Am/Dm/E\n", LineRead::TooLong, "", "E\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct LinesCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines; // "!" for TooLong
};

class Lines : public testing::TestWithParam<LinesCase> {};

TEST_P(Lines, AreSplitAndBoundedInAFixedBuffer) {
    Source source;
    PipeWith(source, GetParam().input);
    // The smallest buffer there can be, so that lines straddle its refills.
    LineReader reader(source.fd, MaxLine, 0);
    std::vector<std::string> lines;
    std::string_view line;
    for (LineRead result; (result = reader.Next(line)) != LineRead::End;) {
        // Leaves the test at once, since the loop itself ends only at End.
        ASSERT_NE(result, LineRead::Error);
        // Each view is copied into a string before the next call of Next, so the list does not
        // depend on how long a view stays valid.
        lines.emplace_back(result == LineRead::TooLong ? "!" : std::string(line));
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// A line end closes a line and opens no further one: "\n\nA\n" gives three lines, not four. An
// empty input gives none, while ReadFirstLine answers it with an empty Line. A line over the limit
// counts once, however much of it is skipped.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Lines,
    testing::Values(LinesCase{"Several", "A\nBm\r\nC", {"A", "Bm", "C"}},
                    LinesCase{"EmptyLines", "\n\nA\n", {"", "", "A"}},
                    LinesCase{"FinalCarriageReturn", "A\r", {"A"}},
                    LinesCase{"LongLineSkippedToItsEnd", "A\nAm/Dm/E/Hm\nC\n", {"A", "!", "C"}},
                    LinesCase{"LongLineAtTheEnd", "A\nAm/Dm/E/Hm", {"A", "!"}},
                    LinesCase{"OneByteTooMany", "Am/Dm\nC\n", {"!", "C"}}, LinesCase{"Nothing", "", {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace ladovik::cli
