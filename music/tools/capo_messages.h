// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// What the capo table says, in UTF-8, for the window, its page and ladovik-cli.
namespace ladovik::music::messages {

inline constexpr const char* Fret = "лад";
inline constexpr const char* Barre = "баррэ";
inline constexpr const char* Easiest = "проще всего";
// Above fret 7, with fewer hard shapes than the easiest.
inline constexpr const char* FewerHigher = "меньше баррэ, но высоко";
inline constexpr const char* CountRule =
    "Баррэ считаются по ходу песни: аккорд, который повторяется, считается каждый раз.";

} // namespace ladovik::music::messages
