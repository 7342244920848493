// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "options.h"

#include "quote.h"

#include "capo.h"
#include "chord_state.h"
#include "instrument.h"

#include <getopt.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ladovik::cli {

namespace {

using Problem = std::optional<std::u32string>;

// Gives the one-based index of the note whose table name equals the typed text exactly, or
// nothing. The comparison is case-sensitive and takes no alternative names, so what NoteList
// prints is precisely what --key accepts.
std::optional<int> NoteIndex(std::string_view name) {
    for (int note = 1; note <= NoteCount; ++note) {
        if (NoteName(note) == name) {
            return note;
        }
    }
    return std::nullopt;
}

// Keeps the note's index, not its name. A null `note` means getopt_long found no argument; the
// message then differs from the one for a wrong note, though both list the same choices.
Problem TakeKey(Options& options, const char* note, LocaleText& text) {
    if (note == nullptr) {
        return U"после --key нужна нота: " + NoteList(U" или ") + U".";
    }
    // The field is overwritten even when the lookup fails. That does no harm, because the message
    // returned below makes ParseOptions drop the whole Options.
    options.key = NoteIndex(note);
    if (!options.key) {
        return U"нет ноты " + QuoteArgument(note, text) + U"; после --key нужна одна из нот " +
               NoteList(U" или ") + U".";
    }
    return std::nullopt;
}

// Reads a signed number of semitones from -11 to 11, with an optional leading plus. Anything left
// over after the digits, as in "3x", refuses the argument instead of being ignored.
Problem TakeShift(Options& options, const char* number, LocaleText& text) {
    // The first option of this kind keeps its place, so CheckSong names the one the user typed
    // first. A bare pointer is enough, since the names are string literals and outlive Options.
    options.songOnly = options.songOnly ? options.songOnly : "--shift";
    const std::u32string range = U"нужно целое число полутонов от -11 до 11.";
    if (number == nullptr) {
        return U"после --shift " + range;
    }
    std::string_view digits = number;
    // std::from_chars takes a minus sign but not a plus, so the plus is cut off by hand: "+5" is
    // parsed as "5".
    const bool plus = digits.starts_with('+');
    if (plus) {
        digits.remove_prefix(1);
    }
    int shift = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), shift);
    // Once the plus is gone, "+-3" would read as a plain -3, hence the separate test for a minus
    // after it. A number too large for int is caught by `error`, and trailing characters by `end`
    // stopping short of the end of the text.
    if (digits.empty() || (plus && digits.starts_with('-')) || error != std::errc() ||
        end != digits.data() + digits.size() || shift < -11 || shift > 11) {
        return U"неверный сдвиг " + QuoteArgument(number, text) + U": " + range;
    }
    options.shift = shift;
    // Kept apart from the value because --shift=0 leaves `shift` at its default, yet must still
    // clash with --to in CheckSong.
    options.shiftGiven = true;
    return std::nullopt;
}

Problem TakeTo(Options& options, const char* key, LocaleText&) {
    options.songOnly = options.songOnly ? options.songOnly : "--to";
    if (key == nullptr) {
        return U"после --to нужна тональность, например Am или C#.";
    }
    // Stored as typed and not read yet: --notation may still follow on the command line and
    // changes how the key is read. CheckSong does the reading once the options are all in.
    options.toText = key;
    return std::nullopt;
}

Problem TakeFrom(Options& options, const char* key, LocaleText&) {
    options.songOnly = options.songOnly ? options.songOnly : "--from";
    if (key == nullptr) {
        return U"после --from нужна тональность песни, например Am или C#.";
    }
    options.fromText = key;
    return std::nullopt;
}

