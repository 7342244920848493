// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The song window as a user meets it: from "Сервис", a sheet pasted or opened,
// the shift, the key, the capo and the notation chosen, the result copied,
// saved and saved as PDF, on the offscreen platform.

#include "modal_catcher.h"
#include "window_test_support.h"

#include "capo_window.h"
#include "chord_chart.h"
#include "chord_player.h"
#include "form1.h"
#include "menu_keys.h"
#include "song_file.h"
#include "song_playback.h"
#include "song_window.h"
#include "sound_messages.h"
#include "window_style.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// A missing sheet aborts the run through qFatal, so a test cannot mistake it for an empty song.
// The bytes come back as they are on disk, line endings included.
QByteArray Sheet(const QString& name) {
    QFile file(QStringLiteral(LADOVIK_SHEETS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no sheet %s", qPrintable(name));
    }
    return file.readAll();
}

// Decodes as UTF-8 without touching CR LF, so a sheet with Windows line endings still has its \r
// here.
QString SheetText(const QString& name) {
    return QString::fromUtf8(Sheet(name));
}

// Answers the next file dialog as a user does, once it is up. Qt's dialog reads
// its folder in the background, and an answer given before that is done may not
// take, so it is given again until the dialog has gone.
// `meanwhile` is called once the dialog is up, before the answer.
void AnswerFileDialog(const char* name, const QString& path, const QString& filter = {},
                      std::function<void(QFileDialog*)> meanwhile = {}) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(
        poll, &QTimer::timeout, poll,
        [poll, name, path, filter, meanwhile, answered = QPointer<QFileDialog>(), started = false]() mutable {
            // Done once the dialog answered has gone: the next one is another call's.
            if (started && (!answered || !answered->isVisible())) {
                poll->stop();
                poll->deleteLater();
                return;
            }
            // A box no one waits for would hold the test until it is killed: say what it asks, and
            // give up the dialog, so the test fails here and tells why.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && answered) {
                qWarning() << "unexpected message box over" << name << box->text();
                box->reject();
                answered->reject();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            if (dialog->objectName() != QString::fromUtf8(name)) {
                qWarning() << "unexpected file dialog" << dialog->objectName();
                static_cast<QDialog*>(dialog)->reject();
                return;
            }
            if (!std::exchange(started, true) && meanwhile) {
                meanwhile(dialog);
                if (!dialog->isVisible()) {
                    return;
                }
            }
            answered = dialog;
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
            }
            // The folder, then the name typed into the name field, as a user does.
            const QFileInfo file(path);
            if (dialog->directory() != file.absoluteDir()) {
                dialog->setDirectory(file.absoluteDir());
                return;
            }
            // A file the dialog selected itself once its folder was read (the name it offered) wins
            // over the name typed unless the name field has the focus, which it may not have yet: the
            // dialog would then ask whether to replace that file.
            dialog->findChild<QListView*>(QStringLiteral("listView"))->clearSelection();
            ladovik::ui_test::Find<QLineEdit>(dialog, "fileNameEdit")->setText(file.fileName());
            // As the dialog's own button does; from the event loop, so that this poll still answers
            // a box the answer brings up.
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        });
    poll->start();
}

// A file-size limit while it lives (none for 0), as a full disk stops a write half-way.
// Counts the events of one kind an object gets.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == type_ ? 1 : 0;
        return false;
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};

// A file-size limit while it lives (none for 0), as a full disk stops a write half-way.
class FileSizeLimit {
public:
    // With 0 bytes neither the signal nor the limit is touched, which lets a data row without a
    // limit share the code of one that has it.
    explicit FileSizeLimit(qint64 bytes) : active_(bytes > 0) {
        if (active_) {
            // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it
            // leaves the write to fail with "File too large", which the code under test can
            // report.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before_);
            // Only the soft limit is lowered. The hard one stays as it was, so an ordinary user's
            // process may raise the soft limit again in the destructor.
            const rlimit small{static_cast<rlim_t>(bytes), before_.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
        }
    }
    // The limit holds for any file the process writes, so the object lives in a narrow block
    // around the one save and is gone before the checks.
    ~FileSizeLimit() {
        if (active_) {
            setrlimit(RLIMIT_FSIZE, &before_);
        }
    }
    // A copy would put the old limit back when it died, while the first object still counted on
    // the small one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    bool active_;
    rlimit before_{};
};

// The colour of the first chord the result box shows, however it keeps it.
QColor FirstChordColour(QWidget* result) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(result)) {
        box->viewport()->repaint();
        const QList<QTextLayout::FormatRange> formats = box->document()->firstBlock().layout()->formats();
        return formats.isEmpty() ? QColor() : formats.constFirst().format.foreground().color();
    }
    auto* box = qobject_cast<QTextEdit*>(result);
    return box->document()->firstBlock().begin().fragment().charFormat().foreground().color();
}

QTextDocument* DocumentOf(QWidget* box) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        return plain->document();
    }
    return qobject_cast<QTextEdit*>(box)->document();
}

// The names the chart's diagrams are drawn with, in order.
QStringList ChartNames(const ChordChart* chart) {
    QStringList names;
    for (const auto* diagram : chart->Diagrams()) {
        names << diagram->Shown().name;
    }
    return names;
}

QString Text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

// A sheet of about 1 MiB: one line of chords, or many lines of chords and lyrics.
QString HugeSheet(bool oneLine) {
    const QString piece =
        oneLine ? QStringLiteral("Am Dm E7 ") : QStringLiteral("Am    Dm   E7\nЛа-ла-ла ла\n");
    const qsizetype pieceBytes = Utf8(piece).size();
    return piece.repeated(ladovik::song_file::MaxBytes / pieceBytes - 1);
}

} // namespace

class SongWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;
    // Not owned: the window is found among the children of form_ and dies with it.
    SongWindow* window_ = nullptr;
    // One folder serves the whole run, so files left by one test or data row are still there for
    // the next. A test that counts files needs names of its own.
    QTemporaryDir folder_;

    template <typename T> T* Find(const QString& name) const {
        return ladovik::ui_test::Find<T>(window_, name);
    }
    void Click(const QString& button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    QString Result() const { return window_->ResultText(); }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    QByteArray Saved(const QString& name) {
        QFile::remove(Path(name)); // else the dialog asks whether to replace it
        AnswerFileDialog("SaveDialog", Path(name));
        Click("SaveButton");
        QFile saved(Path(name));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray("(not saved)");
    }
    void Open(const QString& name, const QByteArray& bytes) {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        AnswerFileDialog("OpenDialog", Path(name));
        Click("OpenButton");
    }
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Click("PasteButton");
    }

