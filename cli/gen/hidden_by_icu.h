// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// Which code points an echoed text escapes, by ICU's Unicode properties: the
// generator writes the program's table from it, and a test holds the table to it.

#include <unicode/uchar.h>

namespace ladovik::cli {

// Characters that show nothing, or act on the text around them, rather than a glyph.
inline bool HiddenByIcu(UChar32 codePoint) {
    switch (u_charType(codePoint)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
        return true;
    default:
        return u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
    }
}

} // namespace ladovik::cli
