// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet.h"

#include "capo_advice.h"
#include "sheet_lines.h"
#include "sheet_words.h"

#include <algorithm>
#include <charconv>

namespace ladovik::music {
namespace {

// Rewrites a chord sheet line by line with its chords moved, leaving other text as it was. Line
// tries tablature, directives, chord lines and bracketed chords in that order, and a line that is
// none of these passes through unchanged. Chords from both kinds of line go through Written, which
// feeds the key guess before it moves them. Lines must come in sheet order, since the open tab,
// the first key, title and capo, and the line count carry over from one to the next.
// TransposeSheet may read the text twice, first for its key, then to write it.
constexpr std::string_view Blanks = " \t";

// Returns a view into `text`, not a copy; Directive relies on that to find where a value stands in
// its line.
std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(Blanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(Blanks) - begin + 1);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where the run from `at` of blanks, or of anything else, ends: by hand, as find_first_of asks memchr
// once for every byte.
std::size_t RunEnd(std::string_view text, std::size_t at, bool blanks) {
    // Gives back `at` itself when the character there is of the other kind, which is how ChordLine
    // tells a gap from text.
    const auto begin = text.begin() + static_cast<std::ptrdiff_t>(at);
    return at + static_cast<std::size_t>(
                    std::find_if(begin, text.end(), [&](char c) { return IsBlank(c) != blanks; }) - begin);
}

bool EndsTab(std::string_view line) {
    const std::string name = DirectiveName(line);
    return name == "end_of_tab" || name == "eot";
}

} // namespace

SheetTransposer::SheetTransposer(SheetOptions options) : options_(options) {
    if (options_.key) {
        // The key the sheet will be in once moved: A minor up 3 is 9 + 3, wrapped to 0, so C
        // minor. The mode never changes.
        targetKey_ = Key{MovePitch(options_.key->tonic, options_.semitones), options_.key->minor};
    }
}

std::optional<Key> SheetTransposer::SongKey() const {
    // The key before the move: a directive's key is stored as read, and the guess is fed chords
    // not yet transposed. A directive outweighs the guess.
    return directiveKey_ ? directiveKey_ : guess_.Guess();
}

std::optional<std::string> SheetTransposer::Chord(std::string_view word) {
    // A chord in parentheses, as sheets mark one that may be left out: "(Am)".
    if (const std::string_view inner = WithoutParentheses(word); inner.size() != word.size()) {
        if (auto chord = Chord(inner)) {
            return "(" + *chord + ")";
        }
        return std::nullopt;
    }
    const auto chord = ReadChord(word, options_.reading);
    if (!chord) {
        return std::nullopt;
    }
    return Written(word, *chord);
}

std::string SheetTransposer::Written(std::string_view word, const ChordSymbol& chord) {
    // Both the guess and the watcher take the chord as read, before the move, so what they learn
    // is about the sheet as given.
    guess_.Add(chord);
    if (watch_) {
        watch_(word, chord);
    }
    return WriteChord(Transposed(chord, options_.semitones), options_.spelling, targetKey_);
}

SheetLine SheetTransposer::Line(std::string_view line) {
    ++lineNumber_;
    if (inTab_) {
        // The line that closes the tab is itself returned untouched. A {key: …} or {capo: …}
        // inside a tab is not read.
        inTab_ = !EndsTab(line);
        return {std::string(line), {}, {}, {}};
    }
    if (auto directive = Directive(line)) {
        return *directive;
    }
    if (const auto found = ReadChordLine(line, options_.reading)) {
        return ChordLine(line, *found);
    }
    if (line.find('[') != std::string_view::npos) {
        return InlineChords(line);
    }
    return {std::string(line), {}, {}, {}};
}

// Needs at least one chord in `found`, as it takes the first and the last without asking.
SheetLine SheetTransposer::ChordLine(std::string_view line, const ChordLineReading& found) {
    SheetLine result;
    result.unknown = found.unknown;
    std::string& out = result.text;
    out.reserve(2 * line.size()); // room for longer chords and their spaces, as a rule
    result.chords.reserve(found.chords.size());
    // What comes before the first chord (blanks, a label, lyrics) stays as it is.
    out.assign(line.substr(0, found.chords.front().begin));
    std::size_t column = AdvanceColumn(0, out);
    // `original` follows the line as given and `column` the line being written; their difference
    // is how far the text has drifted.
    std::size_t original = column; // where the text stood in the line as given
    // Between chords, each run of spaces takes the text after it back to its column where it can,
    // never leaving fewer than one; a tab finds its own stop, so a gap with one stays as written.
    const auto between = [&](std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t runEnd = RunEnd(text, at, true);
            if (runEnd == at) {
                const std::size_t next = RunEnd(text, at, false);
                const std::string_view glued = text.substr(at, next - at);
                out += glued;
                // Text with no blank before it cannot be shifted back, so both columns advance and
                // the drift stays until the next gap.
                original = AdvanceColumn(original, glued);
                column = AdvanceColumn(column, glued);
                at = next;
                continue;
            }
            const std::string_view gap = text.substr(at, runEnd - at);
            original = AdvanceColumn(original, gap);
            if (gap.find('\t') != std::string_view::npos) {
                out += gap;
                column = AdvanceColumn(column, gap);
            } else {
                // If a chord of two columns becomes three and two spaces follow, `original` is 4
                // and `column` 3: one space puts the next chord back at 4. After a single space
                // both would be 3, so one space is still written and the drift of one goes on to
                // the next gap.
                const std::size_t spaces = original > column ? original - column : 1;
                out.append(spaces, ' ');
                column += spaces;
            }
            at = runEnd;
        }
    };
    for (std::size_t i = 0; i < found.chords.size(); ++i) {
        const LineChord& chord = found.chords[i];
        if (i > 0) {
            // Skipped for the first chord, since the text before it is already in `out`.
            between(line.substr(found.chords[i - 1].end, chord.begin - found.chords[i - 1].end));
        }
        const std::string_view word = line.substr(chord.begin, chord.end - chord.begin);
        original = AdvanceColumn(original, word);
        const std::string written = Written(chord.read, chord.symbol);
        if (chord.cyrillic) {
            result.lookAlikes.push_back({std::string(word), chord.read});
        }
        // Taken before the chord is appended, so the offset is where it begins, in bytes of the
        // new line and not in columns.
        result.chords.push_back({out.size(), written.size()});
        out += written;
        column = AdvanceColumn(column, written);
    }
    // Text after the last chord is realigned only up to `keepFrom`; the rest is copied as written.
    // When `keepFrom` is not past the last chord, everything after that chord is copied.
    if (found.keepFrom > found.chords.back().end) {
        between(line.substr(found.chords.back().end, found.keepFrom - found.chords.back().end));
    }
    out += line.substr(std::max(found.keepFrom, found.chords.back().end));
    return result;
}

