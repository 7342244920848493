// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The "Сервис" commands of the capo and the printout, the capo window as a
// user meets it, and the chord diagrams by their pixels.

#include "modal_catcher.h"
#include "window_test_support.h"

#include "application.h"
#include "capo_window.h"
#include "chord_diagram.h"
#include "form1.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

using ladovik::ChordMatch;

// Each column of the row needs an item, since item() returns null for a cell that was never given
// one.
QStringList TableRow(QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->item(row, column)->text();
    }
    return cells;
}

// The names come in the order findChildren meets the diagrams, and the tests compare that order
// with the chords. A diagram of an earlier fret still in the window's object tree would be listed
// too, so these comparisons also show that the old ones are gone.
QStringList DiagramChords(CapoWindow* window) {
    QStringList chords;
    for (const auto* diagram : window->findChildren<ladovik::chord_diagram::Widget*>()) {
        chords << diagram->accessibleName();
    }
    return chords;
}

// A diagram painted at twice its size, as at QT_SCALE_FACTOR=2.
QImage Painted(ChordMatch chord, QColor ink, QColor paper, QRectF* area) {
    // The size is fixed in image pixels, and the same rectangle goes back to the caller, whose
    // Layout must be built from it to point at the pixels painted here.
    QImage image(192, 264, QImage::Format_RGB32);
    // Magenta is neither the ink nor the paper of the tests, so a spot that Paint leaves untouched
    // matches neither colour.
    image.fill(Qt::magenta);
    *area = QRectF(0, 0, 192, 264);
    QPainter painter(&image);
    ladovik::chord_diagram::Paint(painter, *area, chord, ink, paper);
    return image;
}

// The point is rounded to the nearest pixel and must lie inside the image.
QColor At(const QImage& image, QPointF point) {
    return image.pixelColor(point.toPoint());
}

} // namespace

// Drives the capo window through the main form. A test enters chords with Run, opens the window by
// its command with OpenCapo, and then reads the table, labels and diagrams by object name. Each
// test function gets a new form from init, so a chosen fret or an open window does not carry over.
// The diagram tests at the end paint on their own and do not use the form.
class CapoWindowTest : public QObject {
    Q_OBJECT

private:
    // Created before the form and released after it, so the catcher is in place for the form's
    // whole life.
    std::unique_ptr<ModalCatcher> boxes_;
    std::unique_ptr<TForm1> form_;

