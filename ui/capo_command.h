// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

class TForm1;

// "Каподастр…" in the window's "Сервис" menu: enabled by the first successful
// run, it opens the capo window, which follows every later run.
namespace ladovik {

void AddCapoCommand(TForm1& form);

} // namespace ladovik
