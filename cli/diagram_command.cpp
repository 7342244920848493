// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "diagram_command.h"

#include "diagram.h"
#include "quote.h"

#include "instrument.h"
#include "voicing.h"

#include <cstddef>
#include <optional>

namespace ladovik::cli {
namespace {

// Prints the shapes of requested chords, as diagrams or tab lines, on the guitar unless another
// instrument is chosen. PrintShapes and PrintChart both get their shapes from ShapesOf, which
// reports a failure itself, so the callers just skip that chord and go on. Diagrams are gathered
// until the end because packing them into rows needs them all, whereas tab lines are printed at
// once.
const music::Instrument& ChosenInstrument(const Options& options) {
    return music::InstrumentOf(options.instrument.value_or(music::InstrumentKind::Guitar));
}

// The shapes of one chord, or std::nullopt after telling why there are none.
std::optional<std::vector<music::Voicing>> ShapesOf(const std::string& utf8, music::Notation notation,
                                                    std::u32string_view quoted, const Options& options,
                                                    Console& console) {
    const auto chord = music::ReadChord(utf8, notation);
    if (!chord) {
        console.Report(U"неизвестный аккорд " + std::u32string(quoted) + U".");
        console.Raise(ChordError);
        return std::nullopt;
    }
    const music::Instrument& instrument = ChosenInstrument(options);
    // Without allShapes just one shape is asked for, which is why PrintShapes can leave its title
    // unnumbered.
    auto shapes =
        music::RankedVoicings(*chord, instrument, options.allShapes ? music::DefaultVoicingCount : 1);
    // A readable chord may still have no shape here. Returning nullopt for it means a returned
    // vector is never empty, and PrintChart relies on that when it calls front().
    if (shapes.empty()) {
        console.Report(U"для аккорда " + std::u32string(quoted) + U" нет аппликатуры на инструменте «" +
                       FromUtf8(instrument.name) + U"».");
        console.Raise(ChordError);
        return std::nullopt;
    }
    return shapes;
}

void PrintLines(const std::vector<std::string>& lines, Console& console) {
    for (const std::string& line : lines) {
        console.Print(FromUtf8(line) + U"\n");
    }
}

} // namespace

void PrintShapes(const Options& options, Console& console, LocaleText& text) {
    std::vector<std::vector<std::string>> diagrams;
    for (const std::string& word : options.chordWords) {
        const auto decoded = text.Decode(word);
        // Quoted from the raw word, before the decoding is checked, because the message for an
        // undecodable word needs it too.
        const std::u32string quoted = QuoteArgument(word, text);
        if (!decoded) {
            console.Report(U"неизвестный аккорд " + quoted + U".");
            console.Raise(ChordError);
            continue;
        }
        const std::string utf8 = ToUtf8(*decoded);
        // Words from the options are read in German notation, while PrintChart uses the notation
        // its caller passes.
        const auto shapes = ShapesOf(utf8, music::Notation::German, quoted, options, console);
        if (!shapes) {
            continue;
        }
        // In this mode no diagrams are gathered, so the final ChartLines call gets an empty list
        // and prints nothing.
        if (options.shapes == Options::Shapes::Frets) {
            console.Print(FromUtf8(TabLine(utf8, *shapes)) + U"\n");
            continue;
        }
        for (std::size_t i = 0; i < shapes->size(); ++i) {
            // With allShapes the titles count from one: "Am (1)", "Am (2)".
            const std::string title = options.allShapes ? utf8 + " (" + std::to_string(i + 1) + ")" : utf8;
            diagrams.push_back(DiagramLines(title, (*shapes)[i], options.leftHanded));
        }
    }
    PrintLines(ChartLines(diagrams), console);
}

void PrintChart(const std::vector<std::string>& chords, music::Notation notation, const Options& options,
                Console& console, LocaleText& text) {
    std::vector<std::vector<std::string>> diagrams;
    for (const std::string& chord : chords) {
        // These chords are UTF-8, but QuoteArgument is given locale bytes, as with the option
        // words, so the name is encoded first.
        const std::u32string quoted = QuoteArgument(text.Encode(FromUtf8(chord)), text);
        if (const auto shapes = ShapesOf(chord, notation, quoted, options, console)) {
            // Takes the first-ranked shape even when allShapes made ShapesOf return several.
            diagrams.push_back(DiagramLines(chord, shapes->front(), options.leftHanded));
        }
    }
    PrintLines(ChartLines(diagrams), console);
}

} // namespace ladovik::cli