    QAction* Action(const QString& name) { return ladovik::ui_test::Find<QAction>(form_.get(), name); }
    // Sets the text and calls prExecute directly, without typing or the button. A refused line
    // opens a message box, which boxes_ has to answer for the call to return.
    void Run(const QString& line) {
        form_->InputLine()->setText(line);
        form_->prExecute();
    }
    // Needs a successful Run first: the command is disabled until then, and triggering a disabled
    // action does nothing. A window that does not appear only gives a warning, and the test's own
    // checks decide.
    CapoWindow* OpenCapo() {
        Action("CapoCommand")->trigger();
        auto* window = ladovik::ui_test::Find<CapoWindow>(form_.get(), "CapoWindow");
        if (!QTest::qWaitForWindowExposed(window)) {
            qWarning("the capo window is not shown");
        }
        return window;
    }

private slots:
    void initTestCase() { ladovik::ui_test::HideOffscreenNotices(); }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }

    void init() {
        boxes_ = std::make_unique<ModalCatcher>();
        form_ = std::make_unique<TForm1>();
        form_->show();
        // If the form is never exposed, QVERIFY leaves init here and Qt Test does not run the test
        // function.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->prStart();
    }

    void cleanup() {
        form_.reset();
        boxes_.reset();
    }

    void serviceMenuHoldsTheCommandsInOrder() {
        QMenu* menu = form_->ServiceMenu();
        QVERIFY(menu->menuAction()->isVisible());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        }
        // "Исправить запись" and "Песня…" around the capo; the printout last, after a separator.
        texts.removeAll("&Исправить запись");
        // The access key's ampersand may stand inside the word, so it is removed from a copy
        // before the comparison; removeIf hands the text over as const.
        texts.removeIf([](const QString& text) { return QString(text).remove('&').startsWith("Песня"); });
        QCOMPARE(texts, (QStringList{"&Каподастр…", "—", "Пе&чать…", "&Сохранить PDF…"}));
        QCOMPARE(menu->actions().constFirst()->text(), "&Исправить запись");
        QCOMPARE(Action("PrintCommand")->shortcut(), QKeySequence(QKeySequence::Print));
        // The panels' own menu prints too, after its copy command.
        const QList<QAction*> rows = form_->RowsMenu()->actions();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0)->objectName(), "CopyRows");
        QVERIFY(rows.at(1)->isSeparator());
        // These are the same QAction objects as in the service menu, so enabling one there enables
        // it here as well.
        QCOMPARE(rows.at(2), Action("PrintCommand"));
        QCOMPARE(rows.at(3), Action("PdfCommand"));
    }

    // Follows the commands through four moments: before a run, after a refused one, after a good
    // one, and after another refusal. The last must not disable them, because the rows of the good
    // run are still shown.
    void commandsWaitForTheFirstSuccessfulRun() {
        const QStringList commands{"CapoCommand", "PrintCommand", "PdfCommand"};
        for (const QString& name : commands) {
            QVERIFY2(!Action(name)->isEnabled(), qPrintable(name));
        }
        Run("Am7");
        QCOMPARE(boxes_->Boxes().size(), std::size_t{1}); // the chord error
        for (const QString& name : commands) {
            QVERIFY2(!Action(name)->isEnabled(), qPrintable(name));
        }
        Run("Am/Dm/E");
        for (const QString& name : commands) {
            QVERIFY2(Action(name)->isEnabled(), qPrintable(name));
        }
        Run("Xm");
        for (const QString& name : commands) {
            QVERIFY2(Action(name)->isEnabled(), qPrintable(name));
        }
    }

    void tableShowsEveryFretAndMarksTheEasiest() {
        // The part from the dot on is not used, so the unreadable Cm7 does not refuse the line and
        // the label shows three chords.
        Run("Am/Dm/E.Cm7");
        CapoWindow* window = OpenCapo();
        QVERIFY(!window->isModal());
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "SoundingLabel")->text(), "Звучит: Am/Dm/E");
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        QCOMPARE(table->rowCount(), 12);
        QCOMPARE(TableRow(table, 0), (QStringList{"0", "0", "проще всего", "Am/Dm/E"}));
        // The cells are the fret, the number of barre chords, the mark and the shapes to play. At
        // fret 5 each shape lies five semitones below the sounding chord: Am gives Em, Dm gives Am
        // and E gives H, the one barre of the three.
        QCOMPARE(TableRow(table, 5), (QStringList{"5", "1", "", "Em/Am/H"}));
        QCOMPARE(TableRow(table, 11), (QStringList{"11", "3", "", "Bm/Dm#/F"}));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "KeyNote")->text(),
                 "Если можно петь в другой тональности: меньше всего баррэ (0) в строке A.");
        QVERIFY(ladovik::ui_test::Find<QLabel>(window, "CountRule")->text().contains("считается каждый раз"));
        QCOMPARE(window->ChosenFret(), 0);
        QCOMPARE(DiagramChords(window), (QStringList{"Am", "Dm", "E"}));
    }

    // Three frets share the lowest count. Fret 4 turns F#/H/C# into D/G/A, fret 9 into A/D/E and
    // fret 11 into G/C/D, which are also the rows A, D and G that the note names.
    void tiedFretsAreAllMarkedAndTheFirstIsChosen() {
        Run("F#/H/C#");
        CapoWindow* window = OpenCapo();
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        QStringList marked;
        for (int row = 0; row < 12; ++row) {
            if (!table->item(row, 2)->text().isEmpty()) {
                marked << table->item(row, 0)->text();
            }
        }
        QCOMPARE(marked, (QStringList{"4", "9", "11"}));
        QCOMPARE(window->ChosenFret(), 4);
        QCOMPARE(DiagramChords(window), (QStringList{"D", "G", "A"}));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "KeyNote")->text(),
                 "Если можно петь в другой тональности: меньше всего баррэ (0) в строках A, D и G.");
    }

    void keysChooseAFretAndItsDiagrams() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        // focusWidget() answers for the active window, so the focus checks below have to wait for
        // the activation.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), table);
        // The selection starts at fret 0, the easiest for these chords, so five steps down end at
        // fret 5.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(table, Qt::Key_Down);
        }
        QCOMPARE(window->ChosenFret(), 5);
        QCOMPARE(DiagramChords(window), (QStringList{"Em", "Am", "H"}));
        QVERIFY(ladovik::ui_test::Find<QLabel>(window, "DiagramsLabel")->text().endsWith("Лад 5: Em/Am/H"));
        // Tab goes from the table to the diagrams and the three buttons, in that order.
        const QStringList chain{"DiagramsArea", "CapoPrint", "CapoPdf", "CapoClose", "CapoTable"};
        for (const QString& next : chain) {
            // The key goes to whatever has the focus now, and the last step must come round to the
            // table. A QTableWidget by default keeps Tab for moving between its cells, so leaving
            // it is part of the check.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    // The window stays open across the runs and the table pointer is taken once, so a new run has
    // to refill the same table rather than replace it.
    void followsEachSuccessfulRun() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        Run("C/G");
        QCOMPARE(TableRow(table, 0), (QStringList{"0", "0", "проще всего", "C/G"}));
        QCOMPARE(DiagramChords(window), (QStringList{"C", "G"}));
        Run("C/Gx"); // refused: the table stays
        QCOMPARE(TableRow(table, 0), (QStringList{"0", "0", "проще всего", "C/G"}));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "SoundingLabel")->text(), "Звучит: C/G");
    }

    void escapeAndCloseHideTheSameWindow() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        // Equal pointers mean that Escape hid the window instead of destroying it, and the command
        // shows the same one again.
        QCOMPARE(OpenCapo(), window);
        QVERIFY(window->isVisible());
        QTest::mouseClick(ladovik::ui_test::Find<QPushButton>(window, "CapoClose"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(form_->isVisible());
        // Alt+З in a Latin layout: the key of З carries P.
        QCOMPARE(OpenCapo(), window);
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    void controlsHaveNamesAndAccessKeys() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        QCOMPARE(window->windowTitle(), "Каподастр");
        QCOMPARE(ladovik::ui_test::Find<QTableWidget>(window, "CapoTable")->accessibleName(),
                 "Лады с каподастром");
        // The access key in a label's text moves the focus to the label's buddy, so a missing
        // buddy would leave the key without effect.
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "CapoTableLabel")->buddy()->objectName(),
                 "CapoTable");
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "DiagramsLabel")->buddy()->objectName(),
                 "DiagramsArea");
        for (const auto& [name, text] :
             {std::pair{"CapoPrint", "Печать"}, std::pair{"CapoPdf", "Сохранить PDF"},
              std::pair{"CapoClose", "Закрыть"}}) {
            auto* button = ladovik::ui_test::Find<QPushButton>(window, name);
            QCOMPARE(button->accessibleName(), text);
            QVERIFY2(button->text().contains('&'), name);
            QVERIFY(!button->autoDefault());
        }
        // The access keys: Alt+Л to the table, Alt+З closes.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Moves the focus away from the table first; otherwise the check after the access key
        // could pass without the key doing anything.
        ladovik::ui_test::Find<QPushButton>(window, "CapoPdf")->setFocus();
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x41b), "л", Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), "CapoTable");
        const auto* diagram = ladovik::ui_test::Find<ladovik::chord_diagram::Widget>(window, "Diagram_Am");
        QCOMPARE(diagram->accessibleDescription(), "Лады от шестой струны к первой: x 0 2 2 1 0");
        QCOMPARE(
            ladovik::ui_test::Find<ladovik::chord_diagram::Widget>(window, "Diagram_Dm")->accessibleName(),
            "Dm");
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x417), "з", Qt::AltModifier);
        QTRY_VERIFY(!window->isVisible()); // a button pressed by its key clicks a moment later
    }

    void diagramShowsBarreDotsAndMarkers() {
        QRectF area;
        // The number is the chord's row counted from A as 1, so F is 9; it is not the pitch of a
        // Key, where 9 is A. Strings are counted from 0 at the sixth.
        const QImage f = Painted({9, false}, Qt::black, Qt::white, &area); // F: 1 3 3 2 1 1, barre on 1
        const ladovik::chord_diagram::Layout layout(area);
        // The barre runs across all six strings, between them too.
        for (const QPointF point : {layout.DotCenter(0, 1), layout.DotCenter(5, 1),
                                    (layout.DotCenter(2, 1) + layout.DotCenter(3, 1)) / 2}) {
            QCOMPARE(At(f, point), QColor(Qt::black));
        }
        QCOMPARE(At(f, layout.DotCenter(1, 3)), QColor(Qt::black)); // the A string at the third fret
        QCOMPARE(At(f, layout.DotCenter(3, 2)), QColor(Qt::black));
        // Between two strings where nothing is held.
        QCOMPARE(At(f, (layout.DotCenter(0, 2) + layout.DotCenter(1, 2)) / 2), QColor(Qt::white));
        // The second string is held at fret 1, not 2. The point is shifted by 0.7 of a radius to
        // miss the string's own line and still fall inside a dot, if one were drawn.
        QCOMPARE(At(f, layout.DotCenter(4, 2) + QPointF(layout.DotRadius() * 0.7, 0)), QColor(Qt::white));

        const QImage am = Painted({1, true}, Qt::black, Qt::white, &area); // Am: x 0 2 2 1 0
        QCOMPARE(At(am, layout.MarkerCenter(0)), QColor(Qt::black));       // the crossing of "x"
        QCOMPARE(At(am, layout.MarkerCenter(1)), QColor(Qt::white));       // the hollow of "o"
        QCOMPARE(At(am, layout.DotCenter(2, 2)), QColor(Qt::black));
        QCOMPARE(At(am, layout.DotCenter(4, 1)), QColor(Qt::black));
        QCOMPARE(At(am, (layout.DotCenter(1, 1) + layout.DotCenter(2, 1)) / 2), QColor(Qt::white));
        // The nut is thick at the window's top; no base fret number beside it.
        QCOMPARE(At(am, QPointF(layout.StringX(0) + 3, layout.FretLineY(0) - layout.LineWidth())),
                 QColor(Qt::black));
        QCOMPARE(am.copy(layout.BaseFretRect().toRect()).convertToFormat(QImage::Format_Mono).colorCount(),
                 2);
    }

    // The frets of this drawing start at 2, so DotCenter's fret 1 is the second fret of the neck.
    // The number beside it is checked by counting dark pixels, as its exact shape depends on the
    // font.
    void diagramOfAHighBarreShowsItsBaseFret() {
        QRectF area;
        const QImage hm = Painted({3, true}, Qt::black, Qt::white, &area); // Hm: x 2 4 4 3 2, base 2
        const ladovik::chord_diagram::Layout layout(area);
        const QImage number = hm.copy(layout.BaseFretRect().toRect());
        int ink = 0;
        for (int y = 0; y < number.height(); ++y) {
            for (int x = 0; x < number.width(); ++x) {
                ink += number.pixelColor(x, y).lightness() < 128 ? 1 : 0;
            }
        }
        QVERIFY(ink > 10);
        // No nut: just above the first fret line the paper shows.
        QCOMPARE(At(hm, QPointF(layout.StringX(0) + 3, layout.FretLineY(0) - layout.LineWidth() * 2.5)),
                 QColor(Qt::white));
        QCOMPARE(At(hm, layout.DotCenter(1, 1)), QColor(Qt::black)); // barre on fret 2, the window's first
        QCOMPARE(At(hm, layout.MarkerCenter(0)), QColor(Qt::black));
    }

    // Two opposite palettes, dark on light and light on dark, so colours fixed in the widget would
    // fail one of them.
    void diagramWidgetTakesThePalettesColours() {
        for (const auto& [text, base] : {std::pair{QColor(Qt::black), QColor(Qt::white)},
                                         std::pair{QColor(240, 240, 240), QColor(30, 30, 30)}}) {
            ladovik::chord_diagram::Widget widget({8, true}); // Em: 0 2 2 0 0 0
            QPalette palette = widget.palette();
            palette.setColor(QPalette::Text, text);
            palette.setColor(QPalette::Base, base);
            widget.setPalette(palette);
            // In the screen's pixels: twice the widget's under QT_SCALE_FACTOR=2.
            const QImage image = widget.grab().toImage();
            const double scale = image.devicePixelRatio();
            // The layout is computed in the widget's own units, and each point is multiplied by
            // the scale to find its pixel in the grabbed image.
            const ladovik::chord_diagram::Layout layout(QRectF(widget.rect()));
            QCOMPARE(At(image, layout.DotCenter(1, 2) * scale), text);
            QCOMPARE(At(image, (layout.DotCenter(0, 3) + layout.DotCenter(1, 3)) / 2 * scale), base);
            // The sixth string is open in Em, so its marker is a ring and the base colour shows in
            // the middle.
            QCOMPARE(At(image, layout.MarkerCenter(0) * scale), base);
            QCOMPARE(image.width(), qRound(widget.width() * scale));
        }
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    CapoWindowTest test;
    // The result is the number of failures, so zero ends the program as a success.
    return QTest::qExec(&test, argc, argv);
}

#include "capo_window_test.moc"
