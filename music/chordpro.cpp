// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chordpro.h"

#include "sheet_lines.h"
#include "sheet_words.h"

#include <optional>
#include <string>
#include <vector>

namespace ladovik::music {
namespace {

std::vector<TextLine> Lines(std::string_view sheet) {
    std::vector<TextLine> lines;
    ForEachLine(sheet, [&](const TextLine& line) { lines.push_back(line); });
    return lines;
}

struct Placed {
    // Counted by AdvanceColumn from the line's start, as the lyrics are, since byte offsets in the
    // two lines need not match.
    std::size_t column = 0;
    std::string_view chord;
};

// Walks `lyrics` once for chords in column order: the byte where each column begins.
class LyricsCursor {
public:
    explicit LyricsCursor(std::string_view lyrics) : lyrics_(lyrics) {}

    // The byte where `column` begins, at or after the last one asked; past the end, the spaces
    // to add first.
    std::pair<std::size_t, std::size_t> ByteAt(std::size_t column) {
        while (byte_ < lyrics_.size()) {
            std::size_t next = byte_ + 1;
            // UTF-8 continuation bytes have the top bits 10, so a two-byte Cyrillic letter is
            // passed whole and no bracket can split it.
            while (next < lyrics_.size() && (static_cast<unsigned char>(lyrics_[next]) & 0xC0) == 0x80) {
                ++next;
            }
            const std::size_t after = AdvanceColumn(reached_, lyrics_.substr(byte_, next - byte_));
            // The character covers the column, so the chord goes before it. The cursor stays put,
            // and the same column may be asked for again.
            if (after > column) {
                return {byte_, 0};
            }
            reached_ = after;
            byte_ = next;
        }
        return {lyrics_.size(), column > reached_ ? column - reached_ : 0};
    }

private:
    std::string_view lyrics_;
    std::size_t byte_ = 0;    // the first byte not yet passed
    std::size_t reached_ = 0; // the column where it begins
};

// Chords must come in column order, because the cursor never moves back. With Am at column 0 and
// Dm at 4, "one two" becomes "[Am]one [Dm]two": each step copies the lyrics up to the chord's
// byte, and the rest follows after the loop.
std::string Merge(const std::vector<Placed>& chords, std::string_view lyrics) {
    std::string merged;
    std::size_t copied = 0;
    LyricsCursor cursor(lyrics);
    for (const Placed& placed : chords) {
        const auto [byte, spaces] = cursor.ByteAt(placed.column);
        merged += lyrics.substr(copied, byte - copied);
        copied = byte;
        merged.append(spaces, ' ');
        merged += '[';
        merged += placed.chord;
        merged += ']';
    }
    merged += lyrics.substr(copied);
    return merged;
}

bool IsLyrics(std::string_view line, Notation reading) {
    return !SplitWords(line).empty() && !IsDirective(line) && line.find('[') == std::string_view::npos &&
           !ReadChordLine(line, reading);
}

} // namespace

std::string ToChordPro(std::string_view sheet, Notation reading) {
    const std::vector<TextLine> lines = Lines(sheet);
    std::string out;
    bool inTab = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = lines[i].text;
        if (IsDirective(text)) {
            const std::string name = DirectiveName(text);
            inTab =
                inTab ? !(name == "end_of_tab" || name == "eot") : name == "start_of_tab" || name == "sot";
        }
        const std::optional<ChordLineReading> found = inTab ? std::nullopt : ReadChordLine(text, reading);
        if (!found) {
            out += text;
            out += lines[i].ending;
            continue;
        }
        // Chords above lyrics go into them; a label, a bar sign or words of its own say the line
        // is played, not sung.
        if (found->onlyChords && i + 1 < lines.size() && IsLyrics(lines[i + 1].text, reading)) {
            std::vector<Placed> chords;
            std::vector<std::string> written; // a chord in parentheses, "(E7)", keeps them
            written.reserve(found->chords.size());
            for (const LineChord& chord : found->chords) {
                const bool parenthesised = chord.begin > 0 && text[chord.begin - 1] == '(' &&
                                           chord.end < text.size() && text[chord.end] == ')';
                written.push_back(parenthesised ? "(" + chord.read + ")" : chord.read);
                const std::size_t begin = parenthesised ? chord.begin - 1 : chord.begin;
                chords.push_back({AdvanceColumn(0, text.substr(0, begin)), written.back()});
            }
            out += Merge(chords, lines[i + 1].text);
            out += lines[i + 1].ending;
            ++i;
            continue;
        }
        std::size_t copied = 0;
        for (const LineChord& chord : found->chords) {
            out += text.substr(copied, chord.begin - copied);
            out += '[';
            out += chord.read;
            out += ']';
            copied = chord.end;
        }
        out += text.substr(copied);
        out += lines[i].ending;
    }
    return out;
}

} // namespace ladovik::music
