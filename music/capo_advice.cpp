// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "capo_advice.h"

#include "pitch.h"
#include "voicing.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace ladovik::music {

namespace {

// Weighs how hard a chord progression is to grip under each capo position or in each key, and
// picks the easiest. Both searches move the whole progression, tally its barres, stretches and
// missing shapes into a CapoChoice, and compare the tallies as ordered tuples. One effort cache
// serves each search, so a chord that returns on another fret or in another key is not worked out
// again. The effort itself comes from a callback; EffortOn can supply it from a chord's best
// voicing.
std::vector<ChordSymbol> MovedAll(const std::vector<ChordSymbol>& chords, int semitones) {
    std::vector<ChordSymbol> moved;
    moved.reserve(chords.size());
    for (const ChordSymbol& chord : chords) {
        moved.push_back(Transposed(chord, semitones));
    }
    return moved;
}

// Each chord's effort asked once, however often and on however many frets it comes:
// a progression moved through twelve frets or keys meets most of its chords again.
class Efforts {
public:
    // Keeps only a reference, so the callback must outlive this object.
    explicit Efforts(const EffortOf& effort) : effort_(effort) {}

    ShapeEffort Of(const ChordSymbol& chord) {
        // The two vectors run in parallel: a chord's index in chords_ is its effort's index in
        // efforts_.
        const auto known = std::find(chords_.begin(), chords_.end(), chord);
        if (known != chords_.end()) {
            return efforts_[static_cast<std::size_t>(known - chords_.begin())];
        }
        chords_.push_back(chord);
        efforts_.push_back(effort_(chord));
        return efforts_.back();
    }

private:
    const EffortOf& effort_;
    std::vector<ChordSymbol> chords_;
    std::vector<ShapeEffort> efforts_;
};

// Adds to the counters already in `choice`, so they must start at zero. A chord with no shape
// counts only as unplayable.
void Count(CapoChoice& choice, Efforts& efforts) {
    for (const ChordSymbol& chord : choice.shapes) {
        const ShapeEffort shape = efforts.Of(chord);
        choice.unplayable += shape.playable ? 0 : 1;
        choice.barres += shape.playable && shape.barre ? 1 : 0;
        choice.stretches += shape.playable && shape.stretch ? 1 : 0;
    }
}

// Tuples compare left to right: (0, 2, 2) beats (0, 3, 0), and (0, 2, 0) beats (0, 2, 1). A shape
// with both a barre and a stretch adds two to the middle number.
auto Hardness(const CapoChoice& choice) {
    return std::tuple(choice.unplayable, choice.barres + choice.stretches, choice.barres);
}

} // namespace

ShapeEffort EffortOn(const ChordSymbol& chord, const Instrument& instrument) {
    const auto voicing = BestVoicing(chord, instrument);
    if (!voicing) {
        return {.playable = false};
    }
    // Starting values that any fretted note replaces; with none, the difference below is not
    // positive and gives no stretch.
    int lowest = instrument.fretCount;
    int highest = 0;
    for (const int fret : voicing->frets) {
        if (fret > OpenFret) {
            lowest = std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    }
    // First-position shapes (C, G) reach over three frets; a fourth is a stretch.
    return {.barre = voicing->barre.has_value(), .stretch = highest - lowest >= 3};
}

CapoAdvice AdviseCapo(const std::vector<ChordSymbol>& sounding, const EffortOf& effort) {
    CapoAdvice advice;
    Efforts efforts(effort);
    for (int fret = 0; fret < CapoFrets; ++fret) {
        CapoChoice& choice = advice.frets[static_cast<std::size_t>(fret)];
        choice.fret = fret;
        // The capo raises the sound by `fret`, so the shapes go down by as much: a sounding root
        // 10 on fret 3 is played as 7.
        choice.shapes = MovedAll(sounding, -fret);
        Count(choice, efforts);
    }
    const auto low = advice.frets.begin();
    // One past the last easy fret, so the minimum is taken over frets 0 to 7.
    const auto high = low + HighestEasyFret + 1;
    const auto best = Hardness(*std::min_element(
        low, high, [](const CapoChoice& a, const CapoChoice& b) { return Hardness(a) < Hardness(b); }));
    advice.chosen = -1;
    for (auto choice = low; choice != advice.frets.end(); ++choice) {
        if (choice < high) {
            choice->easiest = Hardness(*choice) == best;
            if (choice->easiest && advice.chosen < 0) {
                advice.chosen = choice->fret;
            }
        } else {
            choice->fewerHigher = Hardness(*choice) < best;
        }
    }
    return advice;
}

KeyAdvice FewestHardKeys(const std::vector<ChordSymbol>& sounding, const EffortOf& effort) {
    KeyAdvice advice;
    // front() below needs a first chord.
    if (sounding.empty()) {
        return advice;
    }
    std::optional<std::tuple<int, int, int>> fewest;
    Efforts efforts(effort);
    for (int step = 0; step < PitchClassCount; ++step) {
        const int firstRoot = MovePitch(PitchOfA, step);
        CapoChoice choice;
        choice.shapes = MovedAll(sounding, firstRoot - sounding.front().root);
        Count(choice, efforts);
        const auto hardness = Hardness(choice);
        if (!fewest || hardness < *fewest) {
            fewest = hardness;
            // A strictly better key drops the roots gathered so far; equal ones join them.
            advice = {{firstRoot}, choice.barres + choice.stretches};
        } else if (hardness == *fewest) {
            advice.firstRoots.push_back(firstRoot);
        }
    }
    return advice;
}

std::vector<ChordSymbol> DistinctSymbols(const std::vector<ChordSymbol>& chords) {
    std::vector<ChordSymbol> distinct;
    for (const ChordSymbol& chord : chords) {
        // Equality covers suffix and bass, so C and C/E both stay.
        if (std::find(distinct.begin(), distinct.end(), chord) == distinct.end()) {
            distinct.push_back(chord);
        }
    }
    return distinct;
}

} // namespace ladovik::music
