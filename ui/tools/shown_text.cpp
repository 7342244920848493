// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "shown_text.h"

// Builds text with '\n' at each break and records in `endings_`, in the same order, what each
// break stood for; EndingText gives the characters back. Overlong lines are broken too, as Piece.
// `column_` lasts between calls to Append, so a line may continue from one part to the next.
QStringView ShownText::EndingText(int ending) {
    static const char16_t* const texts[] = {u"\n", u"\r\n", u"\r", u"\u2029", u"\ufdd0", u"\ufdd1", u""};
    return ending >= 0 && ending < EndingCount ? QStringView(texts[ending]) : QStringView(texts[Lf]);
}

void ShownText::Append(QStringView part) {
    qsizetype kept = 0; // where the characters not yet taken begin
    for (qsizetype i = 0; i < part.size(); ++i) {
        const Ending ending = EndingAt(part, i);
        if (ending != EndingCount) {
            text_ += part.sliced(kept, i - kept);
            Break(ending);
            // "\r\n" is two characters but one break, so its '\n' is stepped over.
            i += ending == CrLf ? 1 : 0;
            kept = i + 1;
            continue;
        }
        // A low surrogate never starts a piece, so a pair stays whole and the piece runs one unit
        // longer. The character at `i` opens the new piece and is counted below.
        if (column_ >= ShownPiece && !part[i].isLowSurrogate()) {
            text_ += part.sliced(kept, i - kept);
            Break(Piece);
            kept = i;
        }
        ++column_;
    }
    text_ += part.sliced(kept);
}

ShownText::Ending ShownText::EndingAt(QStringView text, qsizetype i) {
    switch (text[i].unicode()) {
    case u'\n':
        return Lf;
    case u'\r':
        return i + 1 < text.size() && text[i + 1] == u'\n' ? CrLf : Cr;
    case 0x2029:
        return ParagraphSeparator;
    case 0xfdd0:
        return FrameStart;
    case 0xfdd1:
        return FrameEnd;
    default:
        // Stands for no ending here.
        return EndingCount;
    }
}

void ShownText::Break(Ending ending) {
    text_ += u'\n';
    endings_.push_back(ending);
    column_ = 0;
}
