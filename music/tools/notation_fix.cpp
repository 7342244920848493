// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "notation_fix.h"

#include "chord_symbol.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ladovik::music {

namespace {

using namespace std::string_view_literals;

// Letters a Russian layout types that look like the Latin ones of note names
// (and the "m" of a minor chord), and last the two signs.
constexpr std::array<std::pair<std::string_view, char>, 13> LookAlikes{{
    {"А"sv, 'A'},
    {"В"sv, 'B'},
    {"С"sv, 'C'},
    {"Е"sv, 'E'},
    {"Н"sv, 'H'},
    {"а"sv, 'a'},
    {"в"sv, 'b'},
    {"с"sv, 'c'},
    {"е"sv, 'e'},
    {"н"sv, 'h'},
    {"м"sv, 'm'},
    {"\u266F"sv, '#'},
    {"\u266D"sv, 'b'},
}};

// A suffix that only says major or minor: what is left is a respelling, not a reduction.
constexpr std::array<std::string_view, 5> PlainSuffixes{""sv, "m"sv, "min"sv, "mi"sv, "-"sv};

const char* const ReducedNote = " (трезвучие)";
// A Cyrillic letter looks like the Latin one it became; the change says why it was made.
const char* const CyrillicNote = " (кириллица)";
const char* const RemovedNote = " убран";
const char* const Arrow = " → ";

// "/" and "-" are left out because they can belong to a chord, as a bass or a minor sign; Entries
// decides about them piece by piece.
bool PartsChords(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '|';
}

std::string Normalised(std::string_view entry) {
    std::string text;
    // A byte that starts no look-alike is copied alone. Other UTF-8 letters still come through
    // whole, since a match cannot begin in the middle of a character.
    while (!entry.empty()) {
        const auto found = std::find_if(LookAlikes.begin(), LookAlikes.end(),
                                        [&](const auto& pair) { return entry.starts_with(pair.first); });
        if (found != LookAlikes.end()) {
            text += found->second;
            entry.remove_prefix(found->first.size());
        } else {
            text += entry.front();
            entry.remove_prefix(1);
        }
    }
    // Done after the replacement, so a Cyrillic lower-case root is raised too. Only the first
    // character changes: a later "b" may be a flat and "m" a minor, so "ebm" becomes "Ebm".
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'h') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

std::optional<ChordSymbol> Read(std::string_view entry) {
    return ReadChord(Normalised(entry));
}

// Compares whole names, letter case included, with the major and minor name of each root; another
// spelling of the same chord does not pass.
bool IsProgramName(std::string_view name) {
    for (int root = 0; root < PitchClassCount; ++root) {
        if (ProgramTriadName(root, false) == name || ProgramTriadName(root, true) == name) {
            return true;
        }
    }
    return false;
}

// The entries of a line, as views into it, in order.
class Entries {
public:
    // The entries point into the body's own characters, so the text must outlive this object.
    // MendNotation also relies on this to measure the gaps between entries.
    explicit Entries(std::string_view body) {
        std::vector<std::string_view> pieces;
        std::size_t start = 0;
        // The index runs one past the end so that the last piece is closed by the same branch.
        // Empty pieces are dropped, so ", " between two chords adds nothing.
        for (std::size_t i = 0; i <= body.size(); ++i) {
            if (i == body.size() || PartsChords(body[i])) {
                if (i > start) {
                    pieces.push_back(body.substr(start, i - start));
                }
                start = i + 1;
            }
        }
        const auto isChordPiece = [](std::string_view piece) {
            // A piece of nothing but slashes and hyphens is a separator standing alone, as in "Am
            // - Dm", and must not count as a chord.
            return piece.find_first_not_of("/-") != std::string_view::npos;
        };
        // "C/E" alone is one piece, so its slash parts two chords; "C/E Am" has two pieces, so
        // "C/E" is kept whole if it reads as a chord.
        const bool slashIsBass = std::count_if(pieces.begin(), pieces.end(), isChordPiece) > 1;
        for (std::string_view piece : pieces) {
            if (slashIsBass && Read(piece)) {
                entries_.push_back(piece);
            } else {
                Split(piece, '/', [this](std::string_view part) {
                    // Tried whole before hyphens are cut, so a hyphen inside a readable chord
                    // stays. Otherwise "Am-Dm" gives Am and Dm, and bits that cannot be read are
                    // kept too, for MendNotation to report.
                    if (Read(part)) {
                        entries_.push_back(part);
                    } else {
                        Split(part, '-', [this](std::string_view bit) { entries_.push_back(bit); });
                    }
                });
            }
        }
    }

