// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// ladovik-cli: the transposition as a filter. Text in and out follows the
// locale's charset; the core sees Windows-1251 bytes, exactly as the window
// hands them over.

#include "console.h"
#include "diagram_command.h"
#include "exit_status.h"
#include "hear.h"
#include "line_reader.h"
#include "locale_text.h"
#include "mend.h"
#include "options.h"
#include "song.h"
#include "usage.h"

#include "capo.h"
#include "capo_advice.h"
#include "capo_messages.h"
#include "chord_list.h"
#include "chord_state.h"
#include "instrument.h"
#include "messages.h"
#include "result_file.h"
#include "transpose.h"
#include "windows1251.h"

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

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
        std::u32string reason = U"больше ";
        reason += FromAscii(std::to_string(MaxLineLength));
        reason += U" символов, поле ввода столько не примет.";
        return reason;
    }
    return U"не в кодировке " + text.DecodeEscaping(text.CharsetName()) + U".";
}

// The line as the core takes it, one Windows-1251 byte per character, in
// `core`, which may point into `line` or into `bytes`. Chords are printable
// ASCII, which most locales' charsets share with Windows-1251, so such a line
// is taken as it is. With --fix it is mended first, and each change is told
// after `where`.
std::optional<LineProblem> CoreBytes(std::string_view line, LocaleText& text, std::string& bytes,
                                     std::string_view& core, const Options& options, Console& console,
                                     std::u32string_view where = {}) {
    if (!options.fix && text.KeepsAscii() && IsPlainAscii(line)) {
        if (line.size() > static_cast<std::size_t>(MaxLineLength)) {
            return LineProblem::TooLong;
        }
        core = line;
        return std::nullopt;
    }
    auto codePoints = text.Decode(line);
    if (!codePoints) {
        return LineProblem::NotInCharset;
    }
    if (codePoints->size() > static_cast<std::size_t>(MaxLineLength)) {
        return LineProblem::TooLong;
    }
    if (options.fix) {
        codePoints = Mend(*codePoints, console, where);
    }
    bytes = CodePointsToWindows1251(*codePoints);
    core = bytes;
    return std::nullopt;
}

bool Transpose(ChordState& state, std::string_view bytes) {
    SplitChordList(state, bytes);
    return TransposeAll(state) == TransposeResult::Success;
}

// Every row after its note, or the row of `key` alone, after `rows`.
void AppendRows(std::string& rows, const ChordState& state, std::optional<int> key) {
    if (key) {
        rows += state.ResultRows[*key];
        rows += '\n';
    } else {
        rows += LabelledRows(state);
    }
}

// The mark the capo window gives the fret: the easiest of frets 0 to 7, or fewer hard shapes above them.
std::string CapoMark(const music::CapoChoice& choice) {
    if (choice.easiest) {
        return std::string(" ← ") + music::messages::Easiest;
    }
    return choice.fewerHigher ? std::string(" ← ") + music::messages::FewerHigher : std::string();
}

// "лад 5: Em/Am/H (баррэ: 1)" for every fret, marked as the capo window marks it (the
// guitar's best shapes, a stretch counted as a barre); or the shapes of one fret alone. UTF-8.
std::string CapoLines(const ChordState& state, const Options::Capo& capo) {
    if (capo.fret) {
        return music::ProgressionText(music::Moved(state.Chords, -*capo.fret)) + "\n";
    }
    const music::Instrument& guitar = music::InstrumentOf(music::InstrumentKind::Guitar);
    const music::CapoAdvice advice =
        music::AdviseCapo(music::TriadSymbols(state.Chords), [&guitar](const music::ChordSymbol& chord) {
            return music::EffortOn(chord, guitar);
        });
    std::string lines;
    for (const music::CapoChoice& choice : advice.frets) {
        lines += std::string(music::messages::Fret) + " " + std::to_string(choice.fret) + ": " +
                 music::TriadsText(choice.shapes) + " (" + music::messages::Barre + ": " +
                 std::to_string(choice.barres + choice.stretches) + ")" + CapoMark(choice) + "\n";
    }
    return lines;
}

