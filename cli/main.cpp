// ladovik-cli: the transposition in a terminal. Text in and out is UTF-8;
// the core sees Windows-1251 bytes, exactly as the window hands them over.

#include "core/chord_list.h"
#include "core/chord_state.h"
#include "core/messages.h"
#include "core/result_file.h"
#include "core/transpose.h"
#include "core/windows1251.h"

#include <ladovik/version.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

enum ExitStatus { Success = 0, ChordError = 1, UsageError = 2, SaveError = 3 };

constexpr const char* Usage = R"(Использование: ladovik-cli [--save] [АККОРДЫ]

Записывает список аккордов во всех двенадцати тональностях, по строке на
тональность: нота, с которой начинается строка, двоеточие и аккорды.

  АККОРДЫ    простые мажорные и минорные аккорды через слэш, например
             Am/Dm/C/Gm#/D# (не длиннее 48 символов; всё после точки
             не учитывается). Без АККОРДОВ строка читается со стандартного ввода.
  --save     сохранить результат в файл Resul.txt в текущей папке
  --help     показать эту справку
  --version  показать версию

Коды выхода: 0 - готово, 1 - ошибка в аккордах, 2 - неверный вызов,
3 - файл не сохранён.
)";

struct Options {
    bool save = false;
    std::optional<std::string> line;
};

int UsageFailure(const std::string& message) {
    std::cerr << "ladovik-cli: " << message << "\nСправка: ladovik-cli --help\n";
    return UsageError;
}

std::string ReadLine() {
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

int Transpose(const Options& options) {
    const std::string text = options.line ? *options.line : ReadLine();
    const auto bytes = ladovik::Utf8ToWindows1251(text);
    if (!bytes) {
        return UsageFailure("строка не в кодировке UTF-8.");
    }
    if (bytes->size() > static_cast<std::size_t>(ladovik::MaxLineLength)) {
        return UsageFailure("в строке больше " + std::to_string(ladovik::MaxLineLength) +
                            " символов, поле ввода столько не примет.");
    }

    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    state.Started = true;
    ladovik::SplitChordList(state, *bytes);
    if (ladovik::TransposeAll(state) != ladovik::TransposeResult::Success) {
        std::cerr << ladovik::messages::ChordError << '\n';
        return ChordError;
    }
    for (int note = 1; note <= ladovik::NoteCount; ++note) {
        std::cout << ladovik::Windows1251ToUtf8(state.MajorChords[note]) << ": "
                  << ladovik::Windows1251ToUtf8(state.ResultRows[note]) << '\n';
    }
    std::cout.flush();
    if (options.save) {
        try {
            ladovik::SaveResults(state);
        } catch (const ladovik::InOutError& error) {
            std::cerr << error.what() << '\n';
            return SaveError;
        }
    }
    return Success;
}

} // namespace

int main(int argc, char* argv[]) {
    // Under a file-size limit a save then fails with an error instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--help") {
            std::cout << Usage;
            return Success;
        }
        if (!optionsEnded && arg == "--version") {
            std::cout << "ladovik-cli " << ladovik::Version << '\n';
            return Success;
        }
        if (!optionsEnded && arg == "--save") {
            options.save = true;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return UsageFailure("неизвестный ключ " + std::string(arg) + ".");
        } else if (options.line) {
            return UsageFailure("лишний аргумент " + std::string(arg) +
                                ": список аккордов пишется одним словом.");
        } else {
            options.line = std::string(arg);
        }
    }
    return Transpose(options);
}
