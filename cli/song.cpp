// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "song.h"

#include "diagram_command.h"
#include "quote.h"
#include "sheet_reader.h"
#include "song_charset.h"

#include "notation_guess.h"
#include "sheet.h"
#include "sheet_lines.h"
#include "sheet_words.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace ladovik::cli {

namespace {

// The longest line kept whole, its ending not counted; a longer one is passed on in pieces as it is.
constexpr std::size_t MaxLineBytes = 64 * 1024;
// The temporary copy of a pipe is written in blocks of this size.
constexpr std::size_t SpoolBlockBytes = 64 * 1024;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What tells a file that changed while it was read.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
};

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameFile(const FileState& a, const FileState& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
           a.changed == b.changed;
}

// The sheet's input: standard input or the named file, and a second reading of
// it when the key must be known first. The first reading is copied to a
// nameless temporary file on the way, so memory stays bounded by the line, and
// the second reading sees what the first saw.
class SongInput {
public:
    SongInput(const Options& options, Console& console, LocaleText& text)
        : console_(console), text_(text), name_(options.line != "-" ? options.line : std::nullopt) {}
    ~SongInput() {
        if (name_ && fd_ != -1) {
            close(fd_);
        }
        if (spool_ != -1) {
            close(spool_);
        }
    }
    SongInput(const SongInput&) = delete;
    SongInput& operator=(const SongInput&) = delete;

    bool Open() {
        if (!name_) {
            return true;
        }
        // Not held by a FIFO that no one writes to: it is opened at once, and then reads as ended.
        fd_ = open(name_->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ == -1) {
            ReadFailure(errno);
            return false;
        }
        struct stat status {};
        if (fstat(fd_, &status) != 0) {
            ReadFailure(errno);
            return false;
        }
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISSOCK(status.st_mode)) {
            Refuse(U"это устройство или сокет, а не файл.");
            return false;
        }
        fifo_ = S_ISFIFO(status.st_mode);
        const int flags = fcntl(fd_, F_GETFL);
        if (flags == -1 || fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) == -1) {
            ReadFailure(errno);
            return false;
        }
        return true;
    }

    // Before the first reading: a temporary file to keep it in.
    bool PrepareToReadTwice() {
        const char* folder = std::getenv("TMPDIR");
        folder_ = folder && *folder ? folder : "/tmp";
        spool_ = open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (spool_ == -1 && (errno == EOPNOTSUPP || errno == EISDIR)) {
            // A file system without nameless files: a named one, its name gone at once.
            std::string path = folder_ + "/ladovik-XXXXXX";
            spool_ = mkostemp(path.data(), O_CLOEXEC);
            if (spool_ != -1 && unlink(path.c_str()) == -1) {
                SpoolFailure(errno);
                return false;
            }
        }
        if (spool_ == -1) {
            SpoolFailure(errno);
            return false;
        }
        state_ = State();
        return true;
    }

    // Called with every piece of the first reading, to keep it for the second.
    bool Keep(std::string_view piece) {
        block_ += piece;
        return block_.size() < SpoolBlockBytes || WriteBlock();
    }

    // After the first reading: the second starts from the copy, once the file is known not to
    // have changed while it was read.
    bool Rewind() {
        if (!WriteBlock()) {
            return false;
        }
        if (state_ && !SameFile(*state_, *State())) {
            console_.Raise(StreamError);
            console_.Report(U"файл " + QuoteArgument(*name_, text_) +
                            U" изменился, пока читался; ничего не записано.");
            return false;
        }
        if (lseek(spool_, 0, SEEK_SET) == -1) {
            SpoolFailure(errno);
            return false;
        }
        return true;
    }

    int ReadFrom() const { return spool_ != -1 ? spool_ : fd_; }
    int Fd() const { return fd_; }

    // A FIFO that ends before its first byte had no writer: it is refused, not taken for an empty song.
    bool RefusedAsEmpty() {
        if (!fifo_) {
            return false;
        }
        Refuse(U"в этот канал никто не пишет.");
        return true;
    }

    void ReadFailure(int errorNumber) {
        if (!name_) {
            return console_.ReportReadError(errorNumber);
        }
        console_.Raise(StreamError);
        console_.Report(U"ошибка чтения " + QuoteArgument(*name_, text_) + U": " + Reason(errorNumber));
    }

