// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// ladovik-cli: the transposition as a filter. Text in and out follows the
// locale's charset; the core sees Windows-1251 bytes, exactly as the window
// hands them over.

#include "console.h"
#include "exit_status.h"
#include "line_reader.h"
#include "locale_text.h"
#include "options.h"
#include "song.h"
#include "usage.h"

#include "chord_list.h"
#include "chord_state.h"
#include "messages.h"
#include "result_file.h"
#include "transpose.h"
#include "windows1251.h"

#include <unistd.h>

#include <clocale>
#include <csignal>
#include <optional>
#include <string>
#include <variant>

namespace ladovik::cli {

namespace {

// No charset a locale can have takes more bytes for one character.
constexpr std::size_t MaxCharacterBytes = 4;
constexpr std::size_t MaxLineBytes = static_cast<std::size_t>(MaxLineLength) * MaxCharacterBytes;
// --each-line reads in blocks this big; one line reads no further than it can reach.
constexpr std::size_t EachLineBuffer = 64 * 1024;

enum class LineProblem { TooLong, NotInCharset };

std::u32string Reason(LineProblem problem, LocaleText& text) {
    if (problem == LineProblem::TooLong) {
        return U"больше " + FromAscii(std::to_string(MaxLineLength)) +
               U" символов, поле ввода столько не примет.";
    }
    return U"не в кодировке " + text.DecodeEscaping(text.CharsetName()) + U".";
}

// The line as the core takes it: one Windows-1251 byte per character.
std::variant<std::string, LineProblem> CoreBytes(std::string_view line, LocaleText& text) {
    const auto codePoints = text.Decode(line);
    if (!codePoints) {
        return LineProblem::NotInCharset;
    }
    if (codePoints->size() > static_cast<std::size_t>(MaxLineLength)) {
        return LineProblem::TooLong;
    }
    return CodePointsToWindows1251(*codePoints);
}

bool Transpose(ChordState& state, const std::string& bytes) {
    FillChordTables(state);
    state.Started = true;
    SplitChordList(state, bytes);
    return TransposeAll(state) == TransposeResult::Success;
}

// Every row after its note, or the row of `key` alone.
std::u32string Rows(const ChordState& state, std::optional<int> key) {
    if (key) {
        return Windows1251ToCodePoints(state.ResultRows[*key]) + U"\n";
    }
    return Windows1251ToCodePoints(LabelledRows(state));
}

void UsageFailure(Console& console, std::u32string_view message) {
    console.Report(message);
    console.ReportPlain(U"Справка: ladovik-cli --help");
    console.Raise(UsageError);
}

void TransposeOneLine(const Options& options, Console& console, LocaleText& text) {
    std::string line;
    if (options.line) {
        line = *options.line;
    } else {
        LineReader reader(STDIN_FILENO, MaxLineBytes, 0);
        switch (reader.Next(line)) {
        case LineReader::Result::Line:
        case LineReader::Result::End:
            break;
        case LineReader::Result::TooLong:
            return UsageFailure(console, U"в строке " + Reason(LineProblem::TooLong, text));
        case LineReader::Result::Error:
            return console.ReportReadError(reader.ErrorNumber());
        }
    }
    const auto bytes = CoreBytes(line, text);
    if (const auto* problem = std::get_if<LineProblem>(&bytes)) {
        return UsageFailure(console, (*problem == LineProblem::TooLong ? U"в строке " : U"строка ") +
                                         Reason(*problem, text));
    }
    ChordState state;
    if (!Transpose(state, std::get<std::string>(bytes))) {
        console.Report(FromUtf8(messages::ChordError));
        return console.Raise(ChordError);
    }
    // Saved before anything is printed, so a reader that goes away early cannot stop the save.
    std::optional<std::u32string> saveError;
    if (options.save) {
        try {
            SaveResults(state);
        } catch (const InOutError& error) {
            saveError = FromUtf8(error.what());
        }
    }
    console.Print(Rows(state, options.key));
    if (saveError) {
        console.Report(*saveError);
        console.Raise(SaveError);
    }
}

void TransposeEachLine(const Options& options, Console& console, LocaleText& text) {
    LineReader reader(STDIN_FILENO, MaxLineBytes, EachLineBuffer);
    std::string line;
    bool firstBlock = true;
    for (int number = 1; !console.OutputFailed(); ++number) {
        const LineReader::Result result = reader.Next(line);
        if (result == LineReader::Result::End) {
            return;
        }
        if (result == LineReader::Result::Error) {
            return console.ReportReadError(reader.ErrorNumber());
        }
        const std::u32string where = U"строка " + FromAscii(std::to_string(number)) + U": ";
        const auto bytes =
            result == LineReader::Result::TooLong ? LineProblem::TooLong : CoreBytes(line, text);
        if (const auto* problem = std::get_if<LineProblem>(&bytes)) {
            console.Report(where + Reason(*problem, text));
            console.Raise(UsageError);
            continue;
        }
        ChordState state;
        if (!Transpose(state, std::get<std::string>(bytes))) {
            console.Report(where + FromUtf8(messages::ChordError));
            console.Raise(ChordError);
            continue;
        }
        console.Print((firstBlock ? U"" : U"\n") + Rows(state, options.key));
        firstBlock = false;
    }
}

int Run(int argc, char* argv[]) {
    // Before anything opens a file that could take a closed descriptor's number.
    GuardStandardDescriptors();
    // Under a file-size limit a save then fails with an error instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    std::setlocale(LC_ALL, "");
    LocaleText text;
    Console console(text);

    const auto parsed = ParseOptions(argc, argv, text);
    if (const auto* message = std::get_if<std::u32string>(&parsed)) {
        UsageFailure(console, *message);
        return console.Close();
    }
    const Options& options = std::get<Options>(parsed);
    switch (options.action) {
    case Options::Action::Help:
        console.Print(UsageText());
        break;
    case Options::Action::Version:
        console.Print(VersionText());
        break;
    case Options::Action::Transpose:
        if (options.song) {
            TransposeSong(options, console, text);
        } else if (options.eachLine) {
            TransposeEachLine(options, console, text);
        } else {
            TransposeOneLine(options, console, text);
        }
        break;
    }
    return console.Close();
}

} // namespace

} // namespace ladovik::cli

int main(int argc, char* argv[]) {
    return ladovik::cli::Run(argc, argv);
}
