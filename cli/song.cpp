// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "song.h"

#include "diagram_command.h"
#include "quote.h"
#include "sheet_reader.h"

#include "sheet.h"
#include "sheet_words.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace ladovik::cli {

namespace {

// The longest line kept whole; a longer one is passed on in pieces as it is.
constexpr std::size_t MaxLineBytes = 64 * 1024;

// The sheet's input: standard input or the named file, and a second reading of
// it when the key must be known first. A pipe is copied to a nameless temporary
// file on the way, so memory stays bounded by the line either way.
class SongInput {
public:
    SongInput(const Options& options, Console& console, LocaleText& text)
        : console_(console), text_(text), name_(options.line) {}
    // The name test matters because fd_ starts as standard input, which belongs to the process and
    // stays open; a file that failed to open leaves -1 and is skipped too.
    ~SongInput() {
        if (name_ && fd_ != -1) {
            close(fd_);
        }
        if (spool_ != -1) {
            close(spool_);
        }
    }
    // A copy would hold the same descriptors and close them a second time.
    SongInput(const SongInput&) = delete;
    SongInput& operator=(const SongInput&) = delete;

    // Has to succeed before any other call that uses the descriptor. Without a name fd_ already
    // stands at standard input, so there is nothing to open.
    bool Open() {
        if (!name_) {
            return true;
        }
        fd_ = open(name_->c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ == -1) {
            ReadFailure(errno);
            return false;
        }
        return true;
    }

    // Before the first reading: whether there will be a second one.
    bool PrepareToReadTwice() {
        // Standard input redirected from a regular file counts here as well: it can be wound back,
        // so it needs no copy.
        struct stat status {};
        if (fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
            // The offset is remembered rather than taken as 0, since standard input may be handed
            // over partly read. If it stands at 120, Rewind goes back to 120.
            start_ = lseek(fd_, 0, SEEK_CUR);
            if (start_ != -1) {
                return true;
            }
        }
        const char* folder = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset.
        const std::string where = folder && *folder ? folder : "/tmp";
        // O_TMPFILE gives a file with no name in that folder, which the system frees at the last
        // close, so nothing is left to delete even if the program is killed.
        spool_ = open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (spool_ == -1) {
            SpoolFailure(errno);
            return false;
        }
        return true;
    }

    // Called with every piece of the first reading, to keep it for the second.
    bool Keep(const std::string& piece) {
        // No copy was opened, so the input itself will be wound back.
        if (spool_ == -1) {
            return true;
        }
        // write may take only part of the piece. If it takes 40000 bytes of 65536, the next round
        // starts at byte 40000 with 25536 left.
        for (std::size_t done = 0; done < piece.size();) {
            const ssize_t wrote = write(spool_, piece.data() + done, piece.size() - done);
            if (wrote < 0 && errno == EINTR) {
                continue;
            }
            if (wrote <= 0) {
                // A write of 0 bytes sets no errno, so a full disk is reported in its place;
                // leaving here also keeps the loop from spinning without progress.
                SpoolFailure(wrote < 0 ? errno : ENOSPC);
                return false;
            }
            done += static_cast<std::size_t>(wrote);
        }
        return true;
    }

    // Belongs between the two readings. The copy was written through the same descriptor it is
    // read from, so its offset stands at the end and a reader would find nothing without this.
    bool Rewind() {
        if (spool_ != -1) {
            if (lseek(spool_, 0, SEEK_SET) == -1) {
                SpoolFailure(errno);
                return false;
            }
            return true;
        }
        if (lseek(fd_, start_, SEEK_SET) == -1) {
            ReadFailure(errno);
            return false;
        }
        return true;
    }

    // Once a copy exists the pipe behind fd_ has been drained by the first reading, so the second
    // has to come from the copy. The first reading uses Fd instead, as the copy is still being
    // filled.
    int ReadFrom() const { return spool_ != -1 ? spool_ : fd_; }
    int Fd() const { return fd_; }

    // Both passes report through here. Only a named file gets its name into the message, quoted so
    // that odd characters in it show as escapes.
    void ReadFailure(int errorNumber) {
        if (!name_) {
            return console_.ReportReadError(errorNumber);
        }
        console_.Raise(StreamError);
        console_.Report(U"ошибка чтения " + QuoteArgument(*name_, text_) + U": " + Reason(errorNumber));
    }

private:
    void SpoolFailure(int errorNumber) {
        console_.Raise(StreamError);
        console_.Report(U"ошибка записи во временный файл: " + Reason(errorNumber));
    }
    // strerror gives bytes, while messages are built from code points. The escaping decoder is
    // used because it has a result for every input, even one that does not fit the charset.
    std::u32string Reason(int errorNumber) { return text_.DecodeEscaping(std::strerror(errorNumber)) + U"."; }

