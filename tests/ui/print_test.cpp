// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The printed pages, read back from their PDF with poppler's tools, and the
// PDF's save under faults.

#include "modal_catcher.h"
#include "window_test_support.h"

#include "application.h"
#include "capo_page.h"
#include "capo_window.h"
#include "form1.h"
#include "page_output.h"
#include "rows_page.h"
#include "song_window.h"

#include "chord_list.h"
#include "transpose.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// Makes PDF pages and reads them back with pdftotext and pdfinfo, comparing their text, page
// counts and margins. Some tests write a page directly: Transposed builds a chord state,
// RowsPainter wraps it for WritePdf, and PdfLines returns what was printed. The others work the
// windows' own commands, so the answer to a file or print dialog has to be scheduled before the
// click that opens it. FileSizeLimit makes a write fail partway, to show that the earlier file
// stays. The PDFs share one temporary folder, so every test and data row takes its own file name.
ladovik::ChordState Transposed(const QString& line) {
    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    state.Started = true;
    ladovik::SplitChordList(state, line.toStdString());
    if (ladovik::TransposeAll(state) != ladovik::TransposeResult::Success) {
        // Ends the whole run: a line refused here is a mistake in the test's own data, not a
        // result to compare.
        qFatal("refused: %s", qPrintable(line));
    }
    return state;
}

