// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "hear.h"

#include "quote.h"

#include "heard_chords.h"
#include "player.h"
#include "renderer.h"
#include "sheet.h"
#include "sound_font.h"
#include "sound_messages.h"
#include "synth.h"
#include "wav_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace ladovik::cli {

namespace {

// A song to be heard is read whole; one this long would play for days.
constexpr std::size_t MaxSongBytes = 4 * 1024 * 1024;

// The words of strerror come in the locale's charset, so `text` decodes them and not FromUtf8. The
// full stop added here ends the caller's message.
std::u32string Reason(LocaleText& text, int errorNumber) {
    return text.DecodeEscaping(std::strerror(errorNumber)) + U".";
}

// The song's bytes, or std::nullopt once the failure is told.
std::optional<std::string> ReadSong(const Options& options, Console& console, LocaleText& text) {
    // With --song, options.line is a file name, and without it the song comes from standard input.
    // Only a descriptor opened here is closed, hence the test of options.line before each close.
    int fd = STDIN_FILENO;
    if (options.line) {
        fd = ::open(options.line->c_str(), O_RDONLY | O_CLOEXEC);
    }
    // Takes the error number as an argument, because a close() between the failure and the message
    // may change errno.
    const auto failed = [&](int errorNumber) -> std::optional<std::string> {
        if (!options.line) {
            console.ReportReadError(errorNumber);
            return std::nullopt;
        }
        console.Raise(StreamError);
        console.Report(U"ошибка чтения " + QuoteArgument(*options.line, text) + U": " +
                       Reason(text, errorNumber));
        return std::nullopt;
    };
    if (fd < 0) {
        return failed(errno);
    }
    std::string bytes;
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        // A signal that arrives before any byte is no failure: the same read is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            if (options.line) {
                ::close(fd);
            }
            return failed(error);
        }
        if (got == 0) {
            break;
        }
        bytes.append(block, static_cast<std::size_t>(got));
        // Tested after each block, so an endless pipe is given up at no more than 4 MiB and 64 KiB
        // in memory. A song of exactly 4194304 bytes still passes.
        if (bytes.size() > MaxSongBytes) {
            if (options.line) {
                ::close(fd);
            }
            console.Report(U"песня длиннее " + FromAscii(std::to_string(MaxSongBytes / 1024 / 1024)) +
                           U" МиБ, не прочитана.");
            console.Raise(UsageError);
            return std::nullopt;
        }
    }
    if (options.line) {
        ::close(fd);
    }
    // An empty input gives an empty string, not std::nullopt, which stands for a failure already
    // told.
    return bytes;
}

// The text in UTF-8, as the sheet library reads it.
std::optional<std::string> InUtf8(std::string_view bytes, Console& console, LocaleText& text) {
    // Plain ASCII is the same bytes in UTF-8, so it skips the conversion. A tab or a CR is not
    // plain for IsPlainAscii and sends the song through Decode, unless the locale is UTF-8.
    if (text.CharsetName() == "UTF-8" || (text.KeepsAscii() && IsPlainAscii(bytes))) {
        return std::string(bytes);
    }
    const auto decoded = text.Decode(bytes);
    if (!decoded) {
        console.Report(U"текст не в кодировке " + text.DecodeEscaping(text.CharsetName()) + U".");
        console.Raise(UsageError);
        return std::nullopt;
    }
    return ToUtf8(*decoded);
}

// Every chord of the song, moved as --shift or --to asks; unknown ones told by their line.
std::optional<std::vector<sound::HeardChord>> SongChords(const Options& options, Console& console,
                                                         LocaleText& text) {
    const auto bytes = ReadSong(options, console, text);
    if (!bytes) {
        return std::nullopt;
    }
    const auto utf8 = InUtf8(*bytes, console, text);
    if (!utf8) {
        return std::nullopt;
    }
    music::SheetOptions sheetOptions;
    sheetOptions.reading = options.spelling.notation;
    sheetOptions.spelling = options.spelling;
    sheetOptions.semitones = options.shift;
    if (options.to) {
        // The first pass, with a shift of 0, is made only to learn the key. The distance from it
        // to the tonic of --to then replaces options.shift; when no key is found, options.shift
        // stays.
        if (const auto key = music::TransposeSheet(*utf8, {options.spelling.notation, 0, {}, {}, {}}).key) {
            sheetOptions.semitones = music::ShiftBetween(*key, options.to->tonic);
        }
    }
    const music::Sheet sheet = music::TransposeSheet(*utf8, sheetOptions);
    // An unknown chord raises the status but does not stop the song, unlike in LineChords: the
    // other chords are still heard.
    for (const music::UnknownChord& unknown : sheet.unknown) {
        console.Report(U"строка " + FromAscii(std::to_string(unknown.line)) + U": неизвестный аккорд " +
                       QuoteArgument(text.Encode(FromUtf8(unknown.text)), text) + U", пропущен.");
        console.Raise(ChordError);
    }
    return sound::SheetChords(sheet, options.spelling.notation, options.spacing);
}