// Fills two fields together: the notation itself and whether the user fixed it. ReadTypedKey looks
// at the second to decide if it may try both notations.
Problem TakeNotation(Options& options, const char* name, LocaleText& text) {
    options.songOnly = options.songOnly ? options.songOnly : "--notation";
    const std::u32string names =
        U"нужно auto (по аккордам песни), german (H и B, как в программе) или english (B и Bb).";
    if (name == nullptr) {
        return U"после --notation " + names;
    }
    // Set before the name is compared, and taken back for "auto". With --notation given twice the
    // last one counts, so "english" followed by "auto" ends with notationGiven false and German as
    // the starting value.
    options.notationGiven = true;
    options.spelling.notation = music::Notation::German;
    if (std::strcmp(name, "auto") == 0) {
        options.notationGiven = false;
    } else if (std::strcmp(name, "german") == 0) {
        options.spelling.notation = music::Notation::German;
    } else if (std::strcmp(name, "english") == 0) {
        options.spelling.notation = music::Notation::English;
    } else {
        return U"неизвестная запись " + QuoteArgument(name, text) + U": " + names;
    }
    return std::nullopt;
}

// Sets the accidentals alone and leaves the notation in the same Spelling untouched, so --spell
// and --notation may come in either order.
Problem TakeSpell(Options& options, const char* name, LocaleText& text) {
    options.songOnly = options.songOnly ? options.songOnly : "--spell";
    const std::u32string names = U"нужно sharp (диезы), flat (бемоли) или auto (как в тональности).";
    if (name == nullptr) {
        return U"после --spell " + names;
    }
    if (std::strcmp(name, "sharp") == 0) {
        options.spelling.accidentals = music::Accidentals::Sharp;
    } else if (std::strcmp(name, "flat") == 0) {
        options.spelling.accidentals = music::Accidentals::Flat;
    } else if (std::strcmp(name, "auto") == 0) {
        options.spelling.accidentals = music::Accidentals::Auto;
    } else {
        return U"неизвестное написание " + QuoteArgument(name, text) + U": " + names;
    }
    return std::nullopt;
}

// "0" to "11", digits only.
std::optional<int> CapoFret(std::string_view typed) {
    // The length and digit tests keep std::stoi from throwing: at most two digits reach it, so 99
    // is the largest value. A sign, a space or an empty text is refused here, while "07" passes
    // and gives 7.
    if (typed.empty() || typed.size() > 2 ||
        typed.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int fret = std::stoi(std::string(typed));
    return fret < music::CapoPositions ? std::optional(fret) : std::nullopt;
}

// Its argument only after "=": "--capo 5" leaves 5 to be the chords.
Problem TakeCapo(Options& options, const char* fret, LocaleText& text) {
    // A fresh Capo drops the fret of an earlier --capo: "--capo=3 --capo" ends with no fret, the
    // same as "--capo" alone. The outer optional tells that the option came, the inner one that a
    // fret did.
    options.capo = Options::Capo{};
    if (fret != nullptr) {
        // "--capo=" arrives as an empty text, not as null, so CapoFret refuses it and the user is
        // told, instead of it passing for a plain --capo.
        options.capo->fret = CapoFret(fret);
        if (!options.capo->fret) {
            return U"нет лада " + QuoteArgument(fret, text) + U"; после --capo= нужен лад от 0 до 11.";
        }
    }
    return std::nullopt;
}

// "guitar, dropd, guitar7 или ukulele", from the instrument table.
std::u32string InstrumentList() {
    std::u32string list;
    const auto rows = music::Instruments();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The separator goes before each id: nothing for the first, " или " for the last, a comma
        // for those between. The first test wins, so a table of one row would print its id alone.
        list += i == 0 ? U"" : i + 1 == rows.size() ? U" или " : U", ";
        list += FromAscii(rows[i].id);
    }
    return list;
}

// Looks the id up in the instrument table, the same one InstrumentList prints from, so the message
// stays in step with it. The kind is copied out, and no pointer to the row is kept.
Problem TakeInstrument(Options& options, const char* id, LocaleText& text) {
    if (id == nullptr) {
        return U"после --instrument нужен инструмент: " + InstrumentList() + U".";
    }
    const music::Instrument* instrument = music::FindInstrument(id);
    if (instrument == nullptr) {
        return U"нет инструмента " + QuoteArgument(id, text) + U"; после --instrument нужен один из: " +
               InstrumentList() + U".";
    }
    options.instrument = instrument->kind;
    return std::nullopt;
}

