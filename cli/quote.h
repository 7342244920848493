// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "locale_text.h"

#include <string>
#include <string_view>

namespace ladovik::cli {

// What of the user's text a message shows at most, in characters.
inline constexpr std::size_t QuotedLength = 64;

// The user's text as a message may show it: controls, format characters,
// line and paragraph separators, private-use, unassigned and default-ignorable
// code points (by ICU's Unicode properties, read at build time), bytes that are no character (see
// DecodeEscaping) and the backslash become escapes such as "\x1b" or
// "\u{202e}", so that nothing reaches the terminal unseen.
std::u32string Escape(std::u32string_view text);

// An argument as typed (in the locale's charset), escaped and put in
// quotation marks, so that even an empty one shows: «», «--frobnicate». Past
// QuotedLength characters it is cut, and "…" after the marks tells so.
std::u32string QuoteArgument(std::string_view bytes, LocaleText& text);

} // namespace ladovik::cli