// The chords written on the command line, all or none: one unknown chord and nothing is heard.
// options.line must be set, as it is read without a test.
std::optional<std::vector<sound::HeardChord>> LineChords(const Options& options, Console& console,
                                                         LocaleText& text) {
    const auto utf8 = InUtf8(*options.line, console, text);
    if (!utf8) {
        return std::nullopt;
    }
    auto reading = sound::ReadChordLine(*utf8, options.spelling.notation, options.spacing);
    if (reading.unknown) {
        console.Report(U"неизвестный аккорд " + QuoteArgument(text.Encode(FromUtf8(*reading.unknown)), text) +
                       U"; ничего не сыграно.");
        console.Raise(ChordError);
        return std::nullopt;
    }
    // `chords` is a member of a local, which a return does not move by itself; without std::move
    // the vector would be copied.
    return std::move(reading.chords);
}

// Shared by WriteWav and Play. The NoSound raised here is also what keeps HearChords from trying
// to play after a WAV failed for the same reason.
void NoSynthesizer(Console& console, bool noSoundFont) {
    console.Report(FromUtf8(noSoundFont ? sound::messages::NoSoundFont : sound::messages::NoSynthesizer) +
                   U".");
    console.Raise(NoSound);
}

// Renders the whole performance in memory before `file` is touched, so a synthesizer that cannot
// be loaded leaves the file as it was.
void WriteWav(const sound::Performance& performance, const std::string& file, Console& console,
              LocaleText& text) {
    const auto fonts = sound::SoundFontCandidates();
    sound::SynthProblem problem{};
    const auto synth = sound::Synth::Load(fonts, problem);
    if (!synth) {
        // Every problem other than NoSynthesizer is told as a missing SoundFont.
        return NoSynthesizer(console, problem != sound::SynthProblem::NoSynthesizer);
    }
    const auto bytes = sound::WavBytes(sound::RenderAll(*synth, performance), sound::SampleRate);
    // A value here is the text of the error; an empty optional means the file is written.
    if (const auto error = sound::WriteWholeFile(file, bytes)) {
        console.Report(U"файл " + QuoteArgument(file, text) + U" не записан: " + text.DecodeEscaping(*error) +
                       U". Прежний файл не изменён.");
        console.Raise(SaveError);
    }
}

// FluidSynth's drivers (ALSA above all) write their own complaints to
// standard error while they look for a device; ours alone is told.
class QuietStandardError {
public:
    QuietStandardError() {
        // The copy is numbered 3 or higher, so it cannot take the place of a closed standard
        // descriptor.
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirected only when the old standard error can be put back and there is somewhere to
        // send the new one; otherwise the complaints stay visible.
        if (saved_ >= 0 && null >= 0) {
            ::dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            ::close(null);
        }
    }
    ~QuietStandardError() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    // A copy would restore and close the same descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // -1 while there is no copy, and then the destructor has nothing to restore.
    int saved_ = -1;
};

void Play(const sound::Performance& performance, Console& console) {
    sound::Player player(sound::Player::DefaultSetup());
    sound::Player::State state;
    {
        // Descriptor 2 belongs to the whole process, so the player's own threads are silenced too.
        // The block ends once loading is over and before anything is reported, or our message
        // would be lost with the drivers' ones.
        const QuietStandardError quiet;
        player.Play(performance);
        state = player.WaitLoaded();
    }
    if (state == sound::Player::State::NoSoundFont || state == sound::Player::State::NoSynthesizer) {
        return NoSynthesizer(console, state == sound::Player::State::NoSoundFont);
    }
    if (state == sound::Player::State::NoDevice) {
        console.Report(FromUtf8(sound::messages::NoDevice) + U"; файл WAV запишет --wav.");
        console.Raise(NoSound);
        return;
    }
    // The player is a local object, so the wait keeps it alive until the chords have sounded.
    player.WaitDone();
}

} // namespace

// Chords become shapes, and the shapes one performance, which both the WAV file and the player
// take, so the two outputs hold the same music.
void HearChords(const Options& options, Console& console, LocaleText& text) {
    const auto chords =
        options.song ? SongChords(options, console, text) : LineChords(options, console, text);
    if (!chords) {
        return;
    }
    const auto& instrument = music::InstrumentOf(options.instrument.value_or(music::InstrumentKind::Guitar));
    // The capo counts only for a song, and a --capo without a fret is taken as 0, no capo.
    const int capo = options.song && options.capo ? options.capo->fret.value_or(0) : 0;
    const auto shapes = sound::Shapes(*chords, instrument, capo);
    const auto performance = sound::Progression(shapes, options.tempo, options.sound);
    if (options.wav) {
        WriteWav(performance, *options.wav, console, text);
    }
    // The file comes first, as playing lasts as long as the music. A lower status does not prevent
    // playing: after a SaveError (3) or a ChordError (1) the chords are still heard, after NoSound
    // (5) they are not.
    if (options.play && console.Status() < NoSound) {
        Play(performance, console);
    }
}

} // namespace ladovik::cli