// Shared by --diagram and --frets. Repeating the same option is harmless; the clash is told at
// once, when the second, different one is read.
Problem TakeShapes(Options& options, Options::Shapes shapes) {
    if (options.shapes != Options::Shapes::None && options.shapes != shapes) {
        return U"--diagram и --frets вместе не работают: аппликатура печатается чем-то одним.";
    }
    options.shapes = shapes;
    return std::nullopt;
}

// What --diagram and --frets, and the options that only shapes take, do not go with.
Problem CheckShapes(const Options& options) {
    // Two separate sets of rules follow. Without shapes, the options that need them are refused
    // unless something else in the command uses them; with shapes, the options that cannot go
    // along are refused.
    const bool shapes = options.shapes != Options::Shapes::None;
    if (!shapes) {
        if (options.allShapes) {
            return U"ключ --all работает только вместе с --diagram или --frets.";
        }
        if (options.leftHanded && !options.chordChart) {
            return U"ключ --left работает только вместе с --diagram или --chords.";
        }
        // An instrument also matters to the chord chart and to the sound, so any of these is
        // enough to let it through.
        if (options.instrument && !options.chordChart && !options.Heard()) {
            return U"ключ --instrument работает только вместе с --diagram, --frets, --chords, --play или "
                   U"--wav.";
        }
        return std::nullopt;
    }
    const std::u32string name = options.shapes == Options::Shapes::Diagram ? U"--diagram" : U"--frets";
    // The pairs are tried in this order and the first one given is named, so a command with
    // several clashes gets one message. Class template deduction turns the literals into pointers,
    // which lets names of different lengths stand in one list.
    for (const auto& [given, other] :
         {std::pair{options.save, U"--save"}, std::pair{options.eachLine, U"--each-line"},
          std::pair{options.key.has_value(), U"--key"}, std::pair{options.fix, U"--fix"},
          std::pair{options.capo.has_value(), U"--capo"}, std::pair{options.song, U"--song"}}) {
        if (given) {
            return name + U" и " + other + U" вместе не работают.";
        }
    }
    if (options.leftHanded && options.shapes == Options::Shapes::Frets) {
        return std::u32string(U"--frets и --left вместе не работают: табулатура не зеркалится.");
    }
    // With shapes chosen, ParseOptions puts the plain arguments into `chordWords` and leaves
    // `line` unset, so this is where a missing chord shows.
    if (options.chordWords.empty()) {
        return U"после " + name + U" нужны аккорды, например Am G7 D/F#.";
    }
    return std::nullopt;
}

// What --song does not go with, after the options are read.
Problem CheckSong(Options& options, LocaleText& text) {
    if (!options.song) {
        if (options.songOnly) {
            return U"ключ " + FromAscii(options.songOnly) + U" работает только вместе с --song.";
        }
        return std::nullopt;
    }
    for (const auto& [given, name] :
         {std::pair{options.save, U"--save"}, std::pair{options.eachLine, U"--each-line"},
          std::pair{options.key.has_value(), U"--key"}, std::pair{options.fix, U"--fix"}}) {
        if (given) {
            return std::u32string(U"--song и ") + name + U" вместе не работают.";
        }
    }
    // By now ParseOptions has already searched the plain arguments for a fret, so an empty one
    // means that there was none in either form.
    if (options.capo && !options.capo->fret) {
        return std::u32string(U"после --capo нужен лад от 0 до 11: --song --capo 3 или --capo=3.");
    }
    if (options.toText && options.shiftGiven) {
        return U"--shift и --to вместе не работают: сдвиг задаётся чем-то одним.";
    }
    // Each tuple joins the typed text, the field it is read into and the option's name for the
    // message. The pointers let one loop body write into Options for both --to and --from.
    for (const auto& [typed, key, name] : {std::tuple{&options.toText, &options.to, U"--to"},
                                           std::tuple{&options.fromText, &options.from, U"--from"}}) {
        // An option that was not given leaves its key empty, and that is no mistake.
        if (!*typed) {
            continue;
        }
        *key = ReadTypedKey(**typed, options);
        // The text must be readable as a key even if the sheet's notation is still unknown, so a
        // plain typing mistake is told before a song is read.
        if (!*key) {
            return U"нет тональности " + QuoteArgument(**typed, text) + U"; после " + name +
                   U" нужна тональность, например Am или C#.";
        }
    }
    return std::nullopt;
}