    Console& console_;
    LocaleText& text_;
    // Also tells whose descriptor fd_ is: with a name it was opened here, without one it is
    // standard input.
    std::optional<std::string> name_;
    int fd_ = STDIN_FILENO;
    int spool_ = -1;
    off_t start_ = 0;
};

// A line without its ending, and the ending.
std::pair<std::string_view, std::string_view> SplitEnding(std::string_view line) {
    std::size_t ending = 0;
    // Tested before the lone "\n", which would match too and leave "\r" in the body: "Am\r\n"
    // gives "Am" and "\r\n". A last line with no newline gets an empty ending. Both views point
    // into the argument, so its text must outlive them.
    if (line.ends_with("\r\n")) {
        ending = 2;
    } else if (line.ends_with('\n')) {
        ending = 1;
    }
    return {line.substr(0, line.size() - ending), line.substr(line.size() - ending)};
}

// The song's own key and its {capo: …}, from a first reading; false when reading failed.
bool FindKey(SongInput& input, const Options& options, std::optional<music::Key>& key,
             std::optional<int>& capo, LocaleText& text) {
    music::SheetTransposer scan(music::SheetOptions{options.spelling.notation, 0, {}, {}, {}});
    const bool utf8 = text.CharsetName() == "UTF-8";
    SheetReader reader(input.Fd(), MaxLineBytes);
    std::string piece;
    bool inLongLine = false;
    for (;;) {
        const SheetReader::Result result = reader.Next(piece);
        if (result == SheetReader::Result::End) {
            break;
        }
        if (result == SheetReader::Result::Error) {
            input.ReadFailure(reader.ErrorNumber());
            return false;
        }
        if (!input.Keep(piece)) {
            return false;
        }
        const bool whole = result == SheetReader::Result::Line && !inLongLine;
        inLongLine = result == SheetReader::Result::Piece;
        if (!whole) {
            continue;
        }
        // In UTF-8, as the transposing pass hands it over.
        if (const auto decoded = text.Decode(piece)) {
            const std::string utf8Line = utf8 ? piece : ToUtf8(*decoded);
            scan.Line(SplitEnding(utf8Line).first);
        }
    }
    key = scan.SongKey();
    capo = scan.Capo();
    return input.Rewind();
}

// --capo: what the first line says.
std::u32string CapoLine(int fret) {
    if (fret == 0) {
        return U"Без каподастра.\n";
    }
    return U"Каподастр на " + FromAscii(std::to_string(fret)) + U" ладу.\n";
}

// The chords of a line, each new one once, in the order they come.
void CollectChords(const music::SheetLine& line, std::string_view body, std::vector<std::string>& chords) {
    if (music::IsDirective(body)) {
        return; // {key: Am} names the key, not a chord played
    }
    for (const music::ChordSpan& span : line.chords) {
        std::string chord = line.text.substr(span.offset, span.length);
        if (std::ranges::find(chords, chord) == chords.end()) {
            chords.push_back(std::move(chord));
        }
    }
}

} // namespace

void TransposeSong(const Options& options, Console& console, LocaleText& text) {
    SongInput input(options, console, text);
    if (!input.Open()) {
        return;
    }
    music::SheetOptions sheet;
    sheet.reading = options.spelling.notation;
    sheet.spelling = options.spelling;
    sheet.semitones = options.shift;
    std::optional<int> sheetCapo;
    if (options.to || options.capo || options.spelling.accidentals == music::Accidentals::Auto) {
        std::optional<music::Key> key;
        if (!input.PrepareToReadTwice() || !FindKey(input, options, key, sheetCapo, text)) {
            return;
        }
        sheet.key = key;
        if (options.to && key) {
            sheet.semitones = music::ShiftBetween(*key, options.to->tonic);
        }
    }
    // With a capo the hand plays the chords that many semitones lower; a sheet
    // written for a capo of its own sounds that many higher than written.
    if (options.capo) {
        sheet.semitones += sheetCapo.value_or(0) - *options.capo->fret;
        sheet.capo = options.capo->fret;
        console.Print(CapoLine(*options.capo->fret));
    }
    // The sheet library reads UTF-8; in another charset each line goes there and back.
    const bool utf8 = text.CharsetName() == "UTF-8";
    const auto inLocale = [&](const std::string& utf8Text) {
        return utf8 ? utf8Text : text.Encode(FromUtf8(utf8Text));
    };

    const bool interactive = isatty(input.ReadFrom()) == 1;
    music::SheetTransposer transposer(sheet);
    SheetReader reader(input.ReadFrom(), MaxLineBytes);
    std::string piece;
    bool inLongLine = false;
    std::vector<std::string> chords; // for --chords
    bool lineEnded = true;
    for (std::size_t number = 1; !console.OutputFailed();) {
        const SheetReader::Result result = reader.Next(piece);
        if (result == SheetReader::Result::End) {
            break;
        }
        lineEnded = piece.ends_with('\n');
        if (result == SheetReader::Result::Error) {
            return input.ReadFailure(reader.ErrorNumber());
        }
        const bool lineEnds = result == SheetReader::Result::Line;
        const std::u32string where = U"строка " + FromAscii(std::to_string(number)) + U": ";
        number += lineEnds ? 1 : 0;
        if (!lineEnds || inLongLine) {
            if (!inLongLine) {
                console.Report(where + U"длиннее " + FromAscii(std::to_string(MaxLineBytes)) +
                               U" байт, оставлена как есть.");
                console.Raise(UsageError);
            }
            console.Write(piece);
            inLongLine = !lineEnds;
            continue;
        }
        const auto decoded = text.Decode(piece);
        if (!decoded) {
            console.Report(where + U"не в кодировке " + text.DecodeEscaping(text.CharsetName()) +
                           U", оставлена как есть.");
            console.Raise(UsageError);
            console.Write(piece);
            continue;
        }
        const std::string utf8Line = utf8 ? piece : ToUtf8(*decoded);
        const auto [body, ending] = SplitEnding(utf8Line);
        const music::SheetLine line = transposer.Line(body);
        if (options.chordChart) {
            CollectChords(line, body, chords);
        }
        for (const std::string& unknown : line.unknown) {
            console.Report(where + U"неизвестный аккорд " + QuoteArgument(inLocale(unknown), text) +
                           U", оставлен как есть.");
            console.Raise(ChordError);
        }
        console.Write(inLocale(line.text + std::string(ending)));
        if (interactive) {
            console.Flush(); // typed line by line, answered line by line
        }
    }
    if (options.chordChart && !chords.empty() && !console.OutputFailed()) {
        console.Print(lineEnded ? U"\n" : U"\n\n");
        PrintChart(chords, options.spelling.notation, options, console, text);
    }
}

} // namespace ladovik::cli
