// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The "Сервис" commands of the capo and the printout, the capo window as a
// user meets it, and the chord diagrams by their pixels.

#include "modal_catcher.h"
#include "window_test_support.h"

#include "application.h"
#include "capo_command.h"
#include "capo_window.h"
#include "chord_chart.h"
#include "chord_diagram.h"
#include "chord_player.h"
#include "form1.h"
#include "sound_messages.h"
#include "window_style.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

using ladovik::ChordMatch;

using ladovik::chord_diagram::Diagram;
using ladovik::music::InstrumentKind;

// As a screen reader reads the row: the chords without the breaks that let them wrap.
QStringList TableRow(QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->item(row, column)->data(Qt::AccessibleTextRole).toString();
    }
    return cells;
}

QStringList DiagramChords(CapoWindow* window) {
    QStringList chords;
    for (const auto* diagram : ladovik::ui_test::Find<ChordChart>(window, "DiagramsArea")->Diagrams()) {
        chords << diagram->Shown().name;
    }
    return chords;
}

Diagram Shape(const char* name, InstrumentKind instrument = InstrumentKind::Guitar, bool mirrored = false) {
    return ladovik::chord_diagram::Of(name, *ladovik::music::ReadChord(name),
                                      ladovik::music::InstrumentOf(instrument), mirrored);
}

// The table's viewport looks the same with Qt's own delegate in place of its own.
bool PaintsAsQtsDelegate(QTableWidget* table) {
    const QImage ours = table->viewport()->grab().toImage();
    QAbstractItemDelegate* kept = table->itemDelegate();
    QStyledItemDelegate qts;
    table->setItemDelegate(&qts);
    const QImage theirs = table->viewport()->grab().toImage();
    table->setItemDelegate(kept);
    return !ours.isNull() && ours == theirs;
}

// A diagram painted at twice its size, as at QT_SCALE_FACTOR=2.
QImage Painted(const Diagram& diagram, QColor ink, QColor paper, QRectF* area) {
    QImage image(168, 232, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    *area = QRectF(0, 0, 168, 232);
    QPainter painter(&image);
    ladovik::chord_diagram::Paint(painter, *area, diagram, ink, paper);
    return image;
}

QString Text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

bool Dark(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).lightness() < 128;
}

// The columns between `from` and `to` on row `y` that hold ink.
QList<int> InkColumns(const QImage& image, int y, int from, int to) {
    QList<int> columns;
    for (int x = from; x < to; ++x) {
        if (Dark(image, x, y)) {
            columns << x;
        }
    }
    return columns;
}