SheetLine SheetTransposer::InlineChords(std::string_view line) {
    SheetLine result;
    std::string& out = result.text;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t open = line.find('[', pos);
        const std::size_t close = open == std::string_view::npos ? open : line.find(']', open + 1);
        // With no "[" left, or one never closed, the loop ends and the rest of the line is copied
        // below.
        if (close == std::string_view::npos) {
            break;
        }
        out += line.substr(pos, open + 1 - pos);
        const std::string_view inside = line.substr(open + 1, close - open - 1);
        if (const auto chord = Chord(inside)) {
            result.chords.push_back({out.size(), chord->size()});
            out += *chord;
        } else {
            // "[*Riff]" is ChordPro's annotation; a section name such as "[Припев]" is no chord either.
            if (!inside.starts_with('*') && !IsBarSign(inside) && LooksLikeChord(inside)) {
                result.unknown.emplace_back(inside);
            }
            out += inside;
        }
        out += ']';
        pos = close + 1;
    }
    out += line.substr(pos);
    return result;
}

std::optional<SheetLine> SheetTransposer::Directive(std::string_view line) {
    if (!IsDirective(line)) {
        return std::nullopt;
    }
    const std::string_view trimmed = Trim(line);
    const std::string_view inner = trimmed.substr(1, trimmed.size() - 2);
    const std::size_t colon = inner.find(':');
    const std::string name = DirectiveName(line);
    SheetLine result{std::string(line), {}, {}, {}};
    if (name == "start_of_tab" || name == "sot") {
        inTab_ = true;
        // The line that opens the tab, counted from 1. The state takes effect from the next line.
        tabStart_ = lineNumber_;
    }
    if (colon == std::string_view::npos) {
        return result;
    }
    const std::string_view value = Trim(inner.substr(colon + 1));
    // Where the value stands in the line, so that only it changes.
    const std::size_t valueAt = value.empty() ? 0 : static_cast<std::size_t>(value.data() - line.data());
    const auto replaceValue = [&](const std::string& text) {
        result.text =
            std::string(line.substr(0, valueAt)) + text + std::string(line.substr(valueAt + value.size()));
    };
    if ((name == "title" || name == "t") && title_.empty()) {
        title_ = value;
    } else if (name == "key" && !value.empty()) {
        if (const auto key = ReadKey(value, options_.reading)) {
            // The first readable key stands for the song, but each later one is still rewritten,
            // moved from its own tonic.
            if (!directiveKey_) {
                directiveKey_ = key;
            }
            const std::string written =
                KeyName(Key{MovePitch(key->tonic, options_.semitones), key->minor}, options_.spelling);
            replaceValue(written);
            result.chords.push_back({valueAt, written.size()});
        } else {
            result.unknown.emplace_back(value);
        }
    } else if (name == "capo" && !value.empty()) {
        int fret = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), fret);
        // Only a fret a capo can sit on: any other number is ignored, as a word would be.
        if (error == std::errc() && end == value.data() + value.size() && fret >= 0 && fret < CapoFrets &&
            !capo_) {
            capo_ = fret;
        }
        // The new capo replaces any value, even one that was not a number, while `capo_` keeps
        // what the sheet said.
        if (options_.capo) {
            replaceValue(std::to_string(*options_.capo));
        }
    }
    return result;
}