private:
    // A regular file's state, to see whether it changes while it is read.
    std::optional<FileState> State() const {
        struct stat status {};
        if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
            return std::nullopt;
        }
        return FileState{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    }

    bool WriteBlock() {
        for (std::size_t done = 0; done < block_.size();) {
            const ssize_t wrote = write(spool_, block_.data() + done, block_.size() - done);
            if (wrote < 0 && errno == EINTR) {
                continue;
            }
            if (wrote <= 0) {
                SpoolFailure(wrote < 0 ? errno : ENOSPC);
                return false;
            }
            done += static_cast<std::size_t>(wrote);
        }
        block_.clear();
        return true;
    }

    void Refuse(std::u32string_view why) {
        console_.Raise(StreamError);
        console_.Report(U"ошибка чтения " + QuoteArgument(*name_, text_) + U": " + std::u32string(why));
    }
    void SpoolFailure(int errorNumber) {
        console_.Raise(StreamError);
        console_.Report(U"ошибка записи во временный файл в папке " + QuoteArgument(folder_, text_) + U": " +
                        Reason(errorNumber));
    }
    std::u32string Reason(int errorNumber) { return text_.DecodeEscaping(std::strerror(errorNumber)) + U"."; }

    Console& console_;
    LocaleText& text_;
    std::optional<std::string> name_;
    int fd_ = STDIN_FILENO;
    bool fifo_ = false;
    int spool_ = -1;
    std::string folder_;
    std::string block_;
    std::optional<FileState> state_;
};

// Each whole line of a reading in turn, through the charset, with what came of it.
class SongLines {
public:
    enum class Kind {
        Line,      // text is the line in UTF-8, ending its ending
        TooLong,   // bytes go on as they came, the first piece of such a line reported
        NotText,   // bytes are not in the charset
        LongPiece, // more of a line too long
    };

    SongLines(int fd, LocaleText& text) : reader_(fd, MaxLineBytes + 2), charset_(text) {}

    // Hands every line to use(Kind, number, bytes, text, ending); false when reading failed.
    template <typename Use> bool Each(Use&& use) {
        std::string piece;
        bool inLongLine = false;
        bool first = true;
        for (std::size_t number = 1;;) {
            const SheetReader::Result result = reader_.Next(piece);
            if (result == SheetReader::Result::End) {
                empty_ = first;
                return true;
            }
            if (result == SheetReader::Result::Error) {
                errorNumber_ = reader_.ErrorNumber();
                return false;
            }
            std::string_view bytes = piece;
            if (std::exchange(first, false) && bytes.starts_with(ByteOrderMark)) {
                bom_ = true;
                bytes.remove_prefix(ByteOrderMark.size());
            }
            if (!use.Keep(piece)) {
                return false;
            }
            const bool lineEnds = result == SheetReader::Result::Line;
            const std::size_t textBytes =
                bytes.size() - (bytes.ends_with("\r\n") ? 2 : bytes.ends_with('\n'));
            if (!lineEnds || inLongLine || textBytes > MaxLineBytes) {
                if (!use(inLongLine ? Kind::LongPiece : Kind::TooLong, number, bytes, {}, {})) {
                    return false;
                }
                inLongLine = !lineEnds;
                number += lineEnds ? 1 : 0;
                continue;
            }
            const auto utf8 = charset_.ToSheet(bytes);
            if (!utf8) {
                if (!use(Kind::NotText, number++, bytes, {}, {})) {
                    return false;
                }
                continue;
            }
            // A lone CR inside the piece ends a line of its own, as in old Mac files.
            bool going = true;
            music::ForEachLine(*utf8, [&](const music::TextLine& line) {
                going = going && use(Kind::Line, number++, bytes, line.text, line.ending);
            });
            if (!going) {
                return false;
            }
        }
    }

    SongCharset& Charset() { return charset_; }
    bool ByteOrderMarkFound() const { return bom_; }
    bool Empty() const { return empty_; }
    int ErrorNumber() const { return errorNumber_; }

private:
    SheetReader reader_;
    SongCharset charset_;
    bool bom_ = false;
    bool empty_ = false;
    int errorNumber_ = 0;
};

