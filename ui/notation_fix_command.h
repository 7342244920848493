// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

class TForm1;

// "Исправить запись" in "Сервис": rewrites the input line into the program's
// notation where its meaning is certain and tells on the hint line what it
// changed. After a refused run the hint line says when the command would mend it.
void AddNotationFixCommand(TForm1* window);
