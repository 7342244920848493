// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "usage.h"

#include "locale_text.h"
#include "options.h"

#include "chord_state.h"

#include <ladovik/version.h>

#include <string_view>

namespace ladovik::cli {

// Builds the two texts the program prints about itself, as code points that still have to be
// encoded for the terminal. The help is one string joined from raw literals, whose line breaks and
// indents are printed exactly as they stand in the source, with the line limit and the note names
// set in between. Those come from MaxLineLength and NoteList, so the help follows a change to
// either. The version text is put together the same way around the Version constant.
std::u32string UsageText() {
    // Made once and used twice, for the argument's description and for exit code 2, so both state
    // the same limit.
    const std::u32string longest = FromAscii(std::to_string(MaxLineLength));
    return UR"(Использование: ladovik-cli [--save] [--key НОТА] [АККОРДЫ]
       ladovik-cli --each-line [--key НОТА]
       ladovik-cli --help | --version

Записывает список аккордов во всех двенадцати тональностях, по строке на
тональность: нота, с которой начинается строка, двоеточие и аккорды.

  АККОРДЫ      простые мажорные и минорные аккорды через слэш, например
               Am/Dm/C/Gm#/D# (не длиннее )" +
           longest + UR"( символов; всё после точки не
               учитывается). Без АККОРДОВ строка читается со стандартного
               ввода.
  --key НОТА   напечатать только аккорды тональности НОТА, без подписи;
               НОТА - одна из )" +
           NoteList(U", ") + UR"(
  --each-line  транспонировать каждую строку стандартного ввода; блоки
               результатов разделены пустой строкой, о строке с ошибкой
               сообщается с её номером, остальные печатаются
  --save       сохранить результат в файл Resul.txt в текущей папке
  --help       показать эту справку
  --version    показать версию и лицензию
  --           всё дальше - АККОРДЫ, даже если начинается с "-"

Коды выхода:
  0  готово
  1  ошибка в аккордах
  2  неверный вызов: неизвестный ключ, лишний аргумент, неверная НОТА,
     строка длиннее )" +
           longest + UR"( символов или не в кодировке локали
  3  файл Resul.txt не сохранён
  4  ошибка чтения стандартного ввода или записи стандартного вывода
     либо потока ошибок
С --each-line код выхода - наибольший из кодов всех строк.
)";
}

std::u32string VersionText() {
    return U"ladovik-cli " + FromAscii(Version) + U"\nGPL-3.0-or-later\nКоманда «Ладовик»\n";
}

} // namespace ladovik::cli
