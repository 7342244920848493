// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "capo.h"

#include "fingering.h"

#include <algorithm>
#include <cstddef>

namespace ladovik::music {

// Finds capo positions and keys by moving a whole progression in semitones and counting the chords
// whose standard shape has a barre. CapoTable and FewestBarreKeys both rest on Moved and
// BarreCount: one moves the row down a semitone per fret, the other moves it until its first chord
// lands on each key in turn. The progression passed in is left unchanged, and the text functions
// join names with "/".
std::string ProgressionText(const Progression& progression) {
    std::string text;
    for (const ChordMatch& chord : progression) {
        if (!text.empty()) {
            text += '/';
        }
        text += ChordName(chord);
    }
    return text;
}

std::vector<ChordSymbol> TriadSymbols(const Progression& progression) {
    std::vector<ChordSymbol> chords;
    chords.reserve(progression.size());
    for (const ChordMatch& chord : progression) {
        ChordSymbol symbol;
        symbol.root = PitchOfNote(chord.noteIndex);
        symbol.suffix = chord.minor ? "m" : "";
        symbol.quality = chord.minor ? Quality::Minor : Quality::Major;
        chords.push_back(symbol);
    }
    return chords;
}

std::string TriadsText(const std::vector<ChordSymbol>& triads) {
    std::string text;
    for (const ChordSymbol& chord : triads) {
        if (!text.empty()) {
            text += '/';
        }
        text += ProgramTriadName(chord.root, chord.quality == Quality::Minor);
    }
    return text;
}

Progression Moved(const Progression& progression, int semitones) {
    Progression moved;
    moved.reserve(progression.size());
    for (const ChordMatch& chord : progression) {
        moved.push_back({MoveNote(chord.noteIndex, semitones), chord.minor});
    }
    return moved;
}

int BarreCount(const Progression& progression) {
    // NeedsBarre looks the shape up at noteIndex - 1 in a table of 12, so note indexes must be 1
    // to 12 here.
    return static_cast<int>(std::count_if(progression.begin(), progression.end(), NeedsBarre));
}

std::array<CapoPosition, CapoPositions> CapoTable(const Progression& sounding) {
    std::array<CapoPosition, CapoPositions> table;
    for (int fret = 0; fret < CapoPositions; ++fret) {
        CapoPosition& position = table[static_cast<std::size_t>(fret)];
        position.fret = fret;
        // A capo raises the sound by one semitone per fret, so the shapes go down by as much: a
        // sounding H (note 3) at fret 2 is played as A (note 1), without a barre.
        position.shapes = Moved(sounding, -fret);
        position.barres = BarreCount(position.shapes);
    }
    // The minimum is known only after all frets are counted, hence the second pass. Ties are all
    // marked; an empty progression marks every fret, with 0 barres.
    const int fewest = std::min_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
                           return a.barres < b.barres;
                       })->barres;
    for (CapoPosition& position : table) {
        position.easiest = position.barres == fewest;
    }
    return table;
}

KeyChoice FewestBarreKeys(const Progression& progression) {
    KeyChoice choice;
    if (progression.empty()) {
        return choice;
    }
    // One above the count of the row as given. A worse key listed at this count is dropped once
    // the unmoved row, or a better one, comes up and starts the list anew.
    choice.barres = BarreCount(progression) + 1;
    for (int key = 1; key <= NoteCount; ++key) {
        const int barres = BarreCount(Moved(progression, key - progression.front().noteIndex));
        if (barres < choice.barres) {
            choice = {{key}, barres};
        } else if (barres == choice.barres) {
            choice.keys.push_back(key);
        }
    }
    return choice;
}

Progression DistinctChords(const Progression& progression) {
    Progression distinct;
    for (const ChordMatch& chord : progression) {
        if (std::find(distinct.begin(), distinct.end(), chord) == distinct.end()) {
            distinct.push_back(chord);
        }
    }
    return distinct;
}

} // namespace ladovik::music
