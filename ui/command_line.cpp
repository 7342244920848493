// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "command_line.h"

#include <ladovik/version.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace ladovik::command_line {

namespace {

// Scans the arguments for a request for the help or version text, prints the first one found and
// turns the outcome into an exit status. Answer chooses the text and Print writes it and closes
// standard output, so a process can print only one such answer and must end afterwards. With no
// match, standard output stays untouched.
const char* const Help = "Использование: ladovik [ПАРАМЕТР]...\n"
                         "Транспонирование аккордов: окно программы «Ладовик».\n"
                         "Строка аккордов вроде Am/Dm/C/Gm#/D# выписывается во всех двенадцати\n"
                         "тональностях; строки можно сохранить в файл Resul.txt в текущем каталоге.\n"
                         "\n"
                         "      --help     показать эту справку и выйти\n"
                         "      --version  показать сведения о версии и выйти\n"
                         "\n"
                         "Остальные параметры принимает Qt, например -platform offscreen\n"
                         "или -style fusion. Программа для командной строки: ladovik-cli.\n"
                         "\n"
                         "Об ошибках сообщайте по адресу <ladovik@example.org>.\n"
                         "Домашняя страница Ладовика: <https://example.org/ladovik>\n";

std::string VersionText() {
    return std::string("ladovik (") + ProductName + ") " + Version +
           "\n"
           "Copyright (C) 2026 Команда «Ладовик»\n"
           "Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.\n"
           "Это свободная программа: вы можете изменять и распространять её.\n"
           "Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.\n";
}

// The text, and the stream closed, checked: a full disk or a closed standard
// output is reported, not taken for success.
int Print(std::string_view text) {
    // With an item size of 1, fwrite returns the bytes taken, so a short write shows as a smaller
    // count.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Saved at once, since fclose may overwrite errno.
    const int writeError = errno;
    // fclose stands first so that it runs even after a failed write; it also flushes the buffer,
    // so a full disk may show only here.
    if (std::fclose(stdout) == 0 && written) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "ladovik: ошибка записи в стандартный вывод: %s\n",
                 std::strerror(written ? errno : writeError));
    return EXIT_FAILURE;
}

} // namespace

std::optional<int> Answer(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Whole, case-sensitive match: "--help=x" falls through. For "--version --help" the
        // version is printed.
        if (argument == "--help") {
            return Print(Help);
        }
        if (argument == "--version") {
            return Print(VersionText());
        }
    }
    return std::nullopt;
}

} // namespace ladovik::command_line
