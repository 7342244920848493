// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "voicing.h"

#include "known_voicings.h"
#include "voicing_generator.h"
#include "voicing_rank.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ladovik::music {
namespace {

// The known shapes of the chord on the instrument, in table order.
void AddKnown(std::vector<Voicing>& shapes, InstrumentKind tableKind, const ToneBits& tones,
              const Instrument& instrument) {
    const Instrument& tableInstrument = InstrumentOf(tableKind);
    const std::size_t strings = tableInstrument.strings.size();
    for (const KnownVoicing& known : KnownVoicings(tableKind)) {
        // The note sets must be equal: a shape with one note more or less belongs to another
        // chord.
        if (known.tones != tones) {
            continue;
        }
        // Another instrument's table (the guitar's, for Drop D) lends only the shapes whose strings agree;
        // those sound the same notes, so they still hold and sound the chord, as the build found.
        bool same = true;
        // A muted string sounds nothing, so its tuning does not matter. In Drop D only the sixth
        // string differs: x02210 fits, 022100 does not. Both instruments need the same number of
        // strings, as one index serves both.
        for (std::size_t string = 0; string < strings; ++string) {
            same = same && (known.frets[string] == MutedFret ||
                            instrument.strings[string] == tableInstrument.strings[string]);
        }
        if (!same) {
            continue;
        }
        Voicing voicing = ToVoicing(known, strings);
        // Only the frets are compared, so the same shape with other fingers is a duplicate and the
        // one added first stays.
        if (std::ranges::find(shapes, voicing.frets, &Voicing::frets) == shapes.end()) {
            shapes.push_back(std::move(voicing));
        }
    }
}

} // namespace

std::vector<Voicing> RankedVoicings(const ChordSymbol& chord, const Instrument& instrument,
                                    std::size_t limit) {
    const auto tones = ReadChordTones(chord);
    if (!tones || limit == 0) {
        return {};
    }
    std::vector<Voicing> shapes;
    const ToneBits bits = BitsOf(*tones);
    // The instrument's own table goes first, so its shapes lead the list and win over equal ones
    // lent by the guitar.
    AddKnown(shapes, instrument.kind, bits, instrument);
    if (instrument.kind == InstrumentKind::DropD) {
        AddKnown(shapes, InstrumentKind::Guitar, bits, instrument);
    }
    // The search runs only if the known shapes leave room, and the generated ones are ranked
    // before any is taken, so the best fill the places left.
    if (shapes.size() < limit) {
        auto generated = GenerateVoicings(*tones, instrument);
        RankVoicings(generated, instrument, *tones);
        for (auto& voicing : generated) {
            // Checked against the list's size, not the number tried, so a skipped duplicate does
            // not use up a place.
            if (shapes.size() == limit) {
                break;
            }
            if (std::ranges::find(shapes, voicing.frets, &Voicing::frets) == shapes.end()) {
                shapes.push_back(std::move(voicing));
            }
        }
    }
    // AddKnown ignores the limit: ten known shapes with a limit of 8 lose the last two here.
    if (shapes.size() > limit) {
        shapes.resize(limit);
    }
    return shapes;
}

std::optional<Voicing> BestVoicing(const ChordSymbol& chord, const Instrument& instrument) {
    // With a limit of 1, a single known shape is enough to skip the generator.
    auto shapes = RankedVoicings(chord, instrument, 1);
    if (shapes.empty()) {
        return std::nullopt;
    }
    return std::move(shapes.front());
}

std::vector<int> SoundingNotes(const Voicing& voicing, const Instrument& instrument) {
    std::vector<int> notes;
    // Stops at the shorter of the two lists, so a shape with fewer or more frets than the
    // instrument has strings is not read past its end.
    const std::size_t strings = std::min(voicing.frets.size(), instrument.strings.size());
    for (std::size_t string = 0; string < strings; ++string) {
        if (voicing.frets[string] != MutedFret) {
            notes.push_back(instrument.strings[string] + voicing.frets[string]);
        }
    }
    return notes;
}

std::string VoicingTab(const Voicing& voicing) {
    // One fret of two digits puts dashes between all entries, since 10 written without them would
    // read as frets 1 and 0.
    const bool dashed = std::ranges::any_of(voicing.frets, [](int fret) { return fret > 9; });
    std::string tab;
    for (std::size_t string = 0; string < voicing.frets.size(); ++string) {
        if (dashed && string != 0) {
            tab += '-';
        }
        const int fret = voicing.frets[string];
        tab += fret == MutedFret ? std::string("x") : std::to_string(fret);
    }
    return tab;
}

} // namespace ladovik::music