// Every line to `use`; false when the reading stopped, what stopped it told.
template <typename Use> bool ReadAll(SongInput& input, SongLines& lines, Use& use) {
    if (!lines.Each(use)) {
        if (lines.ErrorNumber() != 0) {
            input.ReadFailure(lines.ErrorNumber());
        }
        return false;
    }
    return !lines.Empty() || !input.RefusedAsEmpty();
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
    // Typed at a terminal, the lines are answered as they come: no first reading for the notation.
    const bool findNotation = !options.notationGiven && isatty(input.Fd()) != 1;
    const bool findKey =
        (options.to || options.spelling.accidentals == music::Accidentals::Auto) && !options.from;
    // --capo counts the sheet's own {capo: …}, which only a first reading finds.
    const bool findCapo = options.capo.has_value();
    std::optional<int> sheetCapo;
    std::optional<music::Key> key = options.from;
    std::optional<music::Key> to = options.to;
    bool empty = false;
    if (findNotation || findKey || findCapo) {
        // The song's own notation and key, from a first reading.
        if (!input.PrepareToReadTwice()) {
            return;
        }
        music::NotationGuess scan(options.notationGiven ? std::optional(options.spelling.notation)
                                                        : std::nullopt);
        SongLines lines(input.Fd(), text);
        struct Scan {
            SongInput& input;
            music::NotationGuess& scan;
            bool Keep(std::string_view piece) { return input.Keep(piece); }
            bool operator()(SongLines::Kind kind, std::size_t, std::string_view, std::string_view line,
                            std::string_view) {
                if (kind == SongLines::Kind::Line) {
                    scan.Line(line);
                }
                return true;
            }
        } use{input, scan};
        if (!ReadAll(input, lines, use) || !input.Rewind()) {
            return;
        }
        empty = lines.Empty();
        sheetCapo = scan.Capo();
        const music::NotationChoice choice = scan.Choice();
        if (music::NotationWasGuessed(choice)) {
            console.Report(FromUtf8(music::DescribeNotation(choice)) + U".");
        }
        sheet.reading = sheet.spelling.notation = choice.notation;
        // The keys typed are read as the sheet writes its chords.
        Options read = options;
        read.notationGiven = true;
        read.spelling.notation = choice.notation;
        const auto retyped = [&read](const std::optional<std::string>& typed,
                                     std::optional<music::Key> given) {
            const auto again = typed ? ReadTypedKey(*typed, read) : std::nullopt;
            return again ? again : given;
        };
        key = options.from ? retyped(options.fromText, options.from) : scan.SongKey();
        to = retyped(options.toText, options.to);
    }
    sheet.key = key;
    if (to && key) {
        sheet.semitones = music::ShiftBetween(*key, to->tonic);
    } else if (to && !empty) {
        console.Raise(ChordError);
        console.Report(
            U"аккордов в тексте не найдено: тональность песни не узнать, текст оставлен как есть.");
    }
    // With a capo the hand plays the chords that many semitones lower; a sheet
    // written for a capo of its own sounds that many higher than written.
    if (options.capo) {
        sheet.semitones += sheetCapo.value_or(0) - *options.capo->fret;
        sheet.capo = options.capo->fret;
        console.Print(CapoLine(*options.capo->fret));
    }

    const bool interactive = isatty(input.ReadFrom()) == 1;
    music::SheetTransposer transposer(sheet);
    SongLines lines(input.ReadFrom(), text);
    struct Write {
        Console& console;
        LocaleText& text;
        SongLines& lines;
        music::SheetTransposer& transposer;
        bool interactive;
        bool chordChart;
        std::vector<std::string> chords{}; // for --chords
        bool lineEnded = true;
        bool started = false;
        bool Keep(std::string_view) { return true; }
        bool operator()(SongLines::Kind kind, std::size_t number, std::string_view bytes,
                        std::string_view line, std::string_view ending) {
            if (console.OutputFailed()) {
                return false;
            }
            if (!std::exchange(started, true) && lines.ByteOrderMarkFound()) {
                console.Write(ByteOrderMark);
            }
            SongCharset& charset = lines.Charset();
            const std::u32string where = U"строка " + FromAscii(std::to_string(number)) + U": ";
            if (kind == SongLines::Kind::TooLong || kind == SongLines::Kind::NotText) {
                transposer.Line({}); // counted, so that the line numbers it gives stay right
            }
            switch (kind) {
            case SongLines::Kind::TooLong:
                console.Report(where + U"длиннее " + FromAscii(std::to_string(MaxLineBytes)) +
                               U" байт, оставлена как есть.");
                console.Raise(UsageError);
                [[fallthrough]];
            case SongLines::Kind::LongPiece:
                console.Write(bytes);
                return true;
            case SongLines::Kind::NotText:
                console.Report(where + U"не в кодировке " + text.DecodeEscaping(text.CharsetName()) +
                               U", оставлена как есть.");
                console.Raise(UsageError);
                console.Write(bytes);
                return true;
            case SongLines::Kind::Line:
                break;
            }
            if (charset.IsWindows1251() && !std::exchange(noted1251, true)) {
                console.Report(U"текст в кодировке Windows-1251, так и записан.");
            }
            const music::SheetLine result = transposer.Line(line);
            lineEnded = !ending.empty();
            if (chordChart) {
                CollectChords(result, line, chords);
            }
            for (const std::string& unknown : result.unknown) {
                console.Report(where + U"неизвестный аккорд " +
                               QuoteArgument(charset.FromSheet(unknown), text) + U", оставлен как есть.");
                console.Raise(ChordError);
            }
            for (const music::LookAlike& chord : result.lookAlikes) {
                console.Report(where + FromUtf8(chord.written) + U" → " + FromUtf8(chord.read) +
                               U" (кириллица)");
            }
            console.Write(charset.FromSheet(result.text + std::string(ending)));
            if (interactive) {
                console.Flush(); // typed line by line, answered line by line
            }
            return true;
        }
        bool noted1251 = false;
    } use{console, text, lines, transposer, interactive, options.chordChart};
    if (!ReadAll(input, lines, use)) {
        return;
    }
    if (options.chordChart && !use.chords.empty() && !console.OutputFailed()) {
        console.Print(use.lineEnded ? U"\n" : U"\n\n");
        PrintChart(use.chords, sheet.reading, options, console, text);
    }
    if (const auto tab = transposer.OpenTab()) {
        console.Raise(ChordError);
        console.Report(U"строка " + FromAscii(std::to_string(*tab)) +
                       U": {start_of_tab} без {end_of_tab}, строки после неё оставлены как есть.");
    }
}

} // namespace ladovik::cli