    const std::vector<std::string_view>& List() const { return entries_; }

private:
    template <typename Take> static void Split(std::string_view text, char at, Take take) {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == at) {
                if (i > start) {
                    take(text.substr(start, i - start));
                }
                start = i + 1;
            }
        }
    }

    std::vector<std::string_view> entries_;
};

template <typename T> void AddOnce(std::vector<T>& list, T item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(std::move(item));
    }
}

} // namespace

MendedLine MendNotation(std::string_view line) {
    // Without a full stop the body is the whole line and the tail is empty; with one, the tail
    // begins at the stop itself.
    const std::size_t stop = line.find('.');
    const std::string_view body = line.substr(0, stop);
    const std::string_view tail = stop == std::string_view::npos ? std::string_view() : line.substr(stop);

    MendedLine mended;
    const Entries entries(body);
    const char* previousEnd = body.data();
    for (std::size_t i = 0; i < entries.List().size(); ++i) {
        const std::string_view entry = entries.List()[i];
        // The gap since the last entry. Both pointers lie in the same body and entries come in
        // order, so the length is not negative: "Am, Dm" gives ", " before Dm.
        const std::string_view before(previousEnd, static_cast<std::size_t>(entry.data() - previousEnd));
        if (i == 0 && !before.empty()) {
            AddOnce(mended.changes, {ChangeKind::Separator, std::string(before), ""});
        } else if (i > 0 && before != "/") {
            // A lone "/" is already right and is no change; any other gap is recorded, though the
            // line gets its "/" either way.
            AddOnce(mended.changes, {ChangeKind::Separator, std::string(before), "/"});
        }
        previousEnd = entry.data() + entry.size();
        if (i > 0) {
            mended.line += '/';
        }

        const std::string normalised = Normalised(entry);
        const std::optional<ChordSymbol> chord = ReadChord(normalised);
        // Checked before the chord's quality, so a name already in the program's spelling goes in
        // as it is, and a change is recorded only if normalising altered the typed text.
        if (IsProgramName(normalised)) {
            mended.line += normalised;
            if (normalised != entry) {
                AddOnce(mended.changes, {ChangeKind::Respelled, std::string(entry), normalised});
            }
        } else if (chord && chord->quality != Quality::Other) {
            const std::string name = ProgramTriadName(chord->root, chord->quality == Quality::Minor);
            // A bass always makes it a reduction, even with a plain suffix: "C/E" loses its E.
            // Suffix "m" without a bass is a respelling, "m7" a reduction.
            const bool plain = !chord->bass && std::find(PlainSuffixes.begin(), PlainSuffixes.end(),
                                                         chord->suffix) != PlainSuffixes.end();
            mended.line += name;
            AddOnce(mended.changes,
                    {plain ? ChangeKind::Respelled : ChangeKind::Reduced, std::string(entry), name});
        } else {
            // The typed entry goes in, not the normalised one, so unread text keeps its original
            // letters.
            mended.line += entry;
            AddOnce(mended.unread, std::string(entry));
        }
    }
    // What follows the last entry. With no entries at all previousEnd is still the start, so the
    // whole body is reported as removed.
    const std::string_view after(previousEnd,
                                 static_cast<std::size_t>(body.data() + body.size() - previousEnd));
    if (!after.empty()) {
        AddOnce(mended.changes, {ChangeKind::Separator, std::string(after), ""});
    }
    mended.line += tail;
    return mended;
}

std::string DescribeChange(const NotationChange& change) {
    if (change.kind == ChangeKind::Separator) {
        const std::string from = "«" + change.from + "»";
        return change.to.empty() ? from + RemovedNote : from + Arrow + "«" + change.to + "»";
    }
    std::string text = change.from + Arrow + change.to;
    // The last two look-alikes are the sharp and flat signs, not Cyrillic letters, so they are
    // skipped. New letters must go before them in the table.
    const bool cyrillic = std::any_of(LookAlikes.begin(), LookAlikes.end() - 2, [&](const auto& pair) {
        return change.from.find(pair.first) != std::string::npos;
    });
    if (cyrillic) {
        text += CyrillicNote;
    }
    if (change.kind == ChangeKind::Reduced) {
        text += ReducedNote;
    }
    return text;
}

std::size_t CharacterCount(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts code points:
    // a Cyrillic "А" and "m" take three bytes and count as 2.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace ladovik::music