// Both limits are allowed values, in beats a minute. The check and the message in TakeTempo use
// the same constants, so changing one here changes both.
constexpr int SlowestTempo = 20;
constexpr int FastestTempo = 300;

Problem TakeWav(Options& options, const char* file, LocaleText&) {
    // "--wav=" brings an empty text, which names no file, so it is answered like a missing
    // argument. Were it stored, Heard() would be true with nothing to write to.
    if (file == nullptr || *file == '\0') {
        return U"после --wav нужно имя файла.";
    }
    options.wav = file;
    return std::nullopt;
}

// Like TakeShift, but without signs: the text must start with a digit, so "+90" and "-90" are
// refused before the range matters.
Problem TakeTempo(Options& options, const char* number, LocaleText& text) {
    options.soundOnly = options.soundOnly ? options.soundOnly : "--tempo";
    const std::u32string range = U"нужно целое число ударов в минуту от " +
                                 FromAscii(std::to_string(SlowestTempo)) + U" до " +
                                 FromAscii(std::to_string(FastestTempo)) + U".";
    if (number == nullptr) {
        return U"после --tempo " + range;
    }
    const std::string_view digits = number;
    int tempo = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tempo);
    // The cast to unsigned char is needed because std::isdigit has undefined behaviour for
    // negative values, which plain char can hold for non-ASCII bytes. "120x" fails on `end`, and a
    // number too large for int fails on `error`.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())) || error != std::errc() ||
        end != digits.data() + digits.size() || tempo < SlowestTempo || tempo > FastestTempo) {
        return U"неверный темп " + QuoteArgument(number, text) + U": " + range;
    }
    options.tempo = tempo;
    return std::nullopt;
}

Problem TakeSound(Options& options, const char* name, LocaleText& text) {
    // Plays the part for sound options that `songOnly` plays for song options: the first one typed
    // is kept for CheckSound's message.
    options.soundOnly = options.soundOnly ? options.soundOnly : "--timbre";
    const std::u32string names = U"нужно nylon (нейлоновые струны, по умолчанию) или steel (металлические).";
    if (name == nullptr) {
        return U"после --timbre " + names;
    }
    if (std::strcmp(name, "nylon") == 0) {
        options.sound = sound::GuitarSound::Nylon;
    } else if (std::strcmp(name, "steel") == 0) {
        options.sound = sound::GuitarSound::Steel;
    } else {
        return U"неизвестный звук " + QuoteArgument(name, text) + U": " + names;
    }
    return std::nullopt;
}

Problem TakeSpacing(Options& options, const char* name, LocaleText& text) {
    options.soundOnly = options.soundOnly ? options.soundOnly : "--timing";
    const std::u32string names =
        U"нужно bar (аккорд на такт, по умолчанию) или line (как расставлены в строке).";
    if (name == nullptr) {
        return U"после --timing " + names;
    }
    if (std::strcmp(name, "bar") == 0) {
        options.spacing = sound::Spacing::Bar;
    } else if (std::strcmp(name, "line") == 0) {
        options.spacing = sound::Spacing::Line;
    } else {
        return U"неизвестная расстановка " + QuoteArgument(name, text) + U": " + names;
    }
    return std::nullopt;
}

// What --play and --wav do not go with, after the options are read.
Problem CheckSound(const Options& options) {
    // Without --play or --wav, sound options that would have no effect are refused, not silently
    // dropped. --instrument is not among them, as CheckShapes deals with it.
    if (!options.Heard()) {
        if (options.soundOnly) {
            return U"ключ " + FromAscii(options.soundOnly) + U" работает только вместе с --play или --wav.";
        }
        return std::nullopt;
    }
    // When both options are given, the messages speak of --wav.
    const std::u32string heard = options.wav ? U"--wav" : U"--play";
    // With --song a capo is where the song is played (the shapes move, the sound stays).
    for (const auto& [given, name] :
         {std::pair{options.save, U"--save"}, std::pair{options.eachLine, U"--each-line"},
          std::pair{options.key.has_value(), U"--key"}, std::pair{options.fix, U"--fix"},
          std::pair{options.capo.has_value() && !options.song, U"--capo"},
          std::pair{options.chordChart, U"--chords"}}) {
        if (given) {
            return heard + U" и " + name + U" вместе не работают.";
        }
    }
    // A song may come from standard input, so --song is enough without a file name; otherwise the
    // chords must be there as a plain argument.
    if (!options.song && !options.line) {
        return U"после " + heard + U" нужны АККОРДЫ, например \"Am Dm E\", или --song.";
    }
    return std::nullopt;
}

