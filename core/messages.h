// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Texts the user sees, in UTF-8; each lives here once.

namespace ladovik::messages {

// The main window's title, and its printed page's.
inline constexpr const char* WindowTitle = "Транспонирование аккордов";
inline constexpr const char* ChordError = "Допущена ошибка в аккордах.";
inline constexpr const char* ResultHeader = "Результат преобразования аккордов.";
inline constexpr const char* FileAccessDenied = "File access denied";

} // namespace ladovik::messages