// Runs a poppler tool and returns its output. A tool that cannot start, takes over 30 seconds or
// exits with an error gives a text such as "(pdfinfo failed)" instead, so the caller's comparison
// fails and shows the cause.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QStringLiteral("(%1 failed)").arg(program);
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's lines as pdftotext lays them out, each gap one space, blank lines left out.
QStringList PdfLines(const QString& path) {
    QStringList lines;
    for (const QString& line : Tool("pdftotext", {"-layout", path, "-"}).split('\n')) {
        // simplified() also strips the form feed that pdftotext puts after a page, so it neither
        // makes a line of its own nor sticks to the first line of the next page.
        if (!line.simplified().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

// The same for one page, from 1.
QStringList PdfPageLines(const QString& path, int page) {
    QStringList lines;
    // The same number as first and last page limits pdftotext to that one page.
    const QString number = QString::number(page);
    for (const QString& line :
         Tool("pdftotext", {"-layout", "-f", number, "-l", number, path, "-"}).split('\n')) {
        if (!line.simplified().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

// The top left corner of what the first page holds, in millimetres from the paper's.
QPointF InkCorner(const QString& path) {
    // With -bbox the tool gives every word its box in points, measured from the paper's top left
    // corner.
    const QString words = Tool("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
    const QRegularExpression word(QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)")re"));
    // An inch is 72 points or 25.4 mm, so a millimetre is about 2.83 points and a 15 mm margin
    // about 42.5.
    constexpr double PointsPerMillimetre = 72 / 25.4;
    // Starts far beyond the paper, so the first word found replaces it. A page without words keeps
    // 1e9 and fails the upper bounds in pagesHaveTheirMargins.
    QPointF corner(1e9, 1e9);
    for (auto match = word.globalMatch(words); match.hasNext();) {
        const auto found = match.next();
        // The two minimums are taken apart: the leftmost word and the topmost word need not be the
        // same one.
        corner.setX(std::min(corner.x(), found.captured(1).toDouble() / PointsPerMillimetre));
        corner.setY(std::min(corner.y(), found.captured(2).toDouble() / PointsPerMillimetre));
    }
    return corner;
}

// The page count as pdfinfo prints it: "Pages:   3" loses its six-character label and the blanks
// and gives "3". Without such a line, as when the tool fails, the result is empty, which toInt()
// turns into 0.
QString PdfPages(const QString& path) {
    for (const QString& line : Tool("pdfinfo", {path}).split('\n')) {
        if (line.startsWith("Pages:")) {
            return line.mid(6).trimmed();
        }
    }
    return {};
}

// The lambda keeps its own copy of the content, so the painter does not depend on the caller's
// object, which is a temporary in these tests.
ladovik::page_output::PagePainter RowsPainter(const ladovik::rows_page::Content& content) {
    return [content](QPainter& painter, const QRectF& page) {
        ladovik::rows_page::Paint(painter, page, content);
    };
}

// A missing file reads as "(no file)" rather than as empty bytes, so it cannot pass for an empty
// file when contents are compared.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// True when the file opened and took all the bytes. The file closes as the function returns, so
// the data is on its way to disk before a test sets a size limit.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the next print dialog of `owner` as a user printing to a file does.
void AnswerPrintDialog(QWidget* owner, const QString& path, bool* asked) {
    // The command that opens the dialog does not return until the dialog closes. A zero timer set
    // beforehand fires inside the dialog's own event loop, and with `owner` as its context it is
    // dropped if the window goes first.
    QTimer::singleShot(0, owner, [owner, asked, path] {
        auto* dialog = owner->findChild<QPrintDialog*>("PrintDialog");
        // A failed check in here leaves the lambda, not the test. `asked` then stays false, and
        // the caller checks it.
        QVERIFY(dialog);
        *asked = true;
        // Qt's own dialog: its last printer is "Print to File (PDF)", with a field for the name.
        auto* printers = dialog->findChild<QComboBox*>("printers");
        QVERIFY(printers);
        printers->setCurrentIndex(printers->count() - 1);
        auto* name = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(name);
        name->setText(path);
        // Called by name, through the slot, as the dialog's own button would lead to it.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Answers the next PDF file dialog of `owner` with `path`.
void AnswerPdfDialog(QWidget* owner, const QString& path) {
    QTimer::singleShot(0, owner, [owner, path] {
        auto* dialog = owner->findChild<QFileDialog*>("PdfDialog");
        QVERIFY(dialog);
        // Saving, not opening: in the other mode the dialog would want a file that already exists.
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->selectFile(path);
        // accept() is protected in QFileDialog, so it can be reached from here by its slot name
        // but not by a direct call.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The song window with `sheet` pasted in.
std::unique_ptr<SongWindow> SongWindowWith(const QString& sheet) {
    // The sheet goes in through the clipboard and the window's own paste button, so the text takes
    // the same path as a user's. This replaces whatever the clipboard held.
    auto window = std::make_unique<SongWindow>();
    window->show();
    QGuiApplication::clipboard()->setText(sheet);
    QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(window.get(), "PasteButton"), Qt::LeftButton);
    return window;
}

// A song of `pairs` chord lines each over its line of words, after `lead`
// lines of words alone: one of lead 0 and 1 puts a chord line at the foot of a
// page that takes the lines as they come.
QString LongSong(int lead, int pairs) {
    QString song;
    for (int i = 0; i < lead; ++i) {
        song += QStringLiteral("Вступление без аккордов\n");
    }
    // Numbered from 1, so the last words name the count: LongSong(0, 8) ends with "Строка 8 под
    // аккордами", which a test can look for to know the song's end was printed.
    for (int i = 1; i <= pairs; ++i) {
        song += QStringLiteral("Am      Dm     E\nСтрока %1 под аккордами\n").arg(i);
    }
    return song;
}

// A file-size limit makes every write past it fail, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignored before the limit is set: by default this signal ends the process at the first
        // write past the limit. Ignored, it leaves the write to fail with "File too large".
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit alone. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The reverse of the constructor: the limit goes first, so there is no moment when it
        // holds while the signal could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the saved limit a second time, perhaps in the middle of another
    // object's scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

} // namespace

// Each test makes its own windows and catcher; the folder is what they share, and QTemporaryDir
// removes it with the test object.
class PrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // The rows' page of the main window, and the song window's pages.
    static void RowsAndSong() {
        // The column tells the test which of the two routes to take.
        QTest::addColumn<bool>("song");
        QTest::newRow("Rows") << false;
        QTest::newRow("Song") << true;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        ladovik::ui_test::HideOffscreenNotices();
    }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }

    void rowsPageHoldsTheLineAndTwelveLabelledRows() {
        const QString path = Path("rows.pdf");
        // WritePdf returns the error's text or nothing, so `!` here means the page was written. In
        // the input the dot ends the list: "Am/Dm/E.Cm7" is printed as "Am/Dm/E".
        QVERIFY(!ladovik::page_output::WritePdf(
            path, "Транспонирование аккордов",
            RowsPainter(ladovik::rows_page::FromState(Transposed("Am/Dm/E.Cm7")))));
        QCOMPARE(PdfPages(path), "1");
        // Each row moves the line so that its first chord falls on the row's label. Row C is three
        // semitones above Am: Am/Dm/E becomes Cm/Fm/G.
        QCOMPARE(PdfLines(path),
                 (QStringList{"Транспонирование аккордов", "Аккорды: Am/Dm/E", "A: Am/Dm/E", "B: Bm/Dm#/F",
                              "H: Hm/Em/F#", "C: Cm/Fm/G", "C#: Cm#/Fm#/G#", "D: Dm/Gm/A", "D#: Dm#/Gm#/B",
                              "E: Em/Am/H", "F: Fm/Bm/C", "F#: Fm#/Hm/C#", "G: Gm/Cm/D", "G#: Gm#/Cm#/D#"}));
    }

    void theLongestRowsStayWholeOnOnePage() {
        const QString line = QStringList(12, "Cm#").join('/'); // 47 characters, the widest rows
        const QString path = Path("long.pdf");
        QVERIFY(!ladovik::page_output::WritePdf(
            path, "Транспонирование аккордов", RowsPainter(ladovik::rows_page::FromState(Transposed(line)))));
        QCOMPARE(PdfPages(path), "1");
        const QStringList lines = PdfLines(path);
        // Whole lines are compared, so a row that was cut or wrapped would not be found. Row C# is
        // the input itself, and row G# lies seven semitones higher.
        QVERIFY(lines.contains("C#: " + line));
        QVERIFY(lines.contains("G#: " + QStringList(12, "Gm#").join('/')));
    }

    void capoPageHoldsTheTableAndTheChosenDiagrams() {
        const QString path = Path("capo.pdf");
        // The chords and the chosen fret, 5, whose shapes the page draws.
        const ladovik::capo_page::Content content{Transposed("Am/Dm/E").Chords, 5};
        QVERIFY(!ladovik::page_output::WritePdf(path, "Каподастр",
                                                [content](QPainter& painter, const QRectF& page) {
                                                    ladovik::capo_page::Paint(painter, page, content);
                                                }));
        QCOMPARE(PdfPages(path), "1");
        const QString text = PdfLines(path).join('\n');
        // With the capo on a fret the shapes are that many semitones lower: at 5, Am/Dm/E is
        // played as Em/Am/H. At 11 it comes out one semitone up, an octave down: Bm/Dm#/F.
        for (const char* expected : {"Каподастр", "Звучит: Am/Dm/E", "0 0 проще всего Am/Dm/E", "5 1 Em/Am/H",
                                     "11 3 Bm/Dm#/F", "Аппликатуры. Лад 5: Em/Am/H", "в строке A."}) {
            QVERIFY2(text.contains(expected), qPrintable(text));
        }
        // The diagrams' chord names, once each, side by side.
        QVERIFY2(PdfLines(path).contains("Em Am H"), qPrintable(text));
    }

    void aFailedWriteLeavesTheEarlierFile() {
        const QString path = Path("kept.pdf");
        QVERIFY(!ladovik::page_output::WritePdf(
            path, "Т", RowsPainter(ladovik::rows_page::FromState(Transposed("Am")))));
        // Taken before the failing write, to compare byte for byte afterwards.
        const QByteArray earlier = Read(path);
        std::optional<QString> error;
        {
            // The braces end the limit before the checks, so nothing but this write runs under it.
            // 512 bytes is less than the page needs.
            const FileSizeLimit limit(512);
            error = ladovik::page_output::WritePdf(
                path, "Т", RowsPainter(ladovik::rows_page::FromState(Transposed("C/G"))));
        }
        QCOMPARE(
            error.value_or("(saved)"),
            "Не удалось сохранить файл «kept.pdf»: File too large. Прежний файл, если он был, не изменён.");
        QCOMPARE(Read(path), earlier);
        // The wildcard and the hidden files would show a partial or temporary file left beside the
        // target.
        QCOMPARE(QDir(folder_.path()).entryList({"kept.pdf*"}, QDir::Files | QDir::Hidden),
                 QStringList{"kept.pdf"});
    }

    void aFolderThatIsNotThereIsToldInABox() {
        const QString path = Path("no-such-folder/page.pdf");
        // Has to exist before the call: it presses the box's button, and without it the call would
        // wait for a user.
        ModalCatcher boxes;
        // Here `!` means that the page was not saved, the opposite of WritePdf's result.
        QVERIFY(!ladovik::page_output::SavePdfTo(
            nullptr, path, "Т", RowsPainter(ladovik::rows_page::FromState(Transposed("Am")))));
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        const ModalCatcher::Box& box = boxes.Boxes().front();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption, "Сохранить PDF");
        // The reason as the system gives it, in Russian with Qt's texts.
        QVERIFY2(box.text.startsWith("Не удалось сохранить файл «page.pdf»: "), qPrintable(box.text));
        QVERIFY(box.text.endsWith(". Прежний файл, если он был, не изменён."));
        QVERIFY(!QFile::exists(path));
    }

    // Through the menu and the file dialog: the page is the last successful
    // run's, even after a refused line.
    void menuCommandSavesTheLastSuccessfulRun() {
        ModalCatcher boxes;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.prStart();
        form.InputLine()->setText("C/G");
        form.prExecute();
        // X is no chord, so this run is refused with one box, and the page must go on showing C/G.
        form.InputLine()->setText("Am/X");
        form.prExecute();
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});

        const QString path = Path("menu.pdf");
        QTimer::singleShot(0, [&form, path] {
            auto* dialog = form.findChild<QFileDialog*>("PdfDialog");
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Returns after the dialog has closed, so the file can be read on the next line.
        ladovik::ui_test::Find<QAction>(&form, "PdfCommand")->trigger();
        QCOMPARE(PdfPages(path), "1");
        const QStringList lines = PdfLines(path);
        // value() gives an empty string for a line that is not there, so a short page fails the
        // comparison instead of stopping the program.
        QCOMPARE(lines.value(1), "Аккорды: C/G");
        // C/G moved three semitones down, to begin on A.
        QCOMPARE(lines.value(2), "A: A/E");
        // Still the one box of the refused line: saving showed none.
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    }

    // "Печать…" through the system's print dialog, its printer set to a file.
    void printCommandPrintsThePage() {
        ModalCatcher boxes;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.prStart();
        form.InputLine()->setText("Am/Dm/E");
        form.prExecute();

        const QString path = Path("printed.pdf");
        bool asked = false;
        AnswerPrintDialog(&form, path, &asked);
        ladovik::ui_test::Find<QAction>(&form, "PrintCommand")->trigger();
        // Shows that the dialog came up and was found; otherwise a missing file would be the first
        // sign.
        QVERIFY(asked);
        QCOMPARE(PdfPages(path), "1");
        QCOMPARE(PdfLines(path).mid(0, 3),
                 (QStringList{"Транспонирование аккордов", "Аккорды: Am/Dm/E", "A: Am/Dm/E"}));
        QVERIFY(boxes.Boxes().empty());
    }

    // The capo window's own "Сохранить PDF…": its table and the chosen fret's diagrams.
    void capoWindowSavesItsPage() {
        ModalCatcher boxes;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.prStart();
        form.InputLine()->setText("C/G");
        form.prExecute();
        ladovik::ui_test::Find<QAction>(&form, "CapoCommand")->trigger();
        auto* window = ladovik::ui_test::Find<CapoWindow>(&form, "CapoWindow");
        // Row 7 is the capo on fret 7, as the table starts with fret 0. The shapes are seven
        // semitones lower: C/G is played as F/C.
        ladovik::ui_test::Find<QTableWidget>(window, "CapoTable")->setCurrentCell(7, 0);

        const QString path = Path("capo-window.pdf");
        QTimer::singleShot(0, [window, path] {
            auto* dialog = window->findChild<QFileDialog*>("PdfDialog");
            QVERIFY(dialog);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(window, "CapoPdf"), Qt::LeftButton);
        QCOMPARE(PdfPages(path), "1");
        const QStringList lines = PdfLines(path);
        QVERIFY2(lines.contains("Аппликатуры. Лад 7: F/C"), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("0 0 проще всего C/G"));
        QVERIFY(boxes.Boxes().empty());
    }

    // To a file from the print dialog, as "Сохранить PDF…" saves: on a full
    // disk the earlier file stays and a box says why.
    void printToAFileKeepsTheEarlierFile_data() { RowsAndSong(); }
    void printToAFileKeepsTheEarlierFile() {
        QFETCH(bool, song);
        ModalCatcher boxes;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.prStart();
        form.InputLine()->setText("Am/Dm/E");
        form.prExecute();
        std::unique_ptr<SongWindow> songWindow;
        QWidget* owner = &form;
        // Both routes end in a print dialog, so the rest of the test needs just the window that
        // owns it and a way to start printing.
        std::function<void()> print = [&form] {
            ladovik::ui_test::Find<QAction>(&form, "PrintCommand")->trigger();
        };
        if (song) {
            songWindow = SongWindowWith(LongSong(0, 8));
            owner = songWindow.get();
            print = [owner] {
                QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(owner, "PrintButton"), Qt::LeftButton);
            };
        }

        const QString path = Path(song ? "song-printed.pdf" : "rows-printed.pdf");
        // Short enough to lie under the limit, and unlike a real page, so any change to the file
        // shows.
        const QByteArray earlier = "%PDF-1.4 the earlier file\n";
        QVERIFY(Write(path, earlier));
        bool asked = false;
        AnswerPrintDialog(owner, path, &asked);
        {
            // Covers the print dialog as well as the writing, and ends before the checks and the
            // second printing.
            const FileSizeLimit limit(512);
            print();
        }
        QVERIFY(asked);
        QCOMPARE(Read(path), earlier);
        QCOMPARE(
            QDir(folder_.path()).entryList({QFileInfo(path).fileName() + "*"}, QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(path).fileName()});
        // Qt's dialog asks first whether to replace the file; then the failure.
        QVERIFY(!boxes.Boxes().empty());
        // The last box, as the failure comes after the dialog's question.
        const ModalCatcher::Box& box = boxes.Boxes().back();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption, "Печать");
        QCOMPARE(box.text, "Не удалось сохранить файл «" + QFileInfo(path).fileName() +
                               "»: File too large. Прежний файл, если он был, не изменён.");

        // With room, the whole page.
        asked = false;
        AnswerPrintDialog(owner, path, &asked);
        print();
        QVERIFY(asked);
        // An unreadable file counts as 0 pages.
        QVERIFY(PdfPages(path).toInt() >= 1);
        QVERIFY(PdfLines(path).join('\n').contains(song ? "Строка 8 под аккордами" : "A: Am/Dm/E"));
    }

    // The song's heading: its title, the key of the chords on the page, the
    // shift and the capo; then the chart of its chords, each diagram named and
    // the barre's fret beside it.
    void songPageHasAHeading_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("expected");
        const QStringList song{"Тихо падает снег", "Hm Em", "Тихо падает снег"};
        // Two semitones up: Am and Dm become Hm and Em. The lone 2 is the fret of Hm's barre; Em
        // has none. The chords then come twice, once in the chart and once over the words.
        QTest::newRow("Shift") << "Shift" << 2 << QStringList{"Тихо падает снег",
                                                              "Тональность: Hm · Сдвиг: +2 · Каподастр: нет",
                                                              "Hm Em",
                                                              "2",
                                                              "Hm Em",
                                                              "Тихо падает снег"};
        // With the capo on 3 the shapes go three semitones down, Am to F#m and Dm to Hm, while the
        // song still sounds in Am. Both shapes have a barre at fret 2.
        QTest::newRow("Capo") << "Capo" << 3
                              << QStringList{
                                     "Тихо падает снег",
                                     "Тональность: F#m (звучит как Am) · Сдвиг: -3 · Каподастр: 3 лад",
                                     "F#m Hm",
                                     "2 2",
                                     "F#m Hm",
                                     "Тихо падает снег"};
    }
    void songPageHasAHeading() {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QStringList, expected);
        ModalCatcher boxes;
        // The title and key directives feed the heading and are not printed as lines of the song.
        const auto window =
            SongWindowWith("{title: Тихо падает снег}\n{key: Am}\nAm      Dm\nТихо падает снег\n");
        ladovik::ui_test::Find<QSpinBox>(window.get(), field)->setValue(value);
        const QString path = Path("heading-" + field + ".pdf");
        AnswerPdfDialog(window.get(), path);
        QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(window.get(), "PdfButton"), Qt::LeftButton);
        // The whole page is compared, so this also shows that a song of one page gets no page
        // number.
        QCOMPARE(PdfLines(path), expected);
        QVERIFY(boxes.Boxes().empty());
    }

    // The chart's diagrams are drawn for the instrument and the hand chosen, and the page says so
    // above them in the words the capo window's page uses; a right-handed guitar goes unsaid.
    void songPageNamesTheInstrumentAndTheHand() {
        const auto window = SongWindowWith("{key: Am}\nAm      Dm\nТихо падает снег\n");
        auto* instrument = ladovik::ui_test::Find<QComboBox>(window.get(), "Instrument");
        // Chosen by the text a user sees, so the test does not depend on the order of the list.
        instrument->setCurrentIndex(instrument->findText(QStringLiteral("Семиструнная гитара")));
        ladovik::ui_test::Find<QCheckBox>(window.get(), "LeftHanded")->click();
        const QString path = Path("song-seven-string.pdf");
        AnswerPdfDialog(window.get(), path);
        QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(window.get(), "PdfButton"), Qt::LeftButton);
        const QStringList lines = PdfLines(path);
        // The song has no title, so the key line comes first, then the instrument, then the
        // chart's names.
        QCOMPARE(lines.mid(0, 3), (QStringList{"Тональность: Am · Сдвиг: 0 · Каподастр: нет",
                                               "Семиструнная гитара, для левши", "Am Dm"}));

        // The capo page is written directly with the same two choices, to compare its wording with
        // the song page's.
        ladovik::capo_page::Content capo{Transposed("Am/Dm/E").Chords, 0};
        capo.instrument = &ladovik::music::InstrumentOf(ladovik::music::InstrumentKind::SevenString);
        capo.leftHanded = true;
        const QString capoPath = Path("capo-seven-string.pdf");
        QVERIFY(!ladovik::page_output::WritePdf(capoPath, "Каподастр",
                                                [capo](QPainter& painter, const QRectF& page) {
                                                    ladovik::capo_page::Paint(painter, page, capo);
                                                }));
        QVERIFY2(PdfLines(capoPath).contains("Семиструнная гитара, для левши"),
                 qPrintable(PdfLines(capoPath).join('\n')));
    }

    // Over several pages: numbered, and no chord line left at the foot of a
    // page without the words it belongs over, wherever the pages would end.
    void songPagesKeepChordsOverTheirWords_data() {
        QTest::addColumn<int>("lead");
        QTest::newRow("PairsFromTheTop") << 0;
        QTest::newRow("OneLineFirst") << 1;
    }
    void songPagesKeepChordsOverTheirWords() {
        QFETCH(int, lead);
        const auto window = SongWindowWith(LongSong(lead, 100));
        const QString path = Path(QStringLiteral("long-song-%1.pdf").arg(lead));
        AnswerPdfDialog(window.get(), path);
        QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(window.get(), "PdfButton"), Qt::LeftButton);
        const int pages = PdfPages(path).toInt();
        // Three pages give at least two page breaks to check.
        QVERIFY2(pages >= 3, qPrintable(PdfPages(path)));
        int pairs = 0;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = PdfPageLines(path, page);
            // Guards the index below: a page needs its number and some lines of the song.
            QVERIFY(lines.size() > 2);
            // The last line is the page number, so the one before it is the last of the song.
            // Chords there would be parted from their words on the next page.
            QVERIFY2(!lines[lines.size() - 2].startsWith("Am "), qPrintable(lines.join('\n')));
            pairs += static_cast<int>(lines.filter(QRegularExpression("^Am Dm E$")).size());
        }
        // A second pass, as the footer names the total: "стр. 2 из 5" on the second page of five.
        for (int page = 1; page <= pages; ++page) {
            QCOMPARE(PdfPageLines(path, page).last(), QStringLiteral("стр. %1 из %2").arg(page).arg(pages));
        }
        // The exact count shows that moving a chord line to the next page neither loses nor
        // repeats it.
        QCOMPARE(pairs, 100 + 1); // and the chart's names at the top of the first page
    }

    // Every page starts 15 mm from the paper's edges, the song's as the rows'.
    void pagesHaveTheirMargins_data() { RowsAndSong(); }
    void pagesHaveTheirMargins() {
        QFETCH(bool, song);
        const QString path = Path(song ? "margins-song.pdf" : "margins-rows.pdf");
        if (song) {
            // With neither title nor key given, the page still has to begin at the margin.
            const auto window = SongWindowWith("Am      Dm\nТихо падает снег\n");
            AnswerPdfDialog(window.get(), path);
            QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(window.get(), "PdfButton"), Qt::LeftButton);
        } else {
            QVERIFY(!ladovik::page_output::WritePdf(
                path, "Т", RowsPainter(ladovik::rows_page::FromState(Transposed("Am")))));
        }
        const QPointF corner = InkCorner(path);
        // The small allowance above 15 is there because a word's box need not touch the margin
        // exactly.
        QVERIFY2(corner.x() >= 15 && corner.x() < 17, qPrintable(QString::number(corner.x())));
        QVERIFY2(corner.y() >= 15 && corner.y() < 18, qPrintable(QString::number(corner.y())));
    }
};

// Written out instead of QTEST_MAIN, so that the tests run under the program's Application class.
// It has to exist before any window is made.
int main(int argc, char* argv[]) {
    Application application(argc, argv);
    PrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "print_test.moc"