private slots:
    void initTestCase() {
        ladovik::ui_test::HideOffscreenNotices();
        QVERIFY(folder_.isValid());
    }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }

    // Runs before each test and each data row, so each starts from a new main window and an empty
    // song window.
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QAction* command = ladovik::ui_test::Find<QAction>(form_.get(), "SongCommand");
        QCOMPARE(command->text(), QStringLiteral("П&есня…"));
        QVERIFY(form_->ServiceMenu()->menuAction()->isVisible());
        // The song window is not made with the main one: it first exists after the command is
        // triggered.
        QVERIFY(!form_->findChild<SongWindow*>());
        command->trigger();
        window_ = ladovik::ui_test::Find<SongWindow>(form_.get(), "SongWindow");
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup() {
        // Cleared first, so that no pointer is left to the window that form_ destroys on the next
        // line.
        window_ = nullptr;
        form_.reset();
    }

    void isOneWindowBesideTheMainOne() {
        QVERIFY(window_->isWindow());
        QVERIFY(!window_->isModal());
        QCOMPARE(window_->windowTitle(), QStringLiteral("Песня"));
        // Escape hides the window without destroying it. The command then shows the same one
        // again, which is why a single SongWindow is counted below.
        QTest::keyClick(window_, Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        ladovik::ui_test::Find<QAction>(form_.get(), "SongCommand")->trigger();
        QVERIFY(window_->isVisible());
        QCOMPARE(form_->findChildren<SongWindow*>().size(), 1);
        // The main window still works beside it.
        QVERIFY(form_->isEnabled());
    }

    void pasteShiftNotationCopy() {
        QVERIFY(!Find<QPushButton>("CopyButton")->isEnabled());
        Paste(SheetText("russian.txt"));
        QCOMPARE(Result(), SheetText("russian.txt"));
        QCOMPARE(Find<QLabel>("Info")->text(), QStringLiteral("Тональность: Am → Am, сдвиг 0."));

        auto* shift = Find<QSpinBox>("Shift");
        shift->setFocus();
        QTest::keyClick(shift, Qt::Key_Up);
        QTest::keyClick(shift, Qt::Key_Up);
        QCOMPARE(shift->text(), QStringLiteral("+2"));
        QCOMPARE(Result(), SheetText("russian.up2.txt"));
        QCOMPARE(Find<QLabel>("Info")->text(), QStringLiteral("Тональность: Am → Hm, сдвиг +2."));

        Find<QComboBox>("Notation")->setCurrentIndex(2); // English
        Find<QComboBox>("Spelling")->setCurrentIndex(1); // flats
        shift->setValue(1);
        QVERIFY(Result().startsWith(QStringLiteral("Куплет 1:\nBbm           Ebm\n")));

        Click("CopyButton");
        QCOMPARE(QGuiApplication::clipboard()->text(), Result());
    }

    void chordsInColourThatFollowsThePalette() {
        Paste(QStringLiteral("Am\nЛа\n"));
        auto* result = Find<QWidget>("Result");
        const QColor onLight = FirstChordColour(result);
        QVERIFY(onLight.isValid());
        const QPalette light = QApplication::palette();
        QCOMPARE(onLight, QColor(Qt::blue));
        // Dark themes' text boxes: black, Breeze's, Adwaita's and qt6ct's darker.
        for (const QColor base : {QColor(Qt::black), QColor(0x23, 0x26, 0x29), QColor(0x35, 0x35, 0x35),
                                  QColor(0x2d, 0x2d, 0x2d)}) {
            QPalette dark = light;
            dark.setColor(QPalette::Base, base);
            dark.setColor(QPalette::Text, Qt::white);
            QApplication::setPalette(dark);
            QCoreApplication::sendPostedEvents(); // the window hears of it through the event loop
            const QColor onDark = FirstChordColour(result);
            QVERIFY(onDark.lightness() > onLight.lightness());
            QVERIFY2(ladovik::window_style::Contrast(onDark, base) >= 4.5, qPrintable(base.name()));
        }
        QApplication::setPalette(light);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(FirstChordColour(result), onLight);
    }

    void bothPanesInOneFontSize() {
        Paste(QStringLiteral("Am\nЛа\n"));
        auto* source = Find<QPlainTextEdit>("Source");
        QWidget* result = Find<QWidget>("Result");
        const QFont shown = result->property("font").value<QFont>();
        QCOMPARE(QFontInfo(shown).pixelSize(), QFontInfo(source->font()).pixelSize());
        QCOMPARE(QFontInfo(shown).family(), QFontInfo(source->font()).family());
        // As laid out: the first line of each as high.
        const auto lineHeight = [](QTextDocument* document) {
            QTextLayout* layout = document->firstBlock().layout();
            return layout->lineCount() > 0 ? layout->lineAt(0).height() : -1.0;
        };
        QTextDocument* resultText = DocumentOf(result);
        QTRY_VERIFY(lineHeight(resultText) > 0);
        QCOMPARE(lineHeight(resultText), lineHeight(source->document()));
    }

    void toAKeyAndUnderACapo() {
        Paste(SheetText("chordpro.cho"));
        QCOMPARE(Find<QLabel>("Info")->text(),
                 QStringLiteral(
                     "«Ночная дорога». Тональность: Am → Am, сдвиг 0. Каподастр на 2 ладу, как в тексте."));
        auto* key = Find<QComboBox>("TargetKey");
        QCOMPARE(key->currentText(), QStringLiteral("Am"));
        key->setCurrentIndex(key->findText(QStringLiteral("Hm")));
        QVERIFY(Find<QRadioButton>("KeyMode")->isChecked());
        QVERIFY(Result().contains(QStringLiteral("{key: Hm}\n{capo: 2}\n")));
        QVERIFY(Result().contains(QStringLiteral("[Hm]Утро [Em]встретит")));
        // The shift box tells the shift the key took.
        QCOMPARE(Find<QSpinBox>("Shift")->text(), QStringLiteral("+2"));

        // Shapes for a capo on the fourth fret instead of the second: two semitones lower. Am played
        // with a capo on the second fret sounds in Hm, and so does Gm on the fourth.
        Find<QSpinBox>("Capo")->setValue(4);
        QVERIFY(Find<QRadioButton>("CapoMode")->isChecked());
        QVERIFY(Result().contains(QStringLiteral("{key: Gm}\n{capo: 4}\n")));
        QCOMPARE(
            Find<QLabel>("Info")->text(),
            QStringLiteral("«Ночная дорога». Звучит в Hm; аккорды из Gm с каподастром на 4 ладу, сдвиг -2."));
        QCOMPARE(Find<QSpinBox>("Shift")->text(), QStringLiteral("-2"));
        Find<QSpinBox>("Capo")->setValue(0);
        QCOMPARE(Find<QLabel>("Info")->text(),
                 QStringLiteral("«Ночная дорога». Звучит в Hm; аккорды из Hm без каподастра, сдвиг +2."));
    }

    void escapeClosingAListLeavesTheWindow() {
        auto* notation = Find<QComboBox>("Notation");
        notation->setFocus();
        notation->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Through the window system, as a key pressed comes, so that shortcuts hear of it too.
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(window_->isVisible());
        // With the list closed, Esc closes the window.
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    void notationAndKeyFoundOrChosen() {
        // A plain B and no H: read both ways, the one that fits a key taken, and told.
        Paste(QStringLiteral("Bm   G   D   A\nЛа-ла\nBm   G   A   Bm\n"));
        QCOMPARE(Find<QLabel>("Info")->text(),
                 QStringLiteral("Запись аккордов английская (B — си): так аккорды лучше ложатся в одну "
                                "тональность. Тональность: Bm → Bm, сдвиг 0."));
        Find<QSpinBox>("Shift")->setValue(2);
        QVERIFY(Result().startsWith(QStringLiteral("C#m  A   E   B\n")));
        auto* songKey = Find<QComboBox>("SongKey");
        QCOMPARE(songKey->currentText(), QStringLiteral("определить"));
        QCOMPARE(songKey->itemText(3), QStringLiteral("B")); // named as the sheet names them
        QCOMPARE(Find<QLabel>("SongKeyLabel")->buddy(), songKey);
        QCOMPARE(songKey->accessibleName(), QStringLiteral("Тональность песни"));

        // The key chosen overrides the guess: from D major to F is +3.
        songKey->setCurrentIndex(songKey->findText(QStringLiteral("D")));
        auto* target = Find<QComboBox>("TargetKey");
        target->setCurrentIndex(target->findText(QStringLiteral("F")));
        QVERIFY(Result().startsWith(QStringLiteral("Dm   A#  F   C\n")));
        QVERIFY(Find<QLabel>("Info")->text().endsWith(QStringLiteral("Тональность: D → F, сдвиг +3.")));

        // A notation chosen is taken as it is: in German this B is B flat, and nothing is told.
        songKey->setCurrentIndex(0);
        Find<QComboBox>("Notation")->setCurrentIndex(1);
        QVERIFY(!Find<QLabel>("Info")->text().startsWith(QStringLiteral("Запись")));
        QCOMPARE(songKey->itemText(3), QStringLiteral("H"));
        // And the key is found again in it.
        QCOMPARE(Find<QLabel>("Info")->text(), QStringLiteral("Тональность: D → D, сдвиг 0."));
    }

    // A new result replaces only the lines that changed in the box, which still shows it whole, its
    // chords coloured where they now stand and the view where it was: at a turn of the shift, in
    // another notation, for another sheet with more lines, and for a line typed.
    void resultBoxShowsEachResult() {
        auto* result = Find<QPlainTextEdit>("Result");
        // What line `number` has coloured, each range as "start+length".
        const auto coloured = [result](int number) {
            result->viewport()->repaint();
            QStringList ranges;
            for (const QTextLayout::FormatRange& range :
                 result->document()->findBlockByNumber(number).layout()->formats()) {
                ranges << QStringLiteral("%1+%2").arg(range.start).arg(range.length);
            }
            return ranges.join(u' ');
        };
        Paste(QStringLiteral("H    E  H\nЛа-ла\nDm\n"));
        QCOMPARE(result->toPlainText(), Result());
        QCOMPARE(coloured(0), QStringLiteral("0+1 5+1 8+1"));
        Find<QSpinBox>("Shift")->setValue(-1);
        QCOMPARE(result->toPlainText(), QStringLiteral("B    D# B\nЛа-ла\nC#m\n"));
        QCOMPARE(coloured(0), QStringLiteral("0+1 5+2 8+1"));
        QCOMPARE(coloured(1), QString());
        QCOMPARE(coloured(2), QStringLiteral("0+3"));
        Find<QSpinBox>("Shift")->setValue(0);
        Find<QComboBox>("Notation")->setCurrentIndex(2); // English
        QCOMPARE(result->toPlainText(), QStringLiteral("B    E  B\nЛа-ла\nDm\n"));
        QCOMPARE(coloured(2), QStringLiteral("0+2"));

        Paste(QStringLiteral("Ла\nЛа \U0001F3B8\nDm  E\nЛа\n")); // a character of two UTF-16 units before
        QCOMPARE(result->toPlainText(), Result());
        QCOMPARE(coloured(2), QStringLiteral("0+2 4+1"));
        auto* source = Find<QPlainTextEdit>("Source");
        source->setFocus();
        source->moveCursor(QTextCursor::Start);
        QTest::keyClicks(source, QStringLiteral("Am"));
        QTest::keyClick(source, Qt::Key_Return);
        QCOMPARE(result->toPlainText(), QStringLiteral("Am\nЛа\nЛа \U0001F3B8\nDm  E\nЛа\n"));
        QCOMPARE(coloured(0), QStringLiteral("0+2"));
        QCOMPARE(coloured(3), QStringLiteral("0+2 4+1"));

        Find<QComboBox>("Notation")->setCurrentIndex(0);
        Paste(SheetText("russian.txt").repeated(10));
        QScrollBar* scroll = result->verticalScrollBar();
        scroll->setValue(scroll->maximum() / 2);
        const int position = scroll->value();
        Find<QSpinBox>("Shift")->setValue(2);
        QCOMPARE(result->toPlainText(), SheetText("russian.up2.txt").repeated(10));
        QCOMPARE(scroll->value(), position);

        // Painted once, its chords coloured in time for it.
        QTest::qWait(50);
        const EventCounter paints(result->viewport(), QEvent::Paint);
        Find<QSpinBox>("Shift")->setValue(3);
        QTest::qWait(50);
        QCOMPARE(paints.Count(), 1);
    }

    void unknownChordsAreNamed() {
        Paste(SheetText("mixed.txt").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Each place is listed with its line number, so the same unread chord appears twice.
        QCOMPARE(Find<QLabel>("Info")->text(),
                 QStringLiteral(
                     "Тональность: Am → Am, сдвиг 0. Не прочитаны и оставлены как есть: «Hm7x» (строка 7), "
                     "«Hm7x» (строка 10)."));
    }

    // Each chord of the result once, in the order it first comes, as played; the cursor on a chord,
    // or the chord sounding, marks its diagram.
    void chartOfTheSongsChords() {
        Paste(QStringLiteral("Am    C   Am\nЛа-ла ла\nDm E7  C\nЛа\n"));
        Find<QSpinBox>("Shift")->setValue(2);
        auto* chart = Find<ChordChart>("Chart");
        QCOMPARE(ChartNames(chart), (QStringList{"Hm", "D", "Em", "F#7"}));
        auto* result = Find<QPlainTextEdit>("Result");
        const auto putCursor = [result](const QString& before) {
            QTextCursor cursor = result->textCursor();
            cursor.setPosition(static_cast<int>(result->toPlainText().indexOf(before) + before.size()));
            result->setTextCursor(cursor);
        };
        putCursor(QStringLiteral("Em"));
        QCOMPARE(chart->Marked(), 2);
        putCursor(QStringLiteral("Em F"));
        QCOMPARE(chart->Marked(), 3);
        // A turn of the shift keeps the cursor, so the diagram looked at stays marked.
        Find<QSpinBox>("Shift")->setValue(3);
        QCOMPARE(chart->Marked(), 3);
        QCOMPARE(result->textCursor().blockNumber(), 2);
        Find<QSpinBox>("Shift")->setValue(2);
        // The chord sounding: «Проиграть» counts the chords as they come, the fifth is F#7.
        auto* playback = window_->findChild<SongPlayback*>();
        emit playback->ChordSounding(1);
        QCOMPARE(chart->Marked(), 1);
        emit playback->ChordSounding(4);
        QCOMPARE(chart->Marked(), 3);
        // Under a capo on the second fret: the shapes played there.
        Find<QSpinBox>("Capo")->setValue(2);
        QCOMPARE(ChartNames(chart), (QStringList{"Gm", "B", "Cm", "D7"}));
        // And they sound where the capo puts them: Gm (355333) held on the second fret is Am.
        QList<ladovik::sound::Shape> strums;
        const auto watch = connect(ChordPlayer::Shared(), &ChordPlayer::StrumAsked, this,
                                   [&strums](const ladovik::sound::Shape& shape) { strums << shape; });
        QTest::mouseClick(chart->Diagrams().at(0), Qt::LeftButton);
        disconnect(watch);
        QCOMPARE(strums, (QList<ladovik::sound::Shape>{{45, 52, 57, 60, 64, 69}}));
        // On the instrument chosen, mirrored for a left hand.
        auto* instrument = Find<QComboBox>("Instrument");
        instrument->setCurrentIndex(instrument->findText(QStringLiteral("Укулеле")));
        QCOMPARE(chart->Instrument().kind, ladovik::music::InstrumentKind::Ukulele);
        QCOMPARE(chart->Diagrams().constFirst()->Shown().instrument->kind,
                 ladovik::music::InstrumentKind::Ukulele);
        Find<QCheckBox>("LeftHanded")->click();
        QVERIFY(chart->Diagrams().constFirst()->Shown().mirrored);
        Find<QSpinBox>("Shift")->setValue(0);
        QCOMPARE(ChartNames(chart), (QStringList{"Am", "C", "Dm", "E7"}));
        QVERIFY(chart->Diagrams().constFirst()->Shown().mirrored);
        Paste(QStringLiteral("Ла-ла\n"));
        QVERIFY(chart->Diagrams().isEmpty());
        QVERIFY(!Find<QPushButton>("CapoButton")->isEnabled());
    }

    // A chord the instrument has no shape for: its diagram, clicked or played from the keys, asks
    // the player for nothing, and the line beside «Проиграть» says why; so does the capo window's.
    void aChordWithNoShapeIsToldNotStrummed() {
        Paste(QStringLiteral("C7#9b13  Am\nЛа-ла\n"));
        auto* instrument = Find<QComboBox>("Instrument");
        instrument->setCurrentIndex(instrument->findText(QStringLiteral("Укулеле")));
        auto* chart = Find<ChordChart>("Chart");
        QCOMPARE(ChartNames(chart), (QStringList{"C7#9b13", "Am"}));
        QVERIFY(!chart->Diagrams().at(0)->Shown().shape);
        int strums = 0;
        const auto watch =
            connect(ChordPlayer::Shared(), &ChordPlayer::StrumAsked, this, [&strums] { ++strums; });
        const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
        const QString told = QString::fromUtf8(ladovik::sound::messages::NoShapeHint).arg("C7#9b13");
        auto* hint = Find<QLabel>("SoundHint");
        QVERIFY(!hint->isVisible());
        QTest::mouseClick(chart->Diagrams().at(0), Qt::LeftButton);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), told);
        hint->hide();
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Home);
        QTest::keyClick(chart, Qt::Key_Return);
        QVERIFY(hint->isVisible());
        QCOMPARE(strums, 0);

        Click("CapoButton");
        auto* capo = ladovik::ui_test::Find<CapoWindow>(window_, "CapoWindow");
        QVERIFY(QTest::qWaitForWindowExposed(capo));
        auto* capoInstrument = ladovik::ui_test::Find<QComboBox>(capo, "Instrument");
        capoInstrument->setCurrentIndex(capoInstrument->findText(QStringLiteral("Укулеле")));
        ladovik::ui_test::Find<QTableWidget>(capo, "CapoTable")->setCurrentCell(0, 0);
        auto* capoChart = ladovik::ui_test::Find<ChordChart>(capo, "DiagramsArea");
        QVERIFY(!capoChart->Diagrams().at(0)->Shown().shape);
        QTest::mouseClick(capoChart->Diagrams().at(0), Qt::LeftButton);
        QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(capo, "CapoPlay"), Qt::LeftButton);
        auto* capoHint = ladovik::ui_test::Find<QLabel>(capo, "CapoSoundHint");
        QVERIFY(capoHint->isVisible());
        QCOMPARE(capoHint->text(), told);
        QCOMPARE(strums, 0);
    }

    // «Каподастр для песни…»: the capo window for the song's chords as they sound.
    void capoWindowForTheSong() {
        Paste(QStringLiteral("Am  Dm  E  Am\nЛа-ла\n"));
        Find<QSpinBox>("Capo")->setValue(2);
        Click("CapoButton");
        auto* capo = ladovik::ui_test::Find<CapoWindow>(window_, "CapoWindow");
        QVERIFY(QTest::qWaitForWindowExposed(capo));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(capo, "SoundingLabel")->text(),
                 QStringLiteral("Звучит: Am Dm E"));
        // It follows the song while it is open.
        Paste(QStringLiteral("Am  G  C\nЛа-ла\n"));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(capo, "SoundingLabel")->text(),
                 QStringLiteral("Звучит: Am G C"));
    }

    // What the reading made of the text is told, and the chords left unread are marked in the result.
    void readingToldAndUnknownMarked() {
        Paste(QStringLiteral("Ам   Dm\nЛа ла\n{start_of_tab}\ne|--0--|\n"));
        const QString info = Find<QLabel>("Info")->text();
        QVERIFY2(
            info.contains(QStringLiteral("Кириллица в аккордах прочитана как латиница: Ам → Am (строка 1).")),
            qPrintable(info));
        QVERIFY2(info.endsWith(QStringLiteral(
                     "Строка 3: {start_of_tab} без {end_of_tab}, строки после неё оставлены как есть.")),
                 qPrintable(info));

        Paste(SheetText("mixed.txt").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        auto* result = Find<QPlainTextEdit>("Result");
        const QTextBlock line = result->document()->findBlockByNumber(6);
        QCOMPARE(line.text(), QStringLiteral("Dm   Hm7x   E"));
        const auto unknownFormat = [&] {
            result->viewport()->repaint();
            for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
                if (range.start == 5) {
                    return std::make_pair(range.length, range.format);
                }
            }
            return std::make_pair(0, QTextCharFormat());
        };
        const QPalette light = QApplication::palette();
        for (const QColor base : {QColor(Qt::white), QColor(Qt::black), QColor(0x2d, 0x2d, 0x2d)}) {
            QPalette palette = light;
            palette.setColor(QPalette::Base, base);
            palette.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
            QApplication::setPalette(palette);
            QCoreApplication::sendPostedEvents();
            const auto [length, format] = unknownFormat();
            QCOMPARE(length, 4);
            QCOMPARE(format.underlineStyle(), QTextCharFormat::WaveUnderline);
            const QColor colour = format.foreground().color();
            QVERIFY(colour.red() > colour.blue());
            QVERIFY2(ladovik::window_style::Contrast(colour, base) >= 4.5, qPrintable(base.name()));
        }
        QApplication::setPalette(light);
        QCoreApplication::sendPostedEvents();
        // The chords beside it keep the chords' colour.
        for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
            QCOMPARE(range.format.underlineStyle() == QTextCharFormat::WaveUnderline, range.start == 5);
        }
    }

    // Beside the main window, within the screen, never its transient, so the main one can come above it;
    // at any scale, everything in it within reach.
    void opensBesideTheMainWindow() {
        const QRect available = window_->screen()->availableGeometry();
        QVERIFY2(available.contains(window_->frameGeometry()), qPrintable(Text(window_->frameGeometry())));
        QVERIFY(window_->windowHandle()->transientParent() == nullptr);
        QCOMPARE(window_->windowType(), Qt::Window);
        const QRect main = form_->frameGeometry();
        const QRect song = window_->frameGeometry();
        // On the side with room for it, else the roomier one, as far from the main window as the screen
        // allows.
        const int right = available.right() - main.right();
        const int left = main.left() - available.left();
        if (right >= song.width() || (left < song.width() && right >= left)) {
            QCOMPARE(song.left(), std::min(main.right() + 1, available.right() + 1 - song.width()));
        } else {
            QCOMPARE(song.right(), std::max(main.left() - 1, available.left() + song.width() - 1));
        }
        // What does not fit scrolls: the window's content, and the chart in it.
        auto* scroll = Find<QScrollArea>("WindowScroll");
        QVERIFY(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width() ||
                scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->widget()->minimumSizeHint().height() <= scroll->viewport()->height() ||
                scroll->verticalScrollBar()->isVisible());
        Paste(QStringLiteral("Am C Dm E7 F G H7 Am7 Dm7 E\nЛа\n"));
        auto* chart = Find<ChordChart>("Chart");
        QCOMPARE(chart->Diagrams().size(), 10);
        QVERIFY(chart->width() <= Find<QScrollArea>("ChartScroll")->viewport()->width());
    }

    void saveAsTextAndAsChordPro() {
        Paste(QStringLiteral("Am    Dm\nЛа-ла-ла ла\n"));
        Find<QSpinBox>("Shift")->setValue(2);
        const QString text = Path("song.txt");
        AnswerFileDialog("SaveDialog", text);
        Click("SaveButton");
        QFile saved(text);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The second chord keeps its column: Dm stood at offset 6 and so does Em.
        QCOMPARE(saved.readAll(), QByteArray("Hm    Em\nЛа-ла-ла ла\n"));

        AnswerFileDialog("SaveDialog", Path("song.cho"), QStringLiteral("ChordPro (*.cho *.chopro)"));
        Click("SaveButton");
        QFile chordPro(Path("song.cho"));
        QVERIFY(chordPro.open(QIODevice::ReadOnly));
        // The column becomes a place in the words: offset 6 falls right after the six characters
        // "Ла-ла-", so [Em] goes in there.
        QCOMPARE(chordPro.readAll(), QByteArray("[Hm]Ла-ла-[Em]ла ла\n"));
        // A ChordPro name is ChordPro, whichever kind the list shows.
        AnswerFileDialog("SaveDialog", Path("again.chopro"));
        Click("SaveButton");
        QFile again(Path("again.chopro"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("[Hm]Ла-ла-[Em]ла ла\n"));
    }

    void failedSaveSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // song.txt is an ordinary file, so using it as a folder fails. The reasons are the
        // system's own English texts.
        QTest::newRow("NoSuchFolder") << "song.txt/song.txt"
                                      << "Not a directory";
        // The disk fills up half-way: a file-size limit stops the write.
        QTest::newRow("WriteFails") << "new.txt"
                                    << "File too large";
    }
    void failedSaveSaysSo() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Makes sure song.txt exists as a file for the NoSuchFolder row, whatever ran earlier.
        QFile(Path("song.txt")).open(QIODevice::WriteOnly);
        Paste(SheetText("russian.txt"));
        // Must be alive before the click, since the warning comes up while the click is still
        // being handled.
        ModalCatcher catcher;
        AnswerFileDialog("SaveDialog", Path(name));
        {
            const FileSizeLimit limit(QTest::currentDataTag() == QStringLiteral("WriteFails") ? 100 : 0);
            Click("SaveButton");
        }
        QCOMPARE(catcher.Boxes().size(), std::size_t{1});
        const ModalCatcher::Box& box = catcher.Boxes()[0];
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption, QStringLiteral("Песня"));
        // The message names the file without its folder, so "song.txt/song.txt" appears as
        // "song.txt".
        QCOMPARE(box.text,
                 QStringLiteral("Не удалось сохранить файл «%1»: %2. Прежний файл, если он был, не изменён.")
                     .arg(QFileInfo(name).fileName(), reason));
        // Nothing half-written is left.
        QCOMPARE(QDir(folder_.path()).entryList({QStringLiteral("new.txt*")}, QDir::Files), QStringList());
    }

    void failedWriteKeepsTheEarlierFile() {
        const QByteArray old = "{title: Прежняя}\n";
        QFile file(Path("old.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        QString message;
        {
            // The limit is the old file's own size, 24 bytes, so the 1000-byte write is cut short.
            // Overwriting in place would leave 24 bytes of 'A', the same length as before, which
            // is why the content is compared and not the size.
            const FileSizeLimit limit(old.size());
            message = ladovik::song_file::Write(Path("old.txt"), QByteArray(1000, 'A'));
        }
        QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // One match is old.txt itself. A second would be a temporary file left beside it.
        QCOMPARE(QDir(folder_.path()).entryList({QStringLiteral("old.txt*")}, QDir::Files).size(), 1);
    }

    void opensUtf8AndWindows1251AndKeepsCrLf() {
        QFile cp1251(Path("cp1251.txt"));
        QVERIFY(cp1251.open(QIODevice::WriteOnly));
        // The byte 0xCB followed by 0xE0 is not valid UTF-8, so these bytes can't be read as UTF-8
        // by chance.
        cp1251.write("Am\r\n\xcb\xe0-\xeb\xe0\r\n"); // "Ла-ла" in Windows-1251, CR LF
        cp1251.close();
        AnswerFileDialog("OpenDialog", Path("cp1251.txt"));
        Click("OpenButton");
        // The editor holds plain \n. The CR LF of the file has to be remembered apart from the
        // text, for the save below to write it again.
        QCOMPARE(Find<QPlainTextEdit>("Source")->toPlainText(), QStringLiteral("Am\nЛа-ла\n"));

        // Saved as UTF-8 with the file's own line endings.
        Find<QSpinBox>("Shift")->setValue(-2);
        AnswerFileDialog("SaveDialog", Path("cp1251-down.txt"));
        Click("SaveButton");
        QFile saved(Path("cp1251-down.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("Gm\r\nЛа-ла\r\n"));

        AnswerFileDialog("OpenDialog", QStringLiteral(LADOVIK_SHEETS_DIR "/chordpro.cho"));
        Click("OpenButton");
        QCOMPARE(Find<QPlainTextEdit>("Source")->toPlainText(), SheetText("chordpro.cho"));
    }

    // Through an open or a paste, a save, and a key typed: every character and every line ending as
    // it was, and a line spaced with no-break spaces is lyrics, never chords.
    void textKeptExactly_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("saved"); // moved up two semitones
        QTest::newRow("NoBreakSpaces") << QStringLiteral("Am\nE\u00a0C\u00a0A,\u00a0ла\u00a0ла\n")
                                       << QStringLiteral("Hm\nE\u00a0C\u00a0A,\u00a0ла\u00a0ла\n");
        QTest::newRow("Separators") << QStringLiteral("Am\nЛа\u2028ла\u2029ла\nDm")
                                    << QStringLiteral("Hm\nЛа\u2028ла\u2029ла\nEm");
        QTest::newRow("MixedEndings") << QStringLiteral("Am\r\nЛа\nDm\rла\r\n\r\nE\n")
                                      << QStringLiteral("Hm\r\nЛа\nEm\rла\r\n\r\nF#\n");
        QTest::newRow("CrLf") << QStringLiteral("Am\r\nЛа-ла\r\n") << QStringLiteral("Hm\r\nЛа-ла\r\n");
    }
    void textKeptExactly() {
        QFETCH(QString, given);
        QFETCH(QString, saved);
        Open(QStringLiteral("given.txt"), Utf8(given));
        Find<QSpinBox>("Shift")->setValue(2);
        QCOMPARE(Saved(QStringLiteral("opened.txt")), Utf8(saved));

        Paste(given);
        QCOMPARE(Saved(QStringLiteral("pasted.txt")), Utf8(saved));

        // A word typed on the second line, and taken away again: the rest stays as it was.
        auto* source = Find<QPlainTextEdit>("Source");
        source->setFocus();
        source->moveCursor(QTextCursor::Start);
        QTest::keyClick(source, Qt::Key_Down);
        QTest::keyClicks(source, QStringLiteral("oi "));
        QVERIFY(Result().contains(QStringLiteral("oi ")));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(source, Qt::Key_Backspace);
        }
        QCOMPARE(Saved(QStringLiteral("typed.txt")), Utf8(saved));
        // The line parted and joined again: its ending goes with its end, and comes back.
        QTest::keyClick(source, Qt::Key_Right);
        QTest::keyClick(source, Qt::Key_Return);
        QTest::keyClick(source, Qt::Key_Backspace);
        QCOMPARE(Saved(QStringLiteral("parted.txt")), Utf8(saved));
    }

    void refusesWhatIsNoSong_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("TooBig") << QByteArray(ladovik::song_file::MaxBytes + 1, 'A')
                                << "Файл «song.bin» больше 1 МиБ: это не текст песни. Он не открыт.";
        QTest::newRow("NotText") << QByteArray("Am\0\1\2", 5)
                                 << "Файл «song.bin» не текстовый. Он не открыт.";
        // Without a NUL, yet no text: every byte from 1 to 255.
        QByteArray binary;
        for (int i = 0; i < 20; ++i) {
            for (int byte = 1; byte < 256; ++byte) {
                binary += static_cast<char>(byte);
            }
        }
        const QString noText = QStringLiteral(
            "Файл «song.bin» не похож на текст: в нём много служебных или нечитаемых знаков. Он не открыт.");
        QTest::newRow("Binary") << binary << noText;
        QTest::newRow("BinaryInUtf8") << QString(400, QChar(0x85)).toUtf8() + "Am Dm\n" << noText;
    }
    void refusesWhatIsNoSong() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Paste(QStringLiteral("Am\n"));
        QFile file(Path("song.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ModalCatcher catcher;
        AnswerFileDialog("OpenDialog", Path("song.bin"));
        Click("OpenButton");
        QCOMPARE(catcher.Boxes().size(), std::size_t{1});
        QCOMPARE(catcher.Boxes()[0].text, message);
        QCOMPARE(Find<QPlainTextEdit>("Source")->toPlainText(), QStringLiteral("Am\n"));
    }

    void refusesAFifoWithoutWaiting() {
        // No writer ever comes: a blocking open or read would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(Path("song.fifo")).constData(), 0600) == 0);
        // Read returns either the song or a message, and the QString alternative is the message.
        // It is called directly, so no dialog takes part.
        const auto read = ladovik::song_file::Read(Path("song.fifo"));
        QVERIFY(std::holds_alternative<QString>(read));
        QCOMPARE(
            std::get<QString>(read),
            QStringLiteral("Файл «song.fifo» не обычный: это канал, устройство или папка. Он не открыт."));
    }

    void refusesAPasteTooBig_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin") << QString(ladovik::song_file::MaxBytes + 1, u'A');
        // Fewer UTF-16 units than the bound, but two bytes each in UTF-8.
        QTest::newRow("Cyrillic") << QString(ladovik::song_file::MaxBytes / 2 + 1, u'Я');
    }
    void refusesAPasteTooBig() {
        QFETCH(QString, text);
        Paste(QStringLiteral("Am\n"));
        QGuiApplication::clipboard()->setText(text);
        ModalCatcher catcher;
        // The same clipboard is tried by the button and then by the keyboard shortcut in the
        // editor. Each way must refuse with its own message box, hence two boxes.
        Click("PasteButton");
        auto* source = Find<QPlainTextEdit>("Source");
        source->setFocus();
        QTest::keySequence(source, QKeySequence::Paste);
        QCOMPARE(catcher.Boxes().size(), std::size_t{2});
        for (const ModalCatcher::Box& box : catcher.Boxes()) {
            QCOMPARE(box.text, QStringLiteral("Текст больше 1 МиБ: это не текст песни. Он не вставлен."));
        }
        QCOMPARE(source->toPlainText(), QStringLiteral("Am\n"));
    }

    void acceptsTextWithAFewStrayControls() {
        const QByteArray text = "Am\x07\n\x1b\x0cЛа-ла, ла-ла-ла, ла-ла-ла, ла-ла, ла-ла-ла\n";
        ModalCatcher catcher;
        Open(QStringLiteral("stray.txt"), text);
        QVERIFY2(catcher.Boxes().empty(), catcher.Boxes().empty() ? "" : qPrintable(catcher.Boxes()[0].text));
        QCOMPARE(Result(), QString::fromUtf8(text));
    }

    void pasteBoundedByTheSheet() {
        Paste(QStringLiteral("Am\n"));
        const QString half(ladovik::song_file::MaxBytes / 2 + 10, u'a');
        Paste(half);
        QTRY_COMPARE(Result(), half);
        ModalCatcher catcher;
        auto* source = Find<QPlainTextEdit>("Source");
        source->setFocus();
        source->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(half);
        QTest::keySequence(source, QKeySequence::Paste);
        QCOMPARE(catcher.Boxes().size(), std::size_t{1});
        QCOMPARE(catcher.Boxes()[0].text,
                 QStringLiteral("Текст больше 1 МиБ: это не текст песни. Он не вставлен."));
        QTest::qWait(500);
        QTRY_COMPARE(Result(), half);
        // In place of the whole sheet it fits.
        source->selectAll();
        const QString other(half.size(), u'b');
        QGuiApplication::clipboard()->setText(other);
        QTest::keySequence(source, QKeySequence::Paste);
        QCOMPARE(catcher.Boxes().size(), std::size_t{1});
        QTRY_COMPARE(Result(), other);
    }

    // With a sheet of a megabyte, what the user does is answered at once, the event loop never held
    // for more than 100 ms: a key typed in the sheet, the shift turned, while the result follows.
    void answersInputWithAHugeSheet_data() {
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("OneLine") << true;
        QTest::newRow("ManyLines") << false;
    }
    void answersInputWithAHugeSheet() {
        QFETCH(bool, oneLine);
        // The sanitizers slow Qt's own code several times over.
        const qint64 bound = qEnvironmentVariableIsSet("LADOVIK_SANITIZED") ? 1000 : 100;
        const QString sheet = HugeSheet(oneLine);
        Paste(sheet);
        QTRY_VERIFY_WITH_TIMEOUT(Result().size() == sheet.size(), 60'000);
        QTest::qWait(200); // what opening left to do

        qint64 longest = 0;
        QElapsedTimer sinceTick;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
        auto* source = Find<QPlainTextEdit>("Source");
        source->setFocus();
        source->moveCursor(QTextCursor::Start);
        auto* shift = Find<QSpinBox>("Shift");
        const std::function<void()> actions[] = {
            [&] { QTest::keyClick(source, Qt::Key_Space); },
            [&] { shift->setValue(3); },
        };
        for (const auto& act : actions) {
            const QString before = Result();
            sinceTick.start();
            tick.start();
            act();
            longest = std::max(longest, sinceTick.restart());
            QTRY_VERIFY_WITH_TIMEOUT(Result() != before, 60'000);
            QTest::qWait(200); // the result shown
            tick.stop();
            QVERIFY2(longest < bound, qPrintable(QStringLiteral("%1 ms").arg(longest)));
        }
        QVERIFY(Result().startsWith(QStringLiteral(" Cm")));
    }

    // What is copied or saved is the sheet as it is then, though its result is still on its way.
    void copyAndSaveWhileALongSheetIsTransposed() {
        const QString sheet = HugeSheet(false);
        Paste(sheet);
        // Under the sanitizers the first result of a 1 MiB sheet takes about five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>("CopyButton")->isEnabled(), 60'000);
        // Every pool thread busy for a while, so the copy comes before the transposition is taken up.
        QThreadPool* pool = QThreadPool::globalInstance();
        for (int thread = 0; thread < pool->maxThreadCount(); ++thread) {
            pool->start([] { QThread::msleep(300); });
        }
        Find<QSpinBox>("Shift")->setValue(2);
        Click("CopyButton");
        QCOMPARE(QGuiApplication::clipboard()->text().left(15), QStringLiteral("Hm    Em   F#7\n"));
        auto* source = Find<QPlainTextEdit>("Source");
        source->setFocus();
        source->moveCursor(QTextCursor::Start);
        QTest::keyClick(source, Qt::Key_Space);
        QVERIFY(Saved(QStringLiteral("long.txt")).startsWith(" Hm    Em   F#7\n"));
        QTest::qWait(500); // no older result comes after
        QVERIFY(Result().startsWith(QStringLiteral(" Hm    Em   F#7\n")));
    }

    void closeDuringASaveTakesEffectAfterIt() {
        Paste(QStringLiteral("Am\n"));
        bool stayedDuringTheSave = false;
        AnswerFileDialog("SaveDialog", Path("closed.txt"), {}, [&](QFileDialog*) {
            window_->close();
            stayedDuringTheSave = window_->isVisible();
        });
        Click("SaveButton");
        QVERIFY(stayedDuringTheSave);
        QFile saved(Path("closed.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("Am\n"));
        QVERIFY(!window_->isVisible());
    }

    // The save offers the song's own name, in its own folder, as its own kind, ".cho" for ChordPro.
    void saveOffersTheSongsNameAndFolder() {
        QDir(folder_.path()).mkdir(QStringLiteral("songs"));
        Open(QStringLiteral("songs/ballad.cho"), Sheet(QStringLiteral("chordpro.cho")));
        QString offered;
        QString folder;
        QString offeredAsText;
        AnswerFileDialog("SaveDialog", Path("unused.txt"), {}, [&](QFileDialog* dialog) {
            offered = ladovik::ui_test::Find<QLineEdit>(dialog, "fileNameEdit")->text();
            folder = dialog->directory().absolutePath();
            dialog->selectNameFilter(QStringLiteral("Текст (*.txt)"));
            emit dialog->filterSelected(dialog->selectedNameFilter());
            offeredAsText = ladovik::ui_test::Find<QLineEdit>(dialog, "fileNameEdit")->text();
            static_cast<QDialog*>(dialog)->reject();
        });
        Click("SaveButton");
        QCOMPARE(offered, QStringLiteral("ballad.cho"));
        QCOMPARE(folder, QDir(Path("songs")).absolutePath());
        QCOMPARE(offeredAsText, QStringLiteral("ballad.txt"));

        // A pasted song by its title.
        Paste(SheetText("chordpro.cho"));
        AnswerFileDialog("SaveDialog", Path("unused.txt"), {}, [&](QFileDialog* dialog) {
            offered = ladovik::ui_test::Find<QLineEdit>(dialog, "fileNameEdit")->text();
            static_cast<QDialog*>(dialog)->reject();
        });
        Click("SaveButton");
        QCOMPARE(offered, QStringLiteral("Ночная дорога.txt"));
    }

    void savesAPdf() {
        Paste(SheetText("russian.txt"));
        AnswerFileDialog("PdfDialog", Path("song.pdf"));
        Click("PdfButton");
        QFile pdf(Path("song.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Only the PDF signature is checked, not what the pages show.
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
    }

    void reachableByKeyboardAndScreenReader() {
        QSet<QChar> accessKeys;
        QSet<QChar> latinKeys;
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
            const QString text = button->text();
            const qsizetype amp = text.indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(text));
            QVERIFY2(!accessKeys.contains(text[amp + 1].toLower()), qPrintable(text));
            accessKeys.insert(text[amp + 1].toLower());
            const QChar latin = ladovik::menu_keys::LatinOnSameKey(text[amp + 1]);
            QVERIFY2(latin.isNull() || !latinKeys.contains(latin), qPrintable(text));
            latinKeys.insert(latin);
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(text));
        }
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            if (label->objectName() == "Info" || label->objectName() == "SoundHint") {
                continue;
            }
            QVERIFY2(label->buddy(), qPrintable(label->text()));
            const QString text = label->text();
            const QChar key = text[text.indexOf(u'&') + 1];
            QVERIFY(!accessKeys.contains(key.toLower()));
            accessKeys.insert(key.toLower());
            QVERIFY(!latinKeys.contains(ladovik::menu_keys::LatinOnSameKey(key)));
            latinKeys.insert(ladovik::menu_keys::LatinOnSameKey(key));
            QVERIFY(!label->buddy()->accessibleName().isEmpty());
        }
        // Each works in a Latin layout too, by the key it lies on: Alt+Y is Alt+Н, "В тональность".
        QTest::keyClick(window_, Qt::Key_Y, Qt::AltModifier);
        QTRY_VERIFY(Find<QRadioButton>("KeyMode")->isChecked());
        QTest::keyClick(window_, Qt::Key_N, Qt::AltModifier); // Т: "Текст песни"
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Source"));
        for (const char* name : {"Shift", "TargetKey", "Capo", "Source", "Result"}) {
            QVERIFY2(!Find<QWidget>(name)->accessibleName().isEmpty(), name);
        }
        // Tab goes through every control once, in reading order.
        const QStringList order = {"Source",     "OpenButton",  "PasteButton", "ShiftMode",  "Shift",
                                   "KeyMode",    "TargetKey",   "CapoMode",    "Capo",       "Notation",
                                   "Spelling",   "SongKey",     "Instrument",  "LeftHanded", "CapoButton",
                                   "Result",     "Chart",       "TempoBox",    "PlayButton", "CopyButton",
                                   "SaveButton", "PrintButton", "PdfButton",   "CloseButton"};
        QWidget* widget = Find<QWidget>("Source");
        for (qsizetype i = 1; i < order.size(); ++i) {
            widget = widget->nextInFocusChain();
            // A spin box's own line edit takes the focus for it.
            while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window_) ||
                   widget->objectName().startsWith(QStringLiteral("qt_"))) {
                widget = widget->nextInFocusChain();
            }
            QCOMPARE(widget->objectName(), order[i]);
        }
    }
};

// Makes the QApplication that the widgets need, then runs the private slots in the order they are
// declared, with init and cleanup around each.
QTEST_MAIN(SongWindowTest)
#include "song_window_test.moc"
