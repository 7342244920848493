// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet.h"

#include "capo.h"
#include "sheet_words.h"

#include <algorithm>
#include <charconv>

namespace ladovik::music {
namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(Blanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(Blanks) - begin + 1);
}

bool EndsTab(std::string_view line) {
    const std::string name = DirectiveName(line);
    return name == "end_of_tab" || name == "eot";
}

} // namespace

SheetTransposer::SheetTransposer(SheetOptions options) : options_(options) {
    if (options_.key) {
        targetKey_ = Key{MovePitch(options_.key->tonic, options_.semitones), options_.key->minor};
    }
}

std::optional<Key> SheetTransposer::SongKey() const {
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
    guess_.Add(*chord);
    if (watch_) {
        watch_(word, *chord);
    }
    return WriteChord(Transposed(*chord, options_.semitones), options_.spelling, targetKey_);
}

SheetLine SheetTransposer::Line(std::string_view line) {
    if (inTab_) {
        inTab_ = !EndsTab(line);
        return {std::string(line), {}, {}};
    }
    if (auto directive = Directive(line)) {
        return *directive;
    }
    const std::vector<SheetWord> words = SplitWords(line);
    if (const auto first = ChordLineStart(line, words, options_.reading)) {
        return ChordLine(line, words, *first);
    }
    if (line.find('[') != std::string_view::npos) {
        return InlineChords(line);
    }
    return {std::string(line), {}, {}};
}

SheetLine SheetTransposer::ChordLine(std::string_view line, const std::vector<SheetWord>& words,
                                     std::size_t firstWord) {
    SheetLine result;
    std::string& out = result.text;
    // What comes before the first chord (blanks, a label) stays as it is.
    out.assign(line.substr(0, words[firstWord].begin));
    std::size_t column = AdvanceColumn(0, out);
    std::size_t original = column; // where the word stood in the line as given
    for (std::size_t i = firstWord; i < words.size(); ++i) {
        if (i > firstWord) {
            const std::string_view gap = line.substr(words[i - 1].end, words[i].begin - words[i - 1].end);
            original = AdvanceColumn(original, gap);
            if (gap.find('\t') != std::string_view::npos) {
                // A tab finds its own stop; the gap stays as written.
                out += gap;
                column = AdvanceColumn(column, gap);
            } else {
                const std::size_t spaces = original > column ? original - column : 1;
                out.append(spaces, ' ');
                column += spaces;
            }
        }
        const std::string_view word = line.substr(words[i].begin, words[i].end - words[i].begin);
        original = AdvanceColumn(original, word);
        const auto chord = Chord(word);
        if (chord) {
            result.chords.push_back({out.size(), chord->size()});
        } else if (LooksLikeChord(word)) {
            result.unknown.emplace_back(word);
        }
        const std::string_view written = chord ? std::string_view(*chord) : word;
        out += written;
        column = AdvanceColumn(column, written);
    }
    out += line.substr(words.back().end);
    return result;
}

SheetLine SheetTransposer::InlineChords(std::string_view line) {
    SheetLine result;
    std::string& out = result.text;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t open = line.find('[', pos);
        const std::size_t close = open == std::string_view::npos ? open : line.find(']', open + 1);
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
    SheetLine result{std::string(line), {}, {}};
    if (name == "start_of_tab" || name == "sot") {
        inTab_ = true;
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
        if (error == std::errc() && end == value.data() + value.size() && fret >= 0 && fret < CapoPositions &&
            !capo_) {
            capo_ = fret;
        }
        if (options_.capo) {
            replaceValue(std::to_string(*options_.capo));
        }
    }
    return result;
}

Sheet TransposeSheet(std::string_view text, SheetOptions options) {
    const auto eachLine = [text](auto&& use) {
        std::size_t number = 0;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t newline = text.find('\n', pos);
            const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
            std::string_view line = text.substr(pos, end - pos);
            std::string_view ending;
            if (line.ends_with("\r\n")) {
                ending = line.substr(line.size() - 2);
            } else if (line.ends_with('\n')) {
                ending = line.substr(line.size() - 1);
            }
            line.remove_suffix(ending.size());
            use(++number, line, ending);
            pos = end;
        }
    };
    if (options.spelling.accidentals == Accidentals::Auto && !options.key) {
        SheetTransposer first(SheetOptions{options.reading, 0, {}, {}, {}});
        eachLine([&](std::size_t, std::string_view line, std::string_view) { first.Line(line); });
        options.key = first.SongKey();
    }
    SheetTransposer transposer(options);
    Sheet sheet;
    eachLine([&](std::size_t number, std::string_view line, std::string_view ending) {
        SheetLine result = transposer.Line(line);
        for (const ChordSpan& span : result.chords) {
            sheet.chords.push_back({sheet.text.size() + span.offset, span.length});
        }
        for (std::string& word : result.unknown) {
            sheet.unknown.push_back({number, std::move(word)});
        }
        sheet.text += result.text;
        sheet.text += ending;
    });
    sheet.key = transposer.SongKey();
    sheet.title = transposer.Title();
    sheet.capo = transposer.Capo();
    return sheet;
}

int ShiftBetween(Key from, int toTonic) {
    const int up = MovePitch(toTonic, -from.tonic);
    return up > 6 ? up - PitchClassCount : up;
}

} // namespace ladovik::music
