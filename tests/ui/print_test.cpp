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

#include "chord_list.h"
#include "transpose.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>

namespace {

ladovik::ChordState Transposed(const QString& line) {
    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    state.Started = true;
    ladovik::SplitChordList(state, line.toStdString());
    if (ladovik::TransposeAll(state) != ladovik::TransposeResult::Success) {
        qFatal("refused: %s", qPrintable(line));
    }
    return state;
}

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
        if (!line.simplified().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

QString PdfPages(const QString& path) {
    for (const QString& line : Tool("pdfinfo", {path}).split('\n')) {
        if (line.startsWith("Pages:")) {
            return line.mid(6).trimmed();
        }
    }
    return {};
}

ladovik::page_output::PagePainter RowsPainter(const ladovik::rows_page::Content& content) {
    return [content](QPainter& painter, const QRectF& page) {
        ladovik::rows_page::Paint(painter, page, content);
    };
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A file-size limit makes every write past it fail, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        ladovik::ui_test::HideOffscreenNotices();
    }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }

    void rowsPageHoldsTheLineAndTwelveLabelledRows() {
        const QString path = Path("rows.pdf");
        QVERIFY(!ladovik::page_output::WritePdf(
            path, "Транспонирование аккордов",
            RowsPainter(ladovik::rows_page::FromState(Transposed("Am/Dm/E.Cm7")))));
        QCOMPARE(PdfPages(path), "1");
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
        QVERIFY(lines.contains("C#: " + line));
        QVERIFY(lines.contains("G#: " + QStringList(12, "Gm#").join('/')));
    }

    void capoPageHoldsTheTableAndTheChosenDiagrams() {
        const QString path = Path("capo.pdf");
        const ladovik::capo_page::Content content{Transposed("Am/Dm/E").Chords, 5};
        QVERIFY(!ladovik::page_output::WritePdf(path, "Каподастр",
                                                [content](QPainter& painter, const QRectF& page) {
                                                    ladovik::capo_page::Paint(painter, page, content);
                                                }));
        QCOMPARE(PdfPages(path), "1");
        const QString text = PdfLines(path).join('\n');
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
        const QByteArray earlier = Read(path);
        std::optional<QString> error;
        {
            const FileSizeLimit limit(512);
            error = ladovik::page_output::WritePdf(
                path, "Т", RowsPainter(ladovik::rows_page::FromState(Transposed("C/G"))));
        }
        QVERIFY(error);
        QVERIFY2(error->startsWith("Не удалось записать файл «" + path + "»: "), qPrintable(*error));
        QCOMPARE(Read(path), earlier);
        QCOMPARE(QDir(folder_.path()).entryList({"kept.pdf*"}, QDir::Files | QDir::Hidden),
                 QStringList{"kept.pdf"});
    }

    void aFolderThatIsNotThereIsToldInABox() {
        const QString path = Path("no-such-folder/page.pdf");
        ModalCatcher boxes;
        QVERIFY(!ladovik::page_output::SavePdfTo(
            nullptr, path, "Т", RowsPainter(ladovik::rows_page::FromState(Transposed("Am")))));
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        const ModalCatcher::Box& box = boxes.Boxes().front();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption, "Сохранить PDF");
        QVERIFY2(box.text.startsWith("Не удалось создать файл «" + path + "»: "), qPrintable(box.text));
        QVERIFY(box.text.endsWith("\nПрежний файл не изменён."));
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
        form.InputLine()->setText("Am/X");
        form.prExecute();
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});

        const QString path = Path("menu.pdf");
        QTimer::singleShot(0, [&form, path] {
            auto* dialog = form.findChild<QFileDialog*>("PdfFileDialog");
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        ladovik::ui_test::Find<QAction>(&form, "PdfCommand")->trigger();
        QCOMPARE(PdfPages(path), "1");
        const QStringList lines = PdfLines(path);
        QCOMPARE(lines.value(1), "Аккорды: C/G");
        QCOMPARE(lines.value(2), "A: A/E");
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
        QTimer::singleShot(0, [&form, &asked, path] {
            auto* dialog = form.findChild<QPrintDialog*>("PrintDialog");
            QVERIFY(dialog);
            asked = true;
            // Qt's own dialog: its last printer is "Print to File (PDF)", with a field for the name.
            auto* printers = dialog->findChild<QComboBox*>("printers");
            QVERIFY(printers);
            printers->setCurrentIndex(printers->count() - 1);
            auto* name = dialog->findChild<QLineEdit*>("filename");
            QVERIFY(name);
            name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        ladovik::ui_test::Find<QAction>(&form, "PrintCommand")->trigger();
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
        ladovik::ui_test::Find<QTableWidget>(window, "CapoTable")->setCurrentCell(7, 0);

        const QString path = Path("capo-window.pdf");
        QTimer::singleShot(0, [window, path] {
            auto* dialog = window->findChild<QFileDialog*>("PdfFileDialog");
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
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    PrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "print_test.moc"
