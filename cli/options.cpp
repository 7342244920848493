// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "options.h"

#include "quote.h"

#include "capo.h"
#include "chord_state.h"

#include <getopt.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik::cli {

namespace {

using Problem = std::optional<std::u32string>;

std::optional<int> NoteIndex(std::string_view name) {
    for (int note = 1; note <= NoteCount; ++note) {
        if (NoteName(note) == name) {
            return note;
        }
    }
    return std::nullopt;
}

Problem TakeKey(Options& options, const char* note, LocaleText& text) {
    if (note == nullptr) {
        return U"после --key нужна нота: " + NoteList(U" или ") + U".";
    }
    options.key = NoteIndex(note);
    if (!options.key) {
        return U"нет ноты " + QuoteArgument(note, text) + U"; после --key нужна одна из нот " +
               NoteList(U" или ") + U".";
    }
    return std::nullopt;
}

// "0" to "11", digits only.
std::optional<int> CapoFret(std::string_view typed) {
    if (typed.empty() || typed.size() > 2 ||
        typed.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int fret = std::stoi(std::string(typed));
    return fret < music::CapoPositions ? std::optional(fret) : std::nullopt;
}

// Its argument only after "=": "--capo 5" leaves 5 to be the chords.
Problem TakeCapo(Options& options, const char* fret, LocaleText& text) {
    options.capo = Options::Capo{};
    if (fret != nullptr) {
        options.capo->fret = CapoFret(fret);
        if (!options.capo->fret) {
            return U"нет лада " + QuoteArgument(fret, text) + U"; после --capo= нужен лад от 0 до 11.";
        }
    }
    return std::nullopt;
}

// `take` stores the option in Options, or says what is wrong with it;
// `argument` is nullptr when none came (for a required one, say what is missing).
struct OptionRow {
    const char* name;
    int argument; // no_argument, required_argument or optional_argument
    Problem (*take)(Options& options, const char* argument, LocaleText& text);
};

// A new option is one row here, one field in Options and one line in --help
// (and in each shell's completion, data/ladovik-cli.*, which the CLI test holds to --help).
constexpr std::array OptionTable{
    OptionRow{"help", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.action = Options::Action::Help;
                  return std::nullopt;
              }},
    OptionRow{"version", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.action = Options::Action::Version;
                  return std::nullopt;
              }},
    OptionRow{"save", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.save = true;
                  return std::nullopt;
              }},
    OptionRow{"each-line", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.eachLine = true;
                  return std::nullopt;
              }},
    OptionRow{"key", required_argument, TakeKey},
    OptionRow{"fix", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.fix = true;
                  return std::nullopt;
              }},
    OptionRow{"capo", optional_argument, TakeCapo},
};

// getopt_long's value for a row: above every byte, so never a short option.
constexpr int FirstValue = 0x100;

const OptionRow& RowOf(int value) {
    return OptionTable[static_cast<std::size_t>(value - FirstValue)];
}

std::vector<option> LongOptions() {
    std::vector<option> options;
    for (std::size_t row = 0; row < OptionTable.size(); ++row) {
        options.push_back(
            {OptionTable[row].name, OptionTable[row].argument, nullptr, FirstValue + static_cast<int>(row)});
    }
    options.push_back({});
    return options;
}

// The rows whose names start with what was typed after "--", up to any "=".
std::u32string Candidates(std::string_view typed) {
    if (typed.starts_with("--")) {
        typed.remove_prefix(2);
    }
    typed = typed.substr(0, typed.find('='));
    std::u32string names;
    for (const OptionRow& row : OptionTable) {
        if (!typed.empty() && std::string_view(row.name).starts_with(typed)) {
            names += (names.empty() ? U"--" : U", --") + FromAscii(row.name);
        }
    }
    return names;
}

// getopt_long's '?': an argument given to an option that takes none, an
// unknown or ambiguous long option (value 0), or an unknown short one.
std::u32string Refusal(std::string_view typed, int optionValue, LocaleText& text) {
    if (optionValue >= FirstValue) {
        const std::u32string name = FromAscii(RowOf(optionValue).name);
        return U"ключ --" + name + U" пишется без значения: " + QuoteArgument(typed, text) + U".";
    }
    if (optionValue == 0) {
        if (const std::u32string names = Candidates(typed); names.find(U',') != std::u32string::npos) {
            return U"ключ " + QuoteArgument(typed, text) + U" неоднозначен: подходят " + names + U".";
        }
        return U"неизвестный ключ " + QuoteArgument(typed, text) + U".";
    }
    const char shortOption[] = {'-', static_cast<char>(optionValue), '\0'};
    return U"неизвестный ключ " + QuoteArgument(shortOption, text) + U".";
}

} // namespace

std::u32string NoteList(std::u32string_view lastSeparator) {
    std::u32string list;
    for (int note = 1; note <= NoteCount; ++note) {
        if (note > 1) {
            list += note == NoteCount ? lastSeparator : U", ";
        }
        list += FromAscii(NoteName(note));
    }
    return list;
}

std::variant<Options, std::u32string> ParseOptions(int argc, char* argv[], LocaleText& text) {
    static const std::vector<option> longOptions = LongOptions();
    Options options;
    // Our own messages, in Russian, instead of getopt's; ':' tells a missing argument apart.
    opterr = 0;
    optind = 0;
    for (;;) {
        const int found = getopt_long(argc, argv, ":", longOptions.data(), nullptr);
        if (found == -1) {
            break;
        }
        if (found == '?') {
            return Refusal(argv[optind - 1], optopt, text);
        }
        const bool missing = found == ':';
        const int value = missing ? optopt : found;
        if (Problem problem = RowOf(value).take(options, missing ? nullptr : optarg, text)) {
            return *problem;
        }
        // --help and --version answer whatever follows them.
        if (options.action != Options::Action::Transpose) {
            return options;
        }
    }
    for (int i = optind; i < argc; ++i) {
        if (options.line && options.capo && !options.capo->fret && CapoFret(*options.line)) {
            return U"лишний аргумент " + QuoteArgument(argv[i], text) +
                   U": лад пишется через знак равенства, --capo=" + FromAscii(*options.line) + U".";
        }
        if (options.line) {
            return U"лишний аргумент " + QuoteArgument(argv[i], text) +
                   U": список аккордов пишется одним словом.";
        }
        options.line = std::string(argv[i]);
    }
    if (options.eachLine && options.line) {
        return U"лишний аргумент " + QuoteArgument(*options.line, text) +
               U": с --each-line строки читаются со стандартного ввода.";
    }
    if (options.capo && options.key) {
        return U"--capo и --key вместе не работают: лады считаются от звучащих аккордов.";
    }
    if (options.eachLine && options.save) {
        return U"--save и --each-line вместе не работают: в Resul.txt помещается одна строка.";
    }
    return options;
}

} // namespace ladovik::cli
