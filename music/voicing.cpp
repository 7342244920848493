// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "voicing.h"

#include "voicing_generator.h"
#include "voicing_hand.h"
#include "voicing_rank.h"
#include "voicing_shapes.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ladovik::music {
namespace {

// "x02210" or "x-12-14-14-13-12"; std::nullopt when it is neither.
std::optional<std::vector<int>> ReadTab(std::string_view tab, std::size_t strings) {
    std::vector<int> frets;
    const bool dashed = tab.find('-') != std::string_view::npos;
    std::size_t at = 0;
    while (at < tab.size()) {
        if (tab[at] == 'x') {
            frets.push_back(MutedFret);
            ++at;
        } else {
            int fret = 0;
            std::size_t digits = 0;
            while (at < tab.size() && tab[at] >= '0' && tab[at] <= '9' && (dashed || digits == 0)) {
                fret = fret * 10 + (tab[at] - '0');
                ++at;
                ++digits;
            }
            if (digits == 0) {
                return std::nullopt;
            }
            frets.push_back(fret);
        }
        if (dashed && at < tab.size()) {
            if (tab[at] != '-') {
                return std::nullopt;
            }
            ++at;
        }
    }
    if (frets.size() != strings) {
        return std::nullopt;
    }
    return frets;
}

bool SameTones(const ChordTones& a, const ChordTones& b) {
    return a.root == b.root && a.bass == b.bass && a.tones == b.tones && a.essential == b.essential;
}

// A table row read once: its chord's notes and its frets.
struct ReadShape {
    ChordTones tones;
    std::vector<int> frets;
};

std::vector<ReadShape> ReadTable(InstrumentKind kind) {
    std::vector<ReadShape> rows;
    const std::size_t strings = InstrumentOf(kind).strings.size();
    for (const KnownShape& known : KnownShapes(kind)) {
        const auto chord = ReadChord(known.chord);
        auto tones = chord ? ReadChordTones(*chord) : std::nullopt;
        auto frets = ReadTab(known.tab, strings);
        if (tones && frets) {
            rows.push_back({std::move(*tones), std::move(*frets)});
        }
    }
    return rows;
}

// Each instrument's rows are read on its first use, so that a run on one
// instrument (ladovik-cli --capo, say) reads that one table alone.
const std::vector<ReadShape>& Table(InstrumentKind kind) {
    switch (kind) {
    case InstrumentKind::DropD: {
        static const auto table = ReadTable(InstrumentKind::DropD);
        return table;
    }
    case InstrumentKind::SevenString: {
        static const auto table = ReadTable(InstrumentKind::SevenString);
        return table;
    }
    case InstrumentKind::Ukulele: {
        static const auto table = ReadTable(InstrumentKind::Ukulele);
        return table;
    }
    case InstrumentKind::Guitar:
        break;
    }
    static const auto guitar = ReadTable(InstrumentKind::Guitar);
    return guitar;
}

// The known shapes of the chord on the instrument, in table order.
void AddKnown(std::vector<Voicing>& shapes, InstrumentKind tableKind, const ChordTones& tones,
              const Instrument& instrument) {
    const Instrument& tableInstrument = InstrumentOf(tableKind);
    for (const ReadShape& known : Table(tableKind)) {
        if (!SameTones(known.tones, tones)) {
            continue;
        }
        // Another instrument's table (the guitar's, for Drop D) lends only the shapes whose strings agree.
        bool same = true;
        for (std::size_t string = 0; string < known.frets.size(); ++string) {
            same = same && (known.frets[string] == MutedFret ||
                            instrument.strings[string] == tableInstrument.strings[string]);
        }
        auto voicing = same ? HoldShape(known.frets) : std::nullopt;
        if (!voicing || !SoundsTheChord(*voicing, instrument, tones) ||
            std::ranges::find(shapes, voicing->frets, &Voicing::frets) != shapes.end()) {
            continue;
        }
        voicing->known = true;
        shapes.push_back(std::move(*voicing));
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
    AddKnown(shapes, instrument.kind, *tones, instrument);
    if (instrument.kind == InstrumentKind::DropD) {
        AddKnown(shapes, InstrumentKind::Guitar, *tones, instrument);
    }
    if (shapes.size() < limit) {
        auto generated = GenerateVoicings(*tones, instrument);
        RankVoicings(generated, instrument, *tones);
        for (auto& voicing : generated) {
            if (shapes.size() == limit) {
                break;
            }
            if (std::ranges::find(shapes, voicing.frets, &Voicing::frets) == shapes.end()) {
                shapes.push_back(std::move(voicing));
            }
        }
    }
    if (shapes.size() > limit) {
        shapes.resize(limit);
    }
    return shapes;
}

std::optional<Voicing> BestVoicing(const ChordSymbol& chord, const Instrument& instrument) {
    auto shapes = RankedVoicings(chord, instrument, 1);
    if (shapes.empty()) {
        return std::nullopt;
    }
    return std::move(shapes.front());
}

std::vector<int> SoundingNotes(const Voicing& voicing, const Instrument& instrument) {
    std::vector<int> notes;
    const std::size_t strings = std::min(voicing.frets.size(), instrument.strings.size());
    for (std::size_t string = 0; string < strings; ++string) {
        if (voicing.frets[string] != MutedFret) {
            notes.push_back(instrument.strings[string] + voicing.frets[string]);
        }
    }
    return notes;
}

std::string VoicingTab(const Voicing& voicing) {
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