// The point is rounded to the nearest pixel and must lie inside the image.
QColor At(const QImage& image, QPointF point) {
    return image.pixelColor(point.toPoint());
}

} // namespace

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
        // Frets 9 and 11 need no barre either, but sit high: no mark, as they are no easier.
        QCOMPARE(marked, (QStringList{"4"}));
        QCOMPARE(window->ChosenFret(), 4);
        QCOMPARE(DiagramChords(window), (QStringList{"D", "G", "A"}));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "KeyNote")->text(),
                 "Если можно петь в другой тональности: меньше всего баррэ (0) в строках A, D и G.");
    }

    void keysChooseAFretAndItsDiagrams() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), table);
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(table, Qt::Key_Down);
        }
        QCOMPARE(window->ChosenFret(), 5);
        QCOMPARE(DiagramChords(window), (QStringList{"Em", "Am", "H"}));
        QVERIFY(ladovik::ui_test::Find<QLabel>(window, "DiagramsLabel")->text().endsWith("Лад 5: Em/Am/H"));
        // Tab goes from the table to the diagrams, «Сыграть» and the three buttons, in that order.
        const int width = window->width();
        QTest::keyClick(table, Qt::Key_End);
        QCOMPARE(window->ChosenFret(), 11);
        QCOMPARE(window->width(), width); // a longer heading wraps instead
        QVERIFY(ladovik::ui_test::Find<QLabel>(window, "DiagramsLabel")->text().endsWith("Лад 11: Bm/Dm#/F"));
        QTest::keyClick(table, Qt::Key_Home);
        QCOMPARE(window->ChosenFret(), 0);
        table->setCurrentCell(5, 0);
        const QStringList chain{"DiagramsArea", "CapoPlay",   "CapoPrint",  "CapoPdf",
                                "CapoClose",    "Instrument", "LeftHanded", "CapoTable"};
        for (const QString& next : chain) {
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
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "CapoTableLabel")->buddy()->objectName(),
                 "CapoTable");
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "DiagramsLabel")->buddy()->objectName(),
                 "DiagramsArea");
        for (const auto& [name, text] :
             {std::pair{"CapoPlay", "Сыграть"}, std::pair{"CapoPrint", "Печать"},
              std::pair{"CapoPdf", "Сохранить PDF"}, std::pair{"CapoClose", "Закрыть"}}) {
            auto* button = ladovik::ui_test::Find<QPushButton>(window, name);
            QCOMPARE(button->accessibleName(), text);
            QVERIFY2(button->text().contains('&'), name);
            QVERIFY(!button->autoDefault());
        }
        // The access keys: Alt+Л to the table, Alt+З closes.
        QVERIFY(QTest::qWaitForWindowActive(window));
        ladovik::ui_test::Find<QPushButton>(window, "CapoPdf")->setFocus();
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x41b), "л", Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), "CapoTable");
        // Alt+И to the instrument, and Alt+Д in a Latin layout (the key of Д carries L) ticks the left hand.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x418), "и", Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Instrument");
        QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(ladovik::ui_test::Find<QCheckBox>(window, "LeftHanded")->isChecked());
        const auto* diagram = ladovik::ui_test::Find<ladovik::chord_diagram::Widget>(window, "Diagram_Am");
        QCOMPARE(diagram->accessibleName(),
                 "Am: шестая струна не звучит, пятая открытая, четвёртая — второй лад, "
                 "третья — второй лад, вторая — первый лад, первая открытая");
        QCOMPARE(diagram->accessibleDescription(), "x02210");
        // The drop-down list by its label; what is chosen, as its value.
        QAccessibleInterface* instrument =
            QAccessible::queryAccessibleInterface(ladovik::ui_test::Find<QComboBox>(window, "Instrument"));
        QCOMPARE(instrument->role(), QAccessible::ComboBox);
        QCOMPARE(instrument->text(QAccessible::Name), "Инструмент");
        QCOMPARE(instrument->text(QAccessible::Value), "Гитара");
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x417), "з", Qt::AltModifier);
        QTRY_VERIFY(!window->isVisible()); // a button pressed by its key clicks a moment later
    }

    void diagramShowsBarreDotsAndMarkers() {
        QRectF area;
        const QImage f = Painted(Shape("F"), Qt::black, Qt::white, &area); // 1 3 3 2 1 1, barre on 1
        const ladovik::chord_diagram::Layout layout(area, 6, false);
        // The barre runs across all six strings, between them too.
        for (const QPointF point : {layout.DotCenter(0, 1), layout.DotCenter(5, 1),
                                    (layout.DotCenter(2, 1) + layout.DotCenter(3, 1)) / 2}) {
            QCOMPARE(At(f, point), QColor(Qt::black));
        }
        QCOMPARE(At(f, layout.DotCenter(1, 3)), QColor(Qt::black)); // the A string at the third fret
        QCOMPARE(At(f, layout.DotCenter(3, 2)), QColor(Qt::black));
        QCOMPARE(At(f, (layout.DotCenter(0, 2) + layout.DotCenter(1, 2)) / 2), QColor(Qt::white));

        const QImage am = Painted(Shape("Am"), Qt::black, Qt::white, &area); // x 0 2 2 1 0
        QCOMPARE(At(am, layout.MarkerCenter(0)), QColor(Qt::black));         // the crossing of "x"
        QCOMPARE(At(am, layout.MarkerCenter(1)), QColor(Qt::white));         // the hollow of "o"
        QCOMPARE(At(am, layout.DotCenter(2, 2)), QColor(Qt::black));
        QCOMPARE(At(am, layout.DotCenter(4, 1)), QColor(Qt::black));
        // The nut is thick at the window's top, and the "o" and "x" stand clear of it.
        QCOMPARE(At(am, QPointF(layout.StringX(0) + 3, layout.FretLineY(0) - layout.LineWidth() * 2)),
                 QColor(Qt::black));
        const int belowMarkers = qFloor(layout.NutTop()) - 1;
        QVERIFY(InkColumns(am, belowMarkers, 0, am.width()).isEmpty());
        // The name is centred over the strings, not over the whole area.
        const int nameRow = qRound(layout.NameRect().center().y());
        const QList<int> name = InkColumns(am, nameRow, 0, am.width());
        QVERIFY(!name.isEmpty());
        QVERIFY2(qAbs((name.first() + name.last()) / 2.0 - layout.Grid().center().x()) <= 2.5,
                 qPrintable(QString::number(name.first()) + " " + QString::number(name.last())));
    }

    void baseFretNumberStandsClearOfTheBarre() {
        QRectF area;
        const QImage fis = Painted(Shape("F#"), Qt::black, Qt::white, &area); // 2 4 4 3 2 2, base 2
        const ladovik::chord_diagram::Layout layout(area, 6, false);
        const int row = qRound(layout.DotCenter(0, 1).y());
        const QList<int> ink = InkColumns(fis, row, 0, qRound(layout.StringX(1)));
        // The number's ink, then paper, then the barre's.
        int gap = 0;
        for (int i = 1; i < ink.size(); ++i) {
            gap = std::max(gap, ink[i] - ink[i - 1] - 1);
        }
        QVERIFY2(gap >= 2, qPrintable(QString::number(gap)));
        QVERIFY(ink.first() < layout.BaseFretRect().right());
        // No nut: just above the first fret line the paper shows.
        QCOMPARE(At(fis, QPointF(layout.StringX(0) + 3, layout.FretLineY(0) - layout.LineWidth() * 2.5)),
                 QColor(Qt::white));
    }

    void leftHandedDiagramIsTheMirrorImage() {
        QRectF area;
        for (const char* chord : {"Am", "F#", "C7"}) {
            const QImage right = Painted(Shape(chord), Qt::black, Qt::white, &area);
            const QImage left =
                Painted(Shape(chord, InstrumentKind::Guitar, true), Qt::black, Qt::white, &area);
            const ladovik::chord_diagram::Layout layout(area, 6, false);
            // Below the name and beside the number, every pixel of the grid and the markers is mirrored.
            const QRect grid =
                layout.Grid().adjusted(-layout.DotRadius() - 2, -layout.DotRadius() * 2.5, 0, 1).toRect();
            int differing = 0;
            for (int y = grid.top(); y <= grid.bottom(); ++y) {
                for (int x = grid.left(); x < right.width(); ++x) {
                    differing += Dark(right, x, y) != Dark(left, right.width() - 1 - x, y) ? 1 : 0;
                }
            }
            QVERIFY2(differing <= 4, chord);
        }
    }

    void diagramsOfOtherInstrumentsHaveTheirStrings() {
        for (const auto& [kind, strings, text] :
             {std::tuple{InstrumentKind::Ukulele, 4,
                         "C: четвёртая струна открытая, третья открытая, вторая "
                         "открытая, первая — третий лад"},
              std::tuple{InstrumentKind::SevenString, 7, "G: седьмая струна открытая"}}) {
            const Diagram diagram = Shape(kind == InstrumentKind::Ukulele ? "C" : "G", kind);
            QCOMPARE(static_cast<int>(diagram.shape->frets.size()), strings);
            QVERIFY2(ladovik::chord_diagram::Description(diagram).startsWith(text),
                     qPrintable(ladovik::chord_diagram::Description(diagram)));
            QRectF area;
            const QImage image = Painted(diagram, Qt::black, Qt::white, &area);
            const ladovik::chord_diagram::Layout layout(area, strings, false);
            for (int string = 0; string < strings; ++string) {
                const QPointF onString(layout.StringX(string),
                                       layout.DotCenter(string, 4).y() + layout.DotRadius() * 1.2);
                QVERIFY(Dark(image, qFloor(onString.x()), qFloor(onString.y())));
            }
        }
        QCOMPARE(ladovik::chord_diagram::Description(Shape("F")).left(24), "F: баррэ на первом ладу,");
    }

    void diagramWidgetTakesThePalettesColours() {
        for (const auto& [text, base] : {std::pair{QColor(Qt::black), QColor(Qt::white)},
                                         std::pair{QColor(240, 240, 240), QColor(30, 30, 30)}}) {
            ladovik::chord_diagram::Widget widget(Shape("Em")); // 0 2 2 0 0 0
            QPalette palette = widget.palette();
            palette.setColor(QPalette::Text, text);
            palette.setColor(QPalette::Base, base);
            widget.setPalette(palette);
            // In the screen's pixels: twice the widget's under QT_SCALE_FACTOR=2.
            const QImage image = widget.grab().toImage();
            const double scale = image.devicePixelRatio();
            const ladovik::chord_diagram::Layout layout(QRectF(widget.rect()), 6, false);
            QCOMPARE(At(image, layout.DotCenter(1, 2) * scale), text);
            QCOMPARE(At(image, (layout.DotCenter(0, 3) + layout.DotCenter(1, 3)) / 2 * scale), base);
            QCOMPARE(At(image, layout.MarkerCenter(0) * scale), base);
            QCOMPARE(image.width(), qRound(widget.width() * scale));
        }
    }

    void chartShowsItsFocusAndMovesTheMark() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* chart = ladovik::ui_test::Find<ChordChart>(window, "DiagramsArea");
        const QImage unfocused = chart->grab().toImage();
        chart->setFocus();
        QVERIFY(chart->hasFocus());
        const QImage focused = chart->grab().toImage();
        QVERIFY(unfocused != focused);
        QCOMPARE(unfocused.copy(8, 8, 40, 40), focused.copy(8, 8, 40, 40)); // only the frame differs
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(chart->Marked(), 2);
        QVERIFY(chart->Diagrams().at(2)->Marked());
        QTest::keyClick(chart, Qt::Key_Home);
        QCOMPARE(chart->Marked(), 0);
    }

    // What the diagrams ask the player to strum: the shape as drawn, sounding with the capo
    // on the chosen fret, so that Em/Am/H on fret 5 sounds the Am/Dm/E that was asked for.
    void diagramsStrumTheirShapesWithTheCapo() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QList<ladovik::sound::Shape> strums;
        const auto watch = connect(ChordPlayer::Shared(), &ChordPlayer::StrumAsked, this,
                                   [&strums](const ladovik::sound::Shape& shape) { strums << shape; });
        const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
        auto* chart = ladovik::ui_test::Find<ChordChart>(window, "DiagramsArea");
        auto* play = ladovik::ui_test::Find<QPushButton>(window, "CapoPlay");
        const ladovik::sound::Shape am{45, 52, 57, 60, 64};        // x02210
        const ladovik::sound::Shape amUp5{50, 57, 62, 65, 69};     // the same held on fret 5: Dm
        const ladovik::sound::Shape emUp5{45, 52, 57, 60, 64, 69}; // 022000 on fret 5: Am
        const ladovik::sound::Shape hUp5{52, 59, 64, 68, 71};      // x24442 on fret 5: E

        // Fret 0: a click strums Am as it is, and marks it.
        QTest::mouseClick(chart->Diagrams().at(0), Qt::LeftButton);
        QCOMPARE(strums, (QList<ladovik::sound::Shape>{am}));
        QCOMPARE(chart->Marked(), 0);
        QCOMPARE(QApplication::focusWidget(), chart);

        // Fret 5: each way of asking.
        strums.clear();
        ladovik::ui_test::Find<QTableWidget>(window, "CapoTable")->setCurrentCell(5, 0);
        QCOMPARE(chart->Capo(), 5);
        QCOMPARE(DiagramChords(window), (QStringList{"Em", "Am", "H"}));
        QTest::mouseClick(chart->Diagrams().at(1), Qt::LeftButton);
        QTest::keyClick(chart, Qt::Key_Return);
        QTest::keyClick(chart, Qt::Key_Right);
        QTest::keyClick(chart, Qt::Key_Space);
        QTest::keyClick(chart, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(strums, (QList<ladovik::sound::Shape>{amUp5, amUp5, hUp5, hUp5}));
        // «Сыграть» plays the marked diagram, the first when none is; Alt+Г in a Latin layout too (U).
        strums.clear();
        QTest::mouseClick(play, Qt::LeftButton);
        chart->Mark(-1);
        QTest::keyClick(window, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(strums, (QList<ladovik::sound::Shape>{hUp5, emUp5}));
        // The diagrams stay out of the tab order: the chart has the keys.
        for (const auto* diagram : chart->Diagrams()) {
            QCOMPARE(diagram->focusPolicy(), Qt::NoFocus);
        }
        // Without a device the player says so once it has tried: waited for here, so that
        // its answer to the first strum never reaches the next test's window.
        QTRY_VERIFY(ladovik::ui_test::Find<QLabel>(window, "CapoSoundHint")->isVisible());
    }

    // No device here (the test's driver does not exist): the player's hint on a line of its own,
    // and none before sound is asked for.
    void withoutSoundTheWindowShowsTheHint() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        auto* hint = ladovik::ui_test::Find<QLabel>(window, "CapoSoundHint");
        auto* play = ladovik::ui_test::Find<QPushButton>(window, "CapoPlay");
        QVERIFY(!hint->isVisible());
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_VERIFY(hint->isVisible());
        QVERIFY2(hint->text() == ladovik::sound::messages::NoDeviceHint ||
                     hint->text() == ladovik::sound::messages::NoSoundFontHint,
                 qPrintable(hint->text()));
        QVERIFY(hint->mapTo(window, QPoint()).y() >= play->mapTo(window, QPoint(0, play->height())).y());
        // Everything still in view, or the window scrolls to it.
        auto* scroll = ladovik::ui_test::Find<QScrollArea>(window, "CapoScroll");
        QVERIFY(window->height() >= window->WholeSize().height() ||
                scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    }

    void instrumentAndLeftHandChangeTheDiagrams() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        auto* instrument = ladovik::ui_test::Find<QComboBox>(window, "Instrument");
        instrument->setCurrentIndex(3); // the ukulele
        auto* chart = ladovik::ui_test::Find<ChordChart>(window, "DiagramsArea");
        QCOMPARE(chart->Instrument().kind, InstrumentKind::Ukulele);
        QCOMPARE(chart->Diagrams().at(0)->Shown().shape->frets.size(), std::size_t{4});
        ladovik::ui_test::Find<QCheckBox>(window, "LeftHanded")->setChecked(true);
        QVERIFY(chart->Diagrams().at(0)->Shown().mirrored);
        QCOMPARE(DiagramChords(window), (QStringList{"Am", "Dm", "E"}));
    }

    // A song's chords: sevenths and slashes, and a high fret named apart.
    void opensForAnyChordsAndPrefersLowFrets() {
        QWidget song;
        song.show();
        std::vector<ladovik::music::ChordSymbol> chords;
        for (const char* name : {"F#", "H", "D#m", "C#7", "F#"}) {
            chords.push_back(*ladovik::music::ReadChord(name));
        }
        CapoWindow* window = ladovik::OpenCapoWindow(&song, chords, {});
        QCOMPARE(window->parentWidget(), &song);
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        QCOMPARE(ladovik::ui_test::Find<QLabel>(window, "SoundingLabel")->text(), "Звучит: F# H D#m C#7 F#");
        QCOMPARE(TableRow(table, 2), (QStringList{"2", "1", "проще всего", "E A C#m H7 E"}));
        QCOMPARE(TableRow(table, 4), (QStringList{"4", "1", "проще всего", "D G Hm A7 D"}));
        QCOMPARE(TableRow(table, 11), (QStringList{"11", "0", "меньше баррэ, но высоко", "G C Em D7 G"}));
        QCOMPARE(window->ChosenFret(), 2);
        QCOMPARE(ladovik::OpenCapoWindow(&song, chords, {}), window);
    }

    // At a large font a long song's chords wrap in their cells, each row as tall as
    // its text, and no column reaches past the table.
    void tableReadsWholeAtALargeFont() {
        const QFont font = QApplication::font();
        QFont large = font;
        large.setPixelSize(20);
        QApplication::setFont(large);
        const auto restore = qScopeGuard([font] { QApplication::setFont(font); });
        QWidget song;
        song.show();
        std::vector<ladovik::music::ChordSymbol> chords;
        for (const char* name :
             {"Am", "Dm7", "G7", "Cmaj7", "Fmaj7", "Hm7b5", "E7", "Am/G", "F#m7b5", "Esus4"}) {
            chords.push_back(*ladovik::music::ReadChord(name));
        }
        CapoWindow* window = ladovik::OpenCapoWindow(&song, chords, {});
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
        QVERIFY(table->verticalHeader()->length() <= table->viewport()->height());
        for (int row = 0; row < table->rowCount(); ++row) {
            // As tall as Qt's own delegate needs for the row's cells at their widths, and no taller.
            const int needed = static_cast<QAbstractItemView*>(table)->sizeHintForRow(row);
            QVERIFY2(table->rowHeight(row) >= needed && table->rowHeight(row) <= needed + 4,
                     qPrintable(QString("%1: %2 < %3").arg(row).arg(table->rowHeight(row)).arg(needed)));
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                const QRect cell = table->visualItemRect(item);
                QVERIFY2(QFontMetrics(item->font()).horizontalAdvance(item->text().split(' ').first()) <=
                             cell.width(),
                         qPrintable(item->text()));
            }
        }
        QVERIFY(PaintsAsQtsDelegate(table));
    }

    // The table lays its cells out once for measuring and painting; they look as Qt's
    // own delegate paints them: wrapped, bold, on the chosen row and off it, with focus and without.
    void cellsPaintAsQtsOwnDelegateDoes() {
        Run("Am/Dm/C/Gm#/D#");
        CapoWindow* window = OpenCapo();
        auto* table = ladovik::ui_test::Find<QTableWidget>(window, "CapoTable");
        table->setCurrentCell(5, 0);
        QVERIFY(table->hasFocus());
        QVERIFY(table->rowHeight(0) > QFontMetrics(table->item(0, 2)->font()).height() * 2);
        QVERIFY(PaintsAsQtsDelegate(table));
        table->clearFocus();
        QVERIFY(PaintsAsQtsDelegate(table));
    }

    // Beside the main window, within the screen, and never its transient.
    void opensBesideTheMainWindow() {
        Run("Am/Dm/E");
        CapoWindow* window = OpenCapo();
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(available.contains(window->frameGeometry()), qPrintable(Text(window->frameGeometry())));
        QVERIFY(window->windowHandle()->transientParent() == nullptr);
        QCOMPARE(window->windowType(), Qt::Window);
        // "Закрыть" is in view, whatever the screen's size and scale.
        auto* close = ladovik::ui_test::Find<QPushButton>(window, "CapoClose");
        QVERIFY(window->rect().contains(QRect(close->mapTo(window, QPoint()), close->size())));
        if (available.width() >= 1280) {
            QVERIFY2(!window->frameGeometry().intersects(form_->frameGeometry()),
                     qPrintable(Text(window->frameGeometry())));
            // With room it opens whole, sized by what it was filled with: nothing scrolls.
            QCOMPARE(window->size(), window->WholeSize());
            auto* scroll = ladovik::ui_test::Find<QScrollArea>(window, "CapoScroll");
            QCOMPARE(scroll->verticalScrollBar()->isVisible(), false);
            auto* notes = ladovik::ui_test::Find<QLabel>(window, "KeyNote");
            QVERIFY(scroll->viewport()->rect().contains(
                QRect(notes->mapTo(scroll->viewport(), QPoint()), notes->size())));
        }
    }

    void besidePositionTakesTheSideWithRoom_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        const QRect centred(320, 280, 640, 460);
        QTest::newRow("RightWhenItFits") << centred << QSize(300, 700) << QPoint(960, 280);
        QTest::newRow("LeftWhenOnlyItFits")
            << QRect(600, 100, 640, 460) << QSize(300, 500) << QPoint(300, 100);
        QTest::newRow("RaisedToStayOnScreen") << centred << QSize(300, 900) << QPoint(960, 124);
        QTest::newRow("RoomierSideWhenNeitherFits")
            << QRect(200, 0, 640, 460) << QSize(500, 400) << QPoint(780, 0);
        QTest::newRow("NeverOffTheScreen") << centred << QSize(1400, 1100) << QPoint(0, 0);
    }

    void besidePositionTakesTheSideWithRoom() {
        QFETCH(QRect, main);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(ladovik::window_style::BesidePosition(main, window, QRect(0, 0, 1280, 1024)), topLeft);
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    CapoWindowTest test;
    // The result is the number of failures, so zero ends the program as a success.
    return QTest::qExec(&test, argc, argv);
}

#include "capo_window_test.moc"