// `take` stores the option in Options, or says what is wrong with it;
// `argument` is nullptr when none came (for a required one, say what is missing).
struct OptionRow {
    // Written without the leading dashes and in ASCII: getopt_long and Candidates match it that
    // way, and the messages put "--" before it themselves.
    const char* name;
    int argument; // no_argument, required_argument or optional_argument
    Problem (*take)(Options& options, const char* argument, LocaleText& text);
};

// A new option is one row here, one field in Options and one line in --help
// (and in each shell's completion, data/ladovik-cli.*, which the CLI test holds to --help).
constexpr std::array OptionTable{
    OptionRow{"help", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.action = Options::Action::Help;
                  return std::nullopt;
              }},
    OptionRow{"version", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.action = Options::Action::Version;
                  return std::nullopt;
              }},
    OptionRow{"save", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.save = true;
                  return std::nullopt;
              }},
    OptionRow{"each-line", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.eachLine = true;
                  return std::nullopt;
              }},
    OptionRow{"key", required_argument, TakeKey},
    OptionRow{"fix", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.fix = true;
                  return std::nullopt;
              }},
    OptionRow{"song", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.song = true;
                  return std::nullopt;
              }},
    OptionRow{"shift", required_argument, TakeShift},
    OptionRow{"to", required_argument, TakeTo},
    OptionRow{"from", required_argument, TakeFrom},
    OptionRow{"notation", required_argument, TakeNotation},
    OptionRow{"spell", required_argument, TakeSpell},
    OptionRow{"capo", optional_argument, TakeCapo},
    OptionRow{"diagram", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  return TakeShapes(o, Options::Shapes::Diagram);
              }},
    OptionRow{"frets", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  return TakeShapes(o, Options::Shapes::Frets);
              }},
    OptionRow{"all", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.allShapes = true;
                  return std::nullopt;
              }},
    OptionRow{"instrument", required_argument, TakeInstrument},
    OptionRow{"left", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.leftHanded = true;
                  return std::nullopt;
              }},
    OptionRow{"chords", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  // The chart belongs to a song, so --chords marks itself as --shift and the
                  // others do, and CheckSong refuses it when --song is absent.
                  o.songOnly = o.songOnly ? o.songOnly : "--chords";
                  o.chordChart = true;
                  return std::nullopt;
              }},
    OptionRow{"play", no_argument,
              [](Options& o, const char*, LocaleText&) -> Problem {
                  o.play = true;
                  return std::nullopt;
              }},
    OptionRow{"wav", required_argument, TakeWav},
    OptionRow{"tempo", required_argument, TakeTempo},
    OptionRow{"timbre", required_argument, TakeSound},
    OptionRow{"timing", required_argument, TakeSpacing},
};

// getopt_long's value for a row: above every byte, so never a short option.
constexpr int FirstValue = 0x100;

// Turns getopt_long's value back into a table row. The value must be one LongOptions handed out:
// "save" is row 2, gets 0x102, and 0x102 - 0x100 leads back to row 2. Reordering the table is
// harmless, as both directions go by position.
const OptionRow& RowOf(int value) {
    return OptionTable[static_cast<std::size_t>(value - FirstValue)];
}

// Builds getopt_long's own table from OptionTable, so the two cannot drift apart. The null flag
// pointer makes getopt_long return the row's value instead of storing it somewhere.
std::vector<option> LongOptions() {
    std::vector<option> options;
    for (std::size_t row = 0; row < OptionTable.size(); ++row) {
        options.push_back(
            {OptionTable[row].name, OptionTable[row].argument, nullptr, FirstValue + static_cast<int>(row)});
    }
    // getopt_long finds the end of the table by an entry of zeros, so this one has to stay last.
    options.push_back({});
    return options;
}

