// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "locale_text.h"

#include "chord_symbol.h"
#include "heard_chords.h"
#include "instrument.h"
#include "performance.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ladovik::cli {

// What the command line asked for. Each option fills its own field here, from
// its row in the table in options.cpp.
struct Options {
    enum class Action { Transpose, Help, Version };
    Action action = Action::Transpose;
    bool save = false;
    bool eachLine = false;
    bool fix = false;       // mend the notation before transposing
    std::optional<int> key; // note index whose row alone is printed
    // --capo: the shapes and barres on every fret; --capo=N: the shapes of fret N alone.
    struct Capo {
        std::optional<int> fret;
    };
    std::optional<Capo> capo;
    std::optional<std::string> line; // as given, in the locale's charset

    // --song: a whole sheet from standard input or `line`, its file's name.
    bool song = false;
    int shift = 0;
    bool shiftGiven = false;        // --shift came, even as --shift=0
    std::optional<music::Key> to;   // a key to move the song's key to, instead of a shift
    std::optional<music::Key> from; // the song's key, instead of the one guessed from its chords
    music::Spelling spelling;       // also how the sheet's own chords are read
    bool notationGiven = false;     // --notation german|english; else it is found from the sheet
    // The first option given that only --song takes, such as "--shift", for the message.
    const char* songOnly = nullptr;
    // --to and --from as typed, read once the notation is known: with `notationGiven`
    // false, again in the notation found (Bm is B minor in an English sheet).
    std::optional<std::string> toText;
    std::optional<std::string> fromText;

    // --play and --wav FILE: the chords of `line`, or of the song, heard on the
    // audio device or written as a WAV file.
    bool play = false;
    std::optional<std::string> wav;
    int tempo = 100; // beats a minute
    sound::GuitarSound sound = sound::GuitarSound::Nylon;
    sound::Spacing spacing = sound::Spacing::Bar;
    // The first option given that only --play and --wav take, for the message.
    const char* soundOnly = nullptr;
    bool Heard() const { return play || wav.has_value(); }

    // --diagram and --frets: the shapes of `chordWords`, drawn or in tab form;
    // --all every ranked shape, not the best alone.
    enum class Shapes { None, Diagram, Frets };
    Shapes shapes = Shapes::None;
    bool allShapes = false;
    std::vector<std::string> chordWords; // one chord each, as given, in the locale's charset
    // --instrument: what shapes (and sounds) are for; the guitar when not given.
    std::optional<music::InstrumentKind> instrument;
    bool leftHanded = false; // --left: diagrams mirrored
    bool chordChart = false; // --song --chords: the song's chords drawn after it
};

// The options through getopt_long, as GNU tools take them (abbreviations,
// "--key=G", "--" ends the options), or the usage error's message.
// `text` quotes what the user typed.
std::variant<Options, std::u32string> ParseOptions(int argc, char* argv[], LocaleText& text);

// A key typed after --to or --from, read in the notation given, or in either when none was.
std::optional<music::Key> ReadTypedKey(const std::string& typed, const Options& options);

// "A, B, H, ..., G или G#": the notes --key takes, from the core's table.
std::u32string NoteList(std::u32string_view lastSeparator);

} // namespace ladovik::cli
