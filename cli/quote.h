// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "locale_text.h"

#include <string>
#include <string_view>

namespace ladovik::cli {

// The user's text as a message may show it: control characters, the
// invisible ones that reorder or hide text, bytes that are no character (see
// DecodeEscaping) and the backslash become escapes such as "\x1b", so that
// no terminal escape sequence reaches the terminal.
std::u32string Quote(std::u32string_view text);

// An argument as typed (in the locale's charset), escaped as above and put in
// quotation marks, so that even an empty one shows: «», «--frobnicate».
std::u32string QuoteArgument(std::string_view bytes, LocaleText& text);

} // namespace ladovik::cli