// The rows whose names start with what was typed after "--", up to any "=".
std::u32string Candidates(std::string_view typed) {
    if (typed.starts_with("--")) {
        typed.remove_prefix(2);
    }
    // The value after "=" is not part of the name: "--ti=bar" is looked up as "ti" and gives
    // "--timbre, --timing". With no "=", find returns npos and substr keeps the whole text.
    typed = typed.substr(0, typed.find('='));
    std::u32string names;
    for (const OptionRow& row : OptionTable) {
        // Every name starts with an empty text, so without the first test a bare "--=x" would list
        // the whole table.
        if (!typed.empty() && std::string_view(row.name).starts_with(typed)) {
            names += (names.empty() ? U"--" : U", --") + FromAscii(row.name);
        }
    }
    return names;
}

// getopt_long's '?': an argument given to an option that takes none, an
// unknown or ambiguous long option (value 0), or an unknown short one.
std::u32string Refusal(std::string_view typed, int optionValue, LocaleText& text) {
    // Long options have values from FirstValue up, so such a value here means a known option that
    // was given an argument it does not take, as in "--save=1".
    if (optionValue >= FirstValue) {
        const std::u32string name = FromAscii(RowOf(optionValue).name);
        return U"ключ --" + name + U" пишется без значения: " + QuoteArgument(typed, text) + U".";
    }
    if (optionValue == 0) {
        // A comma in the list means at least two names fit, which is how an ambiguous abbreviation
        // is told from an unknown option: "--s" fits --save, --song, --shift and --spell. The
        // option names themselves must therefore hold no comma.
        if (const std::u32string names = Candidates(typed); names.find(U',') != std::u32string::npos) {
            return U"ключ " + QuoteArgument(typed, text) + U" неоднозначен: подходят " + names + U".";
        }
        return U"неизвестный ключ " + QuoteArgument(typed, text) + U".";
    }
    // For a short option getopt_long reports just the character, so the text to quote is put
    // together here, with the zero that ends it as a C string.
    const char shortOption[] = {'-', static_cast<char>(optionValue), '\0'};
    return U"неизвестный ключ " + QuoteArgument(shortOption, text) + U".";
}

} // namespace

std::optional<music::Key> ReadTypedKey(const std::string& typed, const Options& options) {
    // With --notation german or english there is no second try: a key that only the other notation
    // can read is refused.
    if (options.notationGiven) {
        return music::ReadKey(typed, options.spelling.notation);
    }
    // Until the sheet's notation is known, either reading will do.
    const auto german = music::ReadKey(typed, music::Notation::German);
    // German goes first, so a name that both notations accept gets its German meaning for now.
    return german ? german : music::ReadKey(typed, music::Notation::English);
}

// The caller chooses the words before the last note, such as " или ", while the others are parted
// by commas. Notes are numbered from 1, as in NoteIndex.
std::u32string NoteList(std::u32string_view lastSeparator) {
    std::u32string list;
    for (int note = 1; note <= NoteCount; ++note) {
        if (note > 1) {
            list += note == NoteCount ? lastSeparator : U", ";
        }
        list += FromAscii(NoteName(note));
    }
    return list;
}