// Our own UTF-8 text: in a UTF-8 locale it is already what the conversion would make of it.
void PrintUtf8(Console& console, LocaleText& text, std::string_view utf8) {
    if (text.CharsetName() == "UTF-8") {
        console.Write(utf8);
    } else {
        console.Print(FromUtf8(utf8));
    }
}

// Rows hold only the 24 names, which are ASCII, and in most charsets need no conversion.
void PrintRows(Console& console, LocaleText& text, std::string_view rows) {
    if (text.KeepsAscii()) {
        console.Write(rows);
    } else {
        console.Print(Windows1251ToCodePoints(rows));
    }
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
        switch (ReadFirstLine(STDIN_FILENO, MaxLineBytes, line)) {
        case LineRead::Line:
        case LineRead::End:
            break;
        case LineRead::TooLong:
            return UsageFailure(console, U"в строке " + Reason(LineProblem::TooLong, text));
        case LineRead::Error:
            return console.ReportReadError(errno);
        }
    }
    std::string bytes;
    std::string_view core;
    if (const auto problem = CoreBytes(line, text, bytes, core, options, console)) {
        return UsageFailure(console, (*problem == LineProblem::TooLong ? U"в строке " : U"строка ") +
                                         Reason(*problem, text));
    }
    ChordState state;
    FillChordTables(state);
    state.Started = true;
    if (!Transpose(state, core)) {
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
    if (options.capo) {
        PrintUtf8(console, text, CapoLines(state, *options.capo));
    } else {
        std::string rows;
        AppendRows(rows, state, options.key);
        PrintRows(console, text, rows);
    }
    if (saveError) {
        console.Report(*saveError);
        console.Raise(SaveError);
    }
}

void TransposeEachLine(const Options& options, Console& console, LocaleText& text) {
    LineReader reader(STDIN_FILENO, MaxLineBytes, EachLineBuffer);
    ChordState state;
    FillChordTables(state);
    state.Started = true;
    std::string_view line;
    std::string bytes;
    std::string_view core;
    ChordMatches chords;
    std::string rows;
    bool firstBlock = true;
    for (std::uint64_t number = 1; !console.OutputFailed(); ++number) {
        // What is done goes out before the wait for more, so that a line
        // typed or sent alone is answered at once; a file goes out in blocks.
        if (reader.Drained()) {
            console.Flush();
        }
        const LineRead result = reader.Next(line);
        if (result == LineRead::End) {
            return;
        }
        if (result == LineRead::Error) {
            return console.ReportReadError(reader.ErrorNumber());
        }
        const auto where = [number] { return U"строка " + FromAscii(std::to_string(number)) + U": "; };
        const auto problem =
            result == LineRead::TooLong
                ? LineProblem::TooLong
                : CoreBytes(line, text, bytes, core, options, console,
                            options.fix ? where() : std::u32string()); // only --fix tells where
        if (problem) {
            console.Report(where() + Reason(*problem, text));
            console.Raise(UsageError);
            continue;
        }
        SplitChordList(state, core);
        const int count = options.capo
                              ? (TransposeAll(state) == TransposeResult::Success ? state.ChordCount : 0)
                              : ReadChordList(state, chords);
        if (count == 0) {
            console.Report(where() + FromUtf8(messages::ChordError));
            console.Raise(ChordError);
            continue;
        }
        // Blocks are separated by an empty line.
        rows.clear();
        if (!std::exchange(firstBlock, false)) {
            rows += '\n';
        }
        if (options.capo) {
            PrintUtf8(console, text, rows + CapoLines(state, *options.capo));
            continue;
        }
        // Only the rows that are printed are made, straight into one buffer.
        const std::span<const ChordMatch> read(chords.data(), static_cast<std::size_t>(count));
        for (int note = options.key.value_or(1); note <= options.key.value_or(NoteCount); ++note) {
            if (!options.key) {
                rows += NoteName(note);
                rows += ": ";
            }
            AppendRow(rows, state, read, note);
            rows += '\n';
        }
        PrintRows(console, text, rows);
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
        if (options.Heard()) {
            HearChords(options, console, text);
        } else if (options.shapes != Options::Shapes::None) {
            PrintShapes(options, console, text);
        } else if (options.song) {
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