SheetHeader ReadSheetHeader(std::string_view text, Notation reading) {
    SheetOptions options;
    options.reading = reading;
    SheetTransposer reader(options);
    // The rewritten lines are dropped; the pass is made for what the reader remembers. It runs to
    // the end because a guessed key depends on the last chord.
    ForEachLine(text, [&](const TextLine& line) { reader.Line(line.text); });
    return reader.Header();
}

Sheet TransposeSheet(std::string_view text, SheetOptions options) {
    // Automatic accidentals depend on the key, which may be known only after the last line, so
    // this costs a pass of its own. A key given by the caller, or a fixed choice of accidentals,
    // saves it.
    if (options.spelling.accidentals == Accidentals::Auto && !options.key) {
        options.key = ReadSheetHeader(text, options.reading).key;
    }
    SheetTransposer transposer(options);
    Sheet sheet;
    sheet.text.reserve(text.size()); // a transposed sheet is about as long
    std::size_t number = 0;
    ForEachLine(text, [&](const TextLine& line) {
        ++number;
        SheetLine result = transposer.Line(line.text);
        for (const ChordSpan& span : result.chords) {
            // Spans come counted from the start of their line; the text gathered so far is added,
            // so this must run before the line is appended. With 10 bytes gathered, offset 4
            // becomes 14.
            sheet.chords.push_back({sheet.text.size() + span.offset, span.length});
        }
        for (std::string& word : result.unknown) {
            sheet.unknown.push_back({number, std::move(word)});
        }
        for (LookAlike& chord : result.lookAlikes) {
            sheet.lookAlikes.push_back({number, std::move(chord)});
        }
        sheet.text += result.text;
        // Each line gets back the ending it had, so a sheet with mixed endings keeps them.
        sheet.text += line.ending;
    });
    const SheetHeader header = transposer.Header();
    sheet.key = header.key;
    sheet.title = header.title;
    sheet.capo = header.capo;
    sheet.openTab = transposer.OpenTab();
    return sheet;
}

int ShiftBetween(Key from, int toTonic) {
    // `up` is 0 to 11, and anything over 6 goes down instead, giving -5 to 6. From C to A is 9 up,
    // returned as -3; six semitones, equal either way, go up.
    const int up = MovePitch(toTonic, -from.tonic);
    return up > 6 ? up - PitchClassCount : up;
}

} // namespace ladovik::music