// Works in three steps: getopt_long reads the options and each row's `take` stores its own, then
// the plain arguments are shared out, and at last the combinations are checked. The first problem
// met ends the parsing, and its message is returned in place of the Options.
std::variant<Options, std::u32string> ParseOptions(int argc, char* argv[], LocaleText& text) {
    static const std::vector<option> longOptions = LongOptions();
    Options options;
    // Our own messages, in Russian, instead of getopt's; ':' tells a missing argument apart.
    opterr = 0;
    // Zero, not one, makes glibc's getopt start over completely, including its hidden state, so a
    // second call in the same process reads its own argv from the start.
    optind = 0;
    for (;;) {
        // The option string holds no letters, so there are no short options. By default glibc also
        // moves plain arguments behind the options, which is why the loops below can begin at
        // `optind` wherever the user put them.
        const int found = getopt_long(argc, argv, ":", longOptions.data(), nullptr);
        if (found == -1) {
            break;
        }
        if (found == '?') {
            // For a long option getopt_long has already stepped past the word it refuses, so that
            // word is the one before `optind`.
            return Refusal(argv[optind - 1], optopt, text);
        }
        const bool missing = found == ':';
        // When an argument is missing, getopt_long returns ':' and leaves the option's value in
        // `optopt`. The row is found either way, and its `take` gets null to word the message
        // itself.
        const int value = missing ? optopt : found;
        if (Problem problem = RowOf(value).take(options, missing ? nullptr : optarg, text)) {
            return *problem;
        }
        // --help and --version answer whatever follows them.
        if (options.action != Options::Action::Transpose) {
            // Returned before the plain arguments and the combinations are looked at. A mistake in
            // an option standing before --help is still told first, since the options are handled
            // in order.
            return options;
        }
    }
    // With --song a fret may follow --capo as a word of its own: the first
    // argument of digits alone (a file named "3" is then "./3").
    int capoWord = -1;
    // Skipped when --capo=N has given the fret already: in "--song --capo=3 5" the word 5 stays a
    // file name. The search waits until the options are all read, so --song may come after --capo.
    if (options.song && options.capo && !options.capo->fret) {
        for (int i = optind; i < argc && capoWord < 0; ++i) {
            const std::string_view word = argv[i];
            if (!word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos) {
                options.capo->fret = CapoFret(word);
                // A word of digits that is no fret, such as 15, is an error and is not taken for a
                // file name.
                if (!options.capo->fret) {
                    return U"нет лада " + QuoteArgument(word, text) + U"; после --capo нужен лад от 0 до 11.";
                }
                // Remembered so that the loop below passes over it: "--song --capo 3 tune.txt"
                // gives fret 3 and leaves tune.txt as the file.
                capoWord = i;
            }
        }
    }
    for (int i = optind; i < argc; ++i) {
        if (i == capoWord) {
            continue;
        }
        if (options.shapes != Options::Shapes::None) {
            // With shapes each plain argument is one chord, so any number of them is fine and none
            // goes to `line`.
            options.chordWords.emplace_back(argv[i]);
            continue;
        }
        if (options.line && options.song) {
            return U"лишний аргумент " + QuoteArgument(argv[i], text) + U": с --song читается один файл.";
        }
        // Catches a fret typed after a space without --song: in "--capo 5 Am" the 5 has become
        // `line`, and Am is the extra argument. This stands before the general message so that the
        // user is shown "--capo=5".
        if (options.line && options.capo && !options.capo->fret && CapoFret(*options.line)) {
            return U"лишний аргумент " + QuoteArgument(argv[i], text) +
                   U": лад пишется через знак равенства, --capo=" + FromAscii(*options.line) + U".";
        }
        if (options.line) {
            return U"лишний аргумент " + QuoteArgument(argv[i], text) +
                   (options.Heard() ? U": АККОРДЫ пишутся одним аргументом, в кавычках."
                                    : U": список аккордов пишется одним словом.");
        }
        // Reached by the first plain argument alone: once `line` is set, one of the checks above
        // returns a message for the next one.
        options.line = std::string(argv[i]);
    }
    // The order decides which message a command with several mistakes gets. "--diagram --song" is
    // answered by CheckShapes, so CheckSong need not know about shapes.
    if (Problem problem = CheckShapes(options)) {
        return *problem;
    }
    if (Problem problem = CheckSong(options, text)) {
        return *problem;
    }
    if (Problem problem = CheckSound(options)) {
        return *problem;
    }
    // In this mode the lines come from standard input, so a list in the arguments would be left
    // unused. It is refused, and quoted, to make that plain.
    if (options.eachLine && options.line) {
        return U"лишний аргумент " + QuoteArgument(*options.line, text) +
               U": с --each-line строки читаются со стандартного ввода.";
    }
    if (options.capo && options.key) {
        return U"--capo и --key вместе не работают: лады считаются от звучащих аккордов.";
    }
    if (options.eachLine && options.save) {
        return U"--save и --each-line вместе не работают: в Resul.txt помещается одна строка.";
    }
    return options;
}

} // namespace ladovik::cli
