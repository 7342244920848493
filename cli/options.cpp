// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "options.h"

#include "quote.h"

#include "chord_state.h"

#include <string_view>

namespace ladovik::cli {

namespace {

std::optional<int> NoteIndex(std::string_view name) {
    for (int note = 1; note <= NoteCount; ++note) {
        if (NoteName(note) == name) {
            return note;
        }
    }
    return std::nullopt;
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

std::variant<Options, std::u32string> ParseOptions(int argc, char* const argv[], LocaleText& text) {
    Options options;
    bool optionsEnded = false;
    auto quoted = [&text](std::string_view arg) { return Quote(text.DecodeEscaping(arg)); };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool option = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (option && arg == "--help") {
            options.action = Options::Action::Help;
            return options;
        }
        if (option && arg == "--version") {
            options.action = Options::Action::Version;
            return options;
        }
        if (option && arg == "--save") {
            options.save = true;
        } else if (option && arg == "--each-line") {
            options.eachLine = true;
        } else if (option && (arg == "--key" || arg.starts_with("--key="))) {
            std::string_view note;
            if (arg != "--key") {
                note = arg.substr(arg.find('=') + 1);
            } else if (i + 1 < argc) {
                note = argv[++i];
            } else {
                return U"после --key нужна нота: " + NoteList(U" или ") + U".";
            }
            options.key = NoteIndex(note);
            if (!options.key) {
                return U"нет ноты " + quoted(note) + U"; после --key нужна одна из нот " +
                       NoteList(U" или ") + U".";
            }
        } else if (option && arg == "--") {
            optionsEnded = true;
        } else if (option) {
            return U"неизвестный ключ " + quoted(arg) + U".";
        } else if (options.line) {
            return U"лишний аргумент " + quoted(arg) + U": список аккордов пишется одним словом.";
        } else {
            options.line = std::string(arg);
        }
    }
    if (options.eachLine && options.line) {
        return U"лишний аргумент " + quoted(*options.line) +
               U": с --each-line строки читаются со стандартного ввода.";
    }
    if (options.eachLine && options.save) {
        return U"--save и --each-line вместе не работают: в Resul.txt помещается одна строка.";
    }
    return options;
}

} // namespace ladovik::cli
