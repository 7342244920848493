// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The main window as a user meets it: clicks, typing, the menu, the boxes and
// the file, on the offscreen platform.

#include "modal_catcher.h"
#include "window_test_support.h"

#include "application.h"
#include "form1.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// Drives TForm1 with mouse, key and context-menu events and checks its rows, input line, hint
// line, message boxes, clipboard and saved file. init() gives each test a new window in a new
// temporary folder, which is made the current one because the save writes "Resul.txt" there, and a
// ModalCatcher records the boxes. The window opens waiting, with its input disabled, so a test
// usually calls StartWork() first, then Run() or Type(), and then compares. The constants here
// hold the texts and bytes that several tests expect.
const QStringList RowNames = {"qwe",   "B", "H", "qwe2",  "Cdiez", "D",
                              "Ddiez", "E", "F", "Fdiez", "qwe3",  "Gdiez"};

// The rows of Am/Dm/E, row 1 (A) first.
const QStringList AmDmERows = {"Am/Dm/E",   "Bm/Dm#/F", "Hm/Em/F#", "Cm/Fm/G",   "Cm#/Fm#/G#", "Dm/Gm/A",
                               "Dm#/Gm#/B", "Em/Am/H",  "Fm/Bm/C",  "Fm#/Hm/C#", "Gm/Cm/D",    "Gm#/Cm#/D#"};

// What the clipboard gets for Am/Dm/E: ladovik-cli's output.
const QString AmDmECopied =
    "A: Am/Dm/E\nB: Bm/Dm#/F\nH: Hm/Em/F#\nC: Cm/Fm/G\nC#: Cm#/Fm#/G#\nD: Dm/Gm/A\n"
    "D#: Dm#/Gm#/B\nE: Em/Am/H\nF: Fm/Bm/C\nF#: Fm#/Hm/C#\nG: Gm/Cm/D\nG#: Gm#/Cm#/D#\n";

// Rows 5 to 8 show these four lines while the window waits; the leading spaces are part of the
// text compared.
const QStringList Instructions = {
    QString(14, ' ') + "Введите список аккордов через слэш в поле ввода и нажмите кнопку \"Выполнить\".",
    QString(16, ' ') + "Вводить аккорды нужно латинскими символами например: Am/Dm/C/Gm#/D#...",
    QString(15, ' ') + "Программой обрабатываются только простые мажорные и минорные аккорды.",
    QString(15, ' ') + "Для того чтобы приступить к работе, щелкните мышкой в любом месте панели.",
};

// "Результат преобразования аккордов." in Windows-1251.
const QByteArray Header =
    QByteArray::fromHex("d0e5e7f3ebfcf2e0f220eff0e5eee1f0e0e7eee2e0ede8ff20e0eaeaeef0e4eee22e");

// Builds the expected file byte for byte: the header, a line holding one space, then the rows,
// each line ended by CR LF. The rows are plain ASCII, so toLatin1() loses nothing; the Cyrillic is
// in the header, already encoded.
QByteArray ResultFile(const QStringList& rows) {
    QByteArray bytes = Header + "\r\n \r\n";
    for (const QString& row : rows) {
        bytes += row.toLatin1() + "\r\n";
    }
    return bytes;
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    // A missing file yields a text no result file equals, so a comparison fails with a readable
    // message.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Types the way a keyboard does, one key event per character; unlike
// QTest::keyClicks this takes Cyrillic and characters beyond the BMP.
void Type(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the BMP takes two QChars and is sent as one event of length 2. The
        // bounds check lets a high surrogate at the very end go out alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // The character travels as the event's text and the key code is Key_unknown, so typing
        // this way does not trigger key shortcuts. Tests of shortcuts use QTest::keyClick.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        // Steps over the second half of a pair; for a single QChar it adds nothing.
        i += length - 1;
    }
}

} // namespace

// The slots under "private slots" are the tests; the private functions above them are helpers.
// QVERIFY and QCOMPARE return from the function they stand in, so a failure inside a helper marks
// the test as failed but leaves the helper alone, and the test's next lines still run.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // QTemporaryDir deletes its folder when destroyed, so cleanup() resets this last, after the
    // process has left the folder.
    std::unique_ptr<QTemporaryDir> folder_;
    QString startFolder_;
    // Made before the window and released after it, so a box shown at any point of the window's
    // life is recorded.
    std::unique_ptr<ModalCatcher> boxes_;
    std::unique_ptr<TForm1> form_;

    template <typename T> T* Find(const QString& name) {
        return ladovik::ui_test::Find<T>(form_.get(), name);
    }
    QWidget* Widget(const QString& name) { return Find<QWidget>(name); }
    QLineEdit* Edit1() { return Find<QLineEdit>("Edit1"); }
    // Rows count from 1 while RowNames counts from 0: Row(1) is "qwe", the row of A, and Row(12)
    // is "Gdiez", the row of G#.
    QLabel* Row(int row) { return Find<QLabel>(RowNames[row - 1]); }
    QLabel* Hint() { return Find<QLabel>("HintLine"); }
    QStringList Rows() {
        QStringList rows;
        for (int row = 1; row <= 12; ++row) {
            rows << Row(row)->text();
        }
        return rows;
    }
    bool Enabled(const QString& name) {
        // Commands and widgets share one set of names here. An action is looked for first, so "N2"
        // answers for the menu command and "Button1" falls through to the widget.
        if (auto* action = form_->findChild<QAction*>(name)) {
            return action->isEnabled();
        }
        return Widget(name)->isEnabled();
    }

    void Click(QWidget* widget, QPoint at = {}) {
        // QPoint::isNull() is true for (0, 0), so a click asked for at that corner lands in the
        // centre, just as with no point given.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    // The last row ends at 288 + 15 = 303 and Panel2 covers the first 49 pixels across, so (300,
    // 310) hits Panel1 itself.
    void ClickFreePanel() { Click(Widget("Panel1"), {300, 310}); }

    // Opens "&Меню" with the mouse and clicks the command, as a user does.
    void Choose(const QString& command) {
        // A disabled command would leave the menu open with nothing chosen, so this is checked
        // before the menu is touched.
        QVERIFY(Find<QAction>(command)->isEnabled());
        ladovik::ui_test::ChooseCommand(form_.get(), command);
    }

    void Run(const QString& line) {
        Edit1()->clear();
        Type(Edit1(), line);
        // Catches a line the input did not take whole, such as one over 48 characters, before the
        // button is pressed.
        QCOMPARE(Edit1()->text(), line);
        Click(Widget("Button1"));
    }

    void StartWork() {
        // The window accepts no input until a panel is pressed, so the tests that type begin here.
        ClickFreePanel();
        QVERIFY(Enabled("Edit1"));
    }

    void ExpectOneBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
        // The catcher is not emptied during a test, so this counts the boxes since init(). It fits
        // a test in which a single box has appeared so far.
        QCOMPARE(boxes_->Boxes().size(), std::size_t{1});
        const ModalCatcher::Box& box = boxes_->Boxes().front();
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.caption, caption);
        QCOMPARE(box.text, text);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.modal);
    }
    // Right-clicks `widget` (the event the window system sends for it); the
    // rows' menu must open, with "Копировать результат" first. Chooses it when
    // enabled, else closes the menu, and tells which it was.
    bool CopyFromMenu(QWidget* widget) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {2, 2}, widget->mapToGlobal(QPoint(2, 2)));
        // sendEvent() returns once the event is handled, and the menu is still open then: the
        // steps below wait for it and click it from outside.
        QApplication::sendEvent(widget, &click);
        auto* menu = Find<QMenu>("RowsMenu");
        if (!QTest::qWaitForWindowExposed(menu)) {
            qWarning("no menu");
            // False also stands for a menu that did not come or has another first command. The
            // warning tells these cases apart from a disabled command.
            return false;
        }
        QAction* first = menu->actions().constFirst();
        if (first->text() != "Копировать результат") {
            qWarning("first command: %s", qPrintable(first->text()));
            return false;
        }
        // Taken before the click or the close, so the answer describes the command as the user
        // found it.
        const bool enabled = first->isEnabled();
        if (enabled) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(first).center());
        } else {
            menu->close();
        }
        return enabled;
    }

    void PressCopy(QWidget* focus) {
        form_->activateWindow();
        // In an inactive window setFocus() does not give the widget the keyboard focus, so the
        // window is made active first.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    }

    void ExpectChordError() {
        ExpectOneBox(QMessageBox::Information, "Information", "Допущена ошибка в аккордах.");
    }

private slots:
    // Runs once before the first test, and cleanupTestCase() once after the last, whereas init()
    // and cleanup() surround each test and each of its data rows.
    void initTestCase() { ladovik::ui_test::HideOffscreenNotices(); }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }

    void init() {
        startFolder_ = QDir::currentPath();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        // The folder must be current before a test saves, since the tests look for "Resul.txt" by
        // its bare name.
        QVERIFY(QDir::setCurrent(folder_->path()));
        boxes_ = std::make_unique<ModalCatcher>();
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() {
        // Undoes init() backwards: the window goes while its boxes can still be recorded, and the
        // process steps out of the folder before it is deleted. Qt Test calls this after a failed
        // test too, so the next one starts afresh.
        form_.reset();
        boxes_.reset();
        QDir::setCurrent(startFolder_);
        folder_.reset();
    }

    void startsWaiting() {
        QCOMPARE(form_->windowTitle(), "Транспонирование аккордов");
        // The client area is 640 by 433 and starts below the menu bar, whose height depends on the
        // system's font.
        QCOMPARE(form_->centralWidget()->geometry(), QRect(0, form_->menuBar()->height(), 640, 433));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        // Centred before the frame is known, so off by a frame's width at most.
        const QPoint offCentre = form_->geometry().center() - form_->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 8, "the window opens centred on the screen");

        QCOMPARE(Find<QMenu>("N1")->title(), "&Меню");
        QStringList commands;
        for (const QAction* action : Find<QMenu>("N1")->actions()) {
            // Joins object name and text, so one comparison fixes the commands, their captions and
            // their order.
            commands << action->objectName() + " " + action->text();
        }
        QCOMPARE(commands,
                 QStringList({"N2 Выполнить", "N3 Сохранить", "N4 Помощь", "N5 О программе", "N6 Выход"}));

        for (const char* name : {"Edit1", "Button1", "N2", "N3"}) {
            QVERIFY2(!Enabled(name), name);
        }
        for (const char* name : {"N4", "N5", "N6"}) {
            QVERIFY2(Enabled(name), name);
        }
        QCOMPARE(Rows(), QStringList() << ""
                                       << ""
                                       << ""
                                       << "" << Instructions << ""
                                       << ""
                                       << ""
                                       << "");
        // The notes run from Label2 to Label13 for rows 1 to 12, so Label6 stands beside row 5,
        // C#, and Label8 beside row 7, D#.
        QCOMPARE(Find<QLabel>("Label2")->text(), "  A:");
        QCOMPARE(Find<QLabel>("Label6")->text(), "C#:");
        QVERIFY(!Find<QPushButton>("Button1")->autoDefault());
    }

    void controlsInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry"); // width 0: sized by its text
        QTest::newRow("Label1") << "Label1"
                                << "client" << QRect(16, 48, 0, 24);
        QTest::newRow("Edit1") << "Edit1"
                               << "client" << QRect(120, 48, 361, 23);
        QTest::newRow("Panel1") << "Panel1"
                                << "client" << QRect(16, 96, 609, 321);
        QTest::newRow("Button1") << "Button1"
                                 << "client" << QRect(504, 40, 121, 33);
        QTest::newRow("Panel2") << "Panel2"
                                << "client" << QRect(16, 96, 49, 321);
        // Positions are relative to the parent named in the row: (8, 16) inside Panel2 is (24,
        // 112) in "client".
        QTest::newRow("first note") << "Label2"
                                    << "Panel2" << QRect(8, 16, 0, 24);
        QTest::newRow("last note") << "Label13"
                                   << "Panel2" << QRect(8, 280, 0, 24);
        QTest::newRow("first row") << "qwe"
                                   << "Panel1" << QRect(56, 24, 0, 15);
        // Rows stand 24 pixels apart from 24 down, so row 5 is at 24 + 4 * 24 = 120 and row 12 at
        // 24 + 11 * 24 = 288. The notes keep the same step from 16 to 280.
        QTest::newRow("instruction") << "Cdiez"
                                     << "Panel1" << QRect(56, 120, 0, 15);
        QTest::newRow("last row") << "Gdiez"
                                  << "Panel1" << QRect(56, 288, 0, 15);
    }
    void controlsInPlace() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QWidget* widget = Widget(name);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        // A width of 0 in the data means the width is worked out below from the label's own text
        // and font.
        if (geometry.width() > 0) {
            QCOMPARE(widget->width(), geometry.width());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // An empty label keeps the width of a space.
            const QString shown = label->text().isEmpty() ? " " : label->text();
            QCOMPARE(widget->width(), QFontMetrics(label->font()).horizontalAdvance(shown));
        }
    }

    void panel2LiesOverPanel1() {
        // At x = 40 both panels are present and childAt() returns the upper one; at x = 80 Panel2
        // has ended. A y of 410 is below the last note, which ends at 96 + 280 + 24 = 400, so no
        // label gets in the way.
        QCOMPARE(form_->centralWidget()->childAt(40, 410), Widget("Panel2"));
        QCOMPARE(form_->centralWidget()->childAt(80, 410), Widget("Panel1"));
    }

    void fontsAndColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour"); // of a label's text; invalid: the system's window-text colour
        QTest::newRow("window") << "Form1"
                                << "Liberation Sans" << 11 << false << QColor();
        // The expected family and size are read from the running system, since the menu bar has no
        // font of its own to compare with.
        QTest::newRow("menu keeps the system's font")
            << "MainMenu1" << QFontInfo(QApplication::font("QMenuBar")).family()
            << QFontInfo(QApplication::font("QMenuBar")).pixelSize() << false << QColor();
        QTest::newRow("Label1") << "Label1"
                                << "Liberation Serif" << 21 << false << QColor(Qt::red);
        QTest::newRow("Edit1") << "Edit1"
                               << "Liberation Serif" << 13 << false << QColor();
        QTest::newRow("Button1") << "Button1"
                                 << "Liberation Serif" << 16 << true << QColor();
        QTest::newRow("Panel2") << "Panel2"
                                << "Liberation Sans" << 11 << false << QColor();
        QTest::newRow("note") << "Label8"
                              << "Liberation Serif" << 21 << false << QColor(Qt::blue);
        QTest::newRow("row") << "Ddiez"
                             << "Liberation Serif" << 13 << false << QColor();
    }
    void fontsAndColours() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        // findChild() searches below the window and does not return the window itself, so "Form1"
        // is handled apart.
        QWidget* widget = name == "Form1" ? form_.get() : Widget(name);
        // QFontInfo describes the font really in use, so a substitute for a missing family fails
        // here, where QFont would still report the name asked for.
        const QFontInfo font(widget->font());
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), bold);
        // The colour column is compared for labels alone. An invalid colour there means the label
        // must follow the application's palette.
        if (qobject_cast<QLabel*>(widget)) {
            QCOMPARE(widget->palette().color(widget->foregroundRole()),
                     colour.isValid() ? colour : QApplication::palette().color(QPalette::WindowText));
        }
    }

    void clickDoesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("note A") << "Label2";
        QTest::newRow("note D#") << "Label8";
        QTest::newRow("empty row A") << "qwe";
        QTest::newRow("empty row F") << "F";
        QTest::newRow("disabled Button1") << "Button1";
        QTest::newRow("disabled Edit1") << "Edit1";
    }
    void clickDoesNothing() {
        QFETCH(QString, name);
        // Notes, empty rows and disabled controls lie on the panels or beside them, yet a click on
        // one must not count as a click on a panel. The checks below are those of a window still
        // waiting.
        Click(Widget(name));
        QVERIFY(!Enabled("Edit1"));
        QVERIFY(!Enabled("N2"));
        QCOMPARE(Row(5)->text(), Instructions[0]);
        QVERIFY(boxes_->Boxes().empty());
    }

    void clickBeginsWork_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("Panel1, free area") << "Panel1" << QPoint(300, 310);
        // The last note ends at 280 + 24 = 304, so y = 312 is the panel's own surface.
        QTest::newRow("Panel2, below the notes") << "Panel2" << QPoint(24, 312);
        QTest::newRow("instruction 1") << "Cdiez" << QPoint(60, 7);
        QTest::newRow("instruction 2") << "D" << QPoint(60, 7);
        QTest::newRow("instruction 3") << "Ddiez" << QPoint(60, 7);
        QTest::newRow("instruction 4") << "E" << QPoint(60, 7);
    }
    void clickBeginsWork() {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        // Remembered because beginning with the mouse must leave the focus where it was, while
        // beginning with a key or the accessible action moves it to the input line.
        QWidget* focus = QApplication::focusWidget();
        Click(Widget(name), at);
        for (const char* enabled : {"Edit1", "Button1", "N2"}) {
            QVERIFY2(Enabled(enabled), enabled);
        }
        QVERIFY(!Enabled("N3"));
        // Beginning also clears the instructions, so the twelve rows are empty.
        QCOMPARE(Rows(), QStringList(12, QString()));
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(boxes_->Boxes().empty());
    }

    void panelsArePanelsThatBeginWork_data() {
        QTest::addColumn<QString>("panel");
        QTest::newRow("Panel1") << "Panel1";
        QTest::newRow("Panel2") << "Panel2";
    }
    void panelsArePanelsThatBeginWork() {
        QFETCH(QString, panel);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(panel));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions);
        // Assistive technology can begin work only through this action, since the panel is
        // announced as a grouping and not as a button.
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(actions->localizedActionDescription(QAccessibleActionInterface::pressAction()),
                 "Начать работу");

        // Runs the handler before returning, so the state can be read straight after.
        actions->doAction(QAccessibleActionInterface::pressAction());
        for (const char* enabled : {"Edit1", "Button1", "N2"}) {
            QVERIFY2(Enabled(enabled), enabled);
        }
        QCOMPARE(Rows(), QStringList(12, QString()));
        // Whoever asked for the action uses no mouse: the input line is next.
        QCOMPARE(QApplication::focusWidget(), Edit1());
        // Once begun there is nothing to press.
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(accessible->role(), QAccessible::Grouping);
    }

    void keyBeginsWork_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The enums go into the table as int, the type of the columns, and are turned back at the
        // key click.
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void keyBeginsWork() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Nothing else takes the focus while waiting: it rests on the panel,
        // and Tab keeps it there.
        QCOMPARE(QApplication::focusWidget(), Widget("Panel1"));
        QTest::keyClick(Widget("Panel1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Widget("Panel1"));
        // A key other than the three in the table leaves the window waiting.
        QTest::keyClick(Widget("Panel1"), Qt::Key_A);
        QVERIFY(!Enabled("Edit1"));

        QTest::keyClick(Widget("Panel1"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        for (const char* enabled : {"Edit1", "Button1", "N2"}) {
            QVERIFY2(Enabled(enabled), enabled);
        }
        QCOMPARE(Rows(), QStringList(12, QString()));
        QCOMPARE(QApplication::focusWidget(), Edit1());
        // The panels leave the tab order to the input line and the button.
        QTest::keyClick(Edit1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Widget("Button1"));
        QTest::keyClick(Widget("Button1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Edit1());
        // Later the keys are the input line's and the button's again.
        Type(Edit1(), "Am");
        // Space began the work a moment ago; now it has to end up in the text.
        QTest::keyClick(Edit1(), Qt::Key_Space);
        QCOMPARE(Edit1()->text(), "Am ");
        QVERIFY(boxes_->Boxes().empty());
    }

    void clickLeavesFocusOnThePanel() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // The focus rested on Panel1 before the click and stays there, but Tab now leads out of
        // the panel, which it did not while waiting.
        ClickFreePanel();
        QVERIFY(Enabled("Edit1"));
        QCOMPARE(QApplication::focusWidget(), Widget("Panel1"));
        QTest::keyClick(Widget("Panel1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Edit1());
        // Space on a begun panel is nothing.
        Widget("Panel1")->setFocus();
        // Before the work began this key would have moved the focus to the input line.
        QTest::keyClick(Widget("Panel1"), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), Widget("Panel1"));
    }

    void f10OpensTheFirstMenu_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("waiting") << false;
        QTest::newRow("in the input line") << true;
    }
    void f10OpensTheFirstMenu() {
        QFETCH(bool, started);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        if (started) {
            StartWork();
            Edit1()->setFocus();
        }
        // While waiting this is Panel1, and after StartWork() it is the input line, so F10 is
        // tried from both.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_F10);
        auto* menu = Find<QMenu>("N1");
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(form_->menuBar()->activeAction(), menu->menuAction());
        // Its first command that can be chosen is lit, as with the access key.
        QCOMPARE(menu->activeAction(), Find<QAction>(started ? "N2" : "N4"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(boxes_->Boxes().empty());
    }

    void accessKeyWorksInBothLayouts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        // 0x041C and 0x0421 are the Unicode codes of the Cyrillic capitals that begin the two menu
        // titles. The other two rows send the Latin letters found on the same physical keys.
        QTest::newRow("М in a Russian layout") << int(0x041C) << "N1";
        QTest::newRow("М on the V key of a Latin layout") << int(Qt::Key_V) << "N1";
        QTest::newRow("С in a Russian layout") << int(0x0421) << "ServiceMenu";
        QTest::newRow("С on the C key of a Latin layout") << int(Qt::Key_C) << "ServiceMenu";
    }
    void accessKeyWorksInBothLayouts() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        StartWork();
        Edit1()->setFocus();
        // Qt Test spells only ASCII keys itself.
        QTest::sendKeyEvent(QTest::Click, Edit1(), Qt::Key(key), QString(QChar(key)).toLower(),
                            Qt::AltModifier);
        auto* opened = Find<QMenu>(menu);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QCOMPARE(form_->menuBar()->activeAction(), opened->menuAction());
        QTest::keyClick(opened, Qt::Key_Escape);
        QTRY_VERIFY(!opened->isVisible());
        // The letter pressed with Alt opened a menu and must not have been typed as well.
        QCOMPARE(Edit1()->text(), QString());
    }

    void laterClicksChangeNothing() {
        StartWork();
        Run("Am/Dm/E");
        // These four would have begun the work while waiting, which clears the rows. Now that rows
        // are filled, clicking them must not clear anything.
        for (const char* name : {"Panel1", "Panel2", "Cdiez", "E"}) {
            Click(Widget(name), {2, 2});
        }
        QCOMPARE(Rows(), AmDmERows);
        QCOMPARE(Edit1()->text(), "Am/Dm/E");
        QVERIFY(Enabled("N3"));
    }

    void runFillsRowsInOrder_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("button") << "Button1";
        QTest::newRow("menu") << "N2";
    }
    void runFillsRowsInOrder() {
        QFETCH(QString, command);
        StartWork();
        Type(Edit1(), "Am/Dm/E");
        // The button and the menu command have to give the same rows, so the checks that follow
        // are shared.
        if (command == "N2") {
            Choose("N2");
        } else {
            Click(Widget(command));
        }
        QCOMPARE(Rows(), AmDmERows);
        QVERIFY(Enabled("N3"));
        QVERIFY(boxes_->Boxes().empty());
        // A row is shown whole: its label is as wide as its text.
        QCOMPARE(Row(12)->width(), QFontMetrics(Row(12)->font()).horizontalAdvance("Gm#/Cm#/D#"));
    }

    void tabGoesFromInputToButton() {
        StartWork();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Edit1()->setFocus();
        QTest::keyClick(Edit1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Widget("Button1"));
        QTest::keyClick(Widget("Button1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Edit1());
    }

    void enterIsNoShortcut() {
        StartWork();
        Type(Edit1(), "Am");
        // Neither fills the rows nor reports an error; a run needs the button or the command.
        QTest::keyClick(Edit1(), Qt::Key_Return);
        QCOMPARE(Rows(), QStringList(12, QString()));
    }

    void chordErrorChangesNothing_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty line") << "";
        QTest::newRow("trailing slash") << "Am/";
        QTest::newRow("two slashes") << "Am//Dm";
        QTest::newRow("lower case") << "am";
        // The program writes the sharp after the m, as in Cm#, so the usual spelling is refused.
        QTest::newRow("sharp after m") << "C#m";
        QTest::newRow("flat") << "Bb";
        QTest::newRow("seventh") << "A7";
        QTest::newRow("spaces") << "Am / Dm";
        // The first letter is the Cyrillic one, which looks like the Latin A but is another
        // character.
        QTest::newRow("Cyrillic A") << "Аm/Dm";
        QTest::newRow("outside Windows-1251") << "Am/Dm/Eé";
    }
    void chordErrorChangesNothing() {
        QFETCH(QString, line);
        StartWork();
        Run(line);
        ExpectChordError();
        QCOMPARE(Rows(), QStringList(12, QString()));
        // Saving stays disabled because no run has succeeded yet. The refused line stays in the
        // input, ready to be corrected.
        QVERIFY(!Enabled("N3"));
        QCOMPARE(Edit1()->text(), line);
    }

    void failedRunKeepsEarlierRows() {
        StartWork();
        Run("Am/Dm/E");
        Run("Am/Dm/X");
        ExpectChordError();
        QCOMPARE(Rows(), AmDmERows);
        QVERIFY(Enabled("N3"));
        Choose("N3");
        // The file gets the rows on show, so after the failed run these are still the rows of
        // Am/Dm/E.
        QCOMPARE(ReadFile("Resul.txt"), ResultFile(AmDmERows));
    }

    void saveWritesTheRows() {
        StartWork();
        Run("Am");
        // The dot brings no error box, and the saved rows are those of Am alone: the Dm after the
        // dot does not count.
        Run("Am.Dm");
        Choose("N3");
        const QStringList minors = {"Am",  "Bm", "Hm", "Cm",  "Cm#", "Dm",
                                    "Dm#", "Em", "Fm", "Fm#", "Gm",  "Gm#"};
        QCOMPARE(ReadFile("Resul.txt"), ResultFile(minors));
        Run("Am/Dm/E");
        Choose("N3");
        // The whole file is compared, so the second save must have replaced the first and not
        // added to it.
        QCOMPARE(ReadFile("Resul.txt"), ResultFile(AmDmERows));
        QVERIFY(boxes_->Boxes().empty());
    }

    void saveFailureShowsErrorBoxAndGoesOn() {
        StartWork();
        Run("Am/Dm/E");
        // A folder where the file should be stops even root.
        QVERIFY(QDir().mkdir("Resul.txt"));
        Choose("N3");
        // On Linux 21 is EISDIR, the error of opening a folder for writing.
        ExpectOneBox(QMessageBox::Critical, "Ладовик", "I/O error 21");
        QCOMPARE(Rows(), AmDmERows);
        QVERIFY(Enabled("N3"));

        // The menu, the button and the file all still work.
        QVERIFY(QDir().rmdir("Resul.txt"));
        Run("Am/Dm/E");
        Choose("N3");
        QCOMPARE(ReadFile("Resul.txt"), ResultFile(AmDmERows));
        // The box from the failed save is still in the list, so a count of one shows that the
        // second save raised none.
        QCOMPARE(boxes_->Boxes().size(), std::size_t{1});
    }

    // A FIFO whose reader holds it open, full, and never reads keeps the save
    // waiting until it gives up: the window goes on painting and handling
    // events meanwhile, under a busy cursor, and then shows the error once.
    void slowSaveKeepsTheWindowAlive() {
        StartWork();
        Run("Am/Dm/E");
        QVERIFY(::mkfifo("Resul.txt", 0600) == 0);
        // On Linux, opening a FIFO with O_RDWR does not wait for another end, and the same
        // descriptor can then fill it. O_NONBLOCK makes the write fail when the pipe is full,
        // which is what ends the loop below.
        const int reader = ::open("Resul.txt", O_RDWR | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        const std::string block(4096, 'f');
        while (::write(reader, block.data(), block.size()) > 0) {
        }
        QSignalSpy finished(form_.get(), &TForm1::saveFinished);
        int ticks = 0;
        bool busy = false;
        QTimer ticking;
        // The timer fires only if the event loop turns during the save, so the number of ticks
        // measures how alive the window stayed.
        connect(&ticking, &QTimer::timeout, this, [&] {
            if (++ticks == 1) {
                Find<QAction>("N3")->trigger(); // asked again meanwhile: one save is enough
            }
            // Collected over the ticks, because the busy cursor exists only while the save lasts
            // and has to be gone afterwards.
            busy |= QGuiApplication::overrideCursor() &&
                    QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        ticking.start(100);
        // Comes back when the save has ended, so the timer can be stopped and the results read
        // right after.
        Choose("N3");
        ticking.stop();
        ::close(reader);
        // Ten ticks 100 ms apart are about one second of events handled during the save.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QVERIFY(busy);
        QVERIFY(!QGuiApplication::overrideCursor());
        // On Linux 11 is EAGAIN, here the sign that the save gave up waiting for the pipe.
        ExpectOneBox(QMessageBox::Critical, "Ладовик", "I/O error 11");
        QCOMPARE(Rows(), AmDmERows);
        // Two saves were asked for, one by the menu and one by the first tick; a single signal
        // shows the second request was dropped.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.front().at(0).toString(), QDir::current().absoluteFilePath("Resul.txt"));
        QCOMPARE(finished.front().at(1).toBool(), false);
    }

    void saveTellsWhereItWrote() {
        StartWork();
        Run("Am/Dm/E");
        QSignalSpy finished(form_.get(), &TForm1::saveFinished);
        Choose("N3");
        // Nothing waits here: the signal has been emitted by the time Choose() returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.front().at(0).toString(), QDir(folder_->path()).absoluteFilePath("Resul.txt"));
        QCOMPARE(finished.front().at(1).toBool(), true);
        QVERIFY(boxes_->Boxes().empty());
    }

    void inputTakesAtMost48_data() {
        QTest::addColumn<bool>("paste");
        QTest::newRow("typed") << false;
        QTest::newRow("pasted") << true;
    }
    void inputTakesAtMost48() {
        QFETCH(bool, paste);
        StartWork();
        // 30 letters and 29 slashes make 59. The first 48 characters are 24 times "A/", so the cut
        // line ends in a slash.
        const QString line = QStringList(30, "A").join('/'); // 59 characters
        if (paste) {
            QApplication::clipboard()->setText(line);
            QTest::keyClick(Edit1(), Qt::Key_V, Qt::ControlModifier);
        } else {
            Type(Edit1(), line);
        }
        QCOMPARE(Edit1()->text(), line.left(48));
        // Cut after a slash, so the line ends in an empty entry.
        Click(Widget("Button1"));
        ExpectChordError();
    }

    void halfCharacterIsNoChord() {
        StartWork();
        const QString line = QStringList(24, "A").join('/'); // 47 characters, the longest valid line
        Run(line);
        // Row 5 is C#, four semitones above A, so each A of the line becomes C#.
        QCOMPARE(Row(5)->text(), QStringList(24, "C#").join('/'));

        Type(Edit1(), "🎸");
        // The emoji takes two QChars but the limit of 48 leaves room for one, so half of it stays
        // in the line as a lone high surrogate. A run has to refuse it like any other wrong
        // character.
        QCOMPARE(Edit1()->text().size(), 48);
        QVERIFY(Edit1()->text().back().isHighSurrogate());
        Click(Widget("Button1"));
        ExpectChordError();
        QCOMPARE(Row(5)->text(), QStringList(24, "C#").join('/'));
    }

    void secondaryWindows_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("help") << "N4";
        QTest::newRow("about") << "N5";
    }
    void secondaryWindows() {
        QFETCH(QString, command);
        const auto visibleWindows = [] {
            int count = 0;
            for (const QWidget* window : QApplication::topLevelWidgets()) {
                // Menus are top-level widgets too, and one that has just been used could spoil the
                // count.
                count += window->isVisible() && !qobject_cast<const QMenu*>(window);
            }
            return count;
        };
        Choose(command); // none set yet: nothing happens
        QCOMPARE(visibleWindows(), 1);

        QWidget help;
        QWidget about;
        form_->SetSecondaryWindows(&help, &about);
        QWidget& shown = command == "N4" ? help : about;
        QWidget& other = command == "N4" ? about : help;
        Choose(command);
        // Choosing the command twice must leave the window open; the second choice does not toggle
        // it.
        Choose(command);
        QVERIFY(shown.isVisible());
        QVERIFY(!other.isVisible());
        shown.hide();
        // A window the user has hidden comes back when its command is chosen again.
        Choose(command);
        QVERIFY(shown.isVisible());

        // The main window goes on working beside it.
        StartWork();
        Run("Am/Dm/E");
        QCOMPARE(Rows(), AmDmERows);
    }

    void closingEndsProgram_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Выход") << true;
        QTest::newRow("title bar") << false;
    }
    void closingEndsProgram() {
        QFETCH(bool, byMenu);
        StartWork();
        Run("Am/Dm/E");
        // The close has to happen inside the running event loop, so it is queued here and starts
        // when exec() does.
        QTimer::singleShot(0, this, [this, byMenu] {
            if (byMenu) {
                Choose("N6");
            } else {
                // Closes through the QWindow, the way a window system's request arrives, and not
                // through the widget's own close().
                form_->windowHandle()->close();
            }
        });
        QTimer guard;
        guard.setSingleShot(true);
        // If closing did not end the loop, exec() would not return. The guard then ends it with 1
        // after five seconds, and the comparison with 0 fails instead of the run hanging.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form_->isVisible());
        QVERIFY(boxes_->Boxes().empty());
        // Rows were filled and not saved: closing does not write them by itself.
        QVERIFY(!QFile::exists("Resul.txt"));
    }

    void qtTextsAreRussian() {
        StartWork();
        // Qt hands the menu over to the caller, who has to delete it.
        const std::unique_ptr<QMenu> menu(Edit1()->createStandardContextMenu());
        QStringList commands;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // Qt puts the shortcut after a tab in the action's text; the part before it is the
                // caption compared here.
                commands << action->text().section('\t', 0, 0);
            }
        }
        QCOMPARE(commands, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать",
                                        "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
        // The chord box keeps its own English words all the same.
        Run("A7");
        ExpectChordError();
    }

    void copyRows_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("where");
        QTest::newRow("menu on a row") << "menu"
                                       << "H";
        QTest::newRow("menu on an instruction's row") << "menu"
                                                      << "Cdiez";
        QTest::newRow("menu on the free panel") << "menu"
                                                << "Panel1";
        QTest::newRow("menu on a note") << "menu"
                                        << "Label2";
        QTest::newRow("Ctrl+C in the input line") << "key"
                                                  << "Edit1";
        QTest::newRow("Ctrl+C on the button") << "key"
                                              << "Button1";
    }
    void copyRows() {
        QFETCH(QString, how);
        QFETCH(QString, where);
        // By menu the result tells whether the command was enabled. By key there is nothing to
        // ask, so it is true, and the clipboard has to decide.
        const auto copy = [&] {
            if (how == "menu") {
                return CopyFromMenu(Widget(where));
            }
            PressCopy(Widget(where));
            return true;
        };
        // A known text to start from, so that a copy which ought to do nothing can be seen to have
        // done nothing.
        QApplication::clipboard()->setText("earlier");
        StartWork();
        Run("Am/Dm/X");
        copy(); // no rows yet: the command is there but disabled
        QCOMPARE(QApplication::clipboard()->text(), "earlier");

        Run("Am/Dm/E");
        Run("Am/Dm/X"); // a failed run keeps the rows, and so does the copy
        QVERIFY(copy());
        QCOMPARE(QApplication::clipboard()->text(), AmDmECopied);
        QCOMPARE(Rows(), AmDmERows);
    }

    void ctrlCWithSelectionCopiesTheSelection() {
        StartWork();
        Run("Am/Dm/E");
        // Two characters from position 3 of "Am/Dm/E" are "Dm". With a selection Ctrl+C keeps its
        // usual meaning in the input line; without one it copies the rows.
        Edit1()->setSelection(3, 2);
        PressCopy(Edit1());
        QCOMPARE(QApplication::clipboard()->text(), "Dm");
        QCOMPARE(Edit1()->text(), "Am/Dm/E");
    }

    void mendCommandIsFirstInService() {
        auto* service = Find<QMenu>("ServiceMenu");
        QVERIFY(service->menuAction()->isVisible());
        QCOMPARE(service->title(), "&Сервис");
        QAction* mend = service->actions().constFirst();
        QCOMPARE(mend->objectName(), "MendNotation");
        QCOMPARE(mend->text(), "&Исправить запись");
        QCOMPARE(mend->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
        // The command changes the input line, so like that line it is disabled until work begins.
        QVERIFY(!mend->isEnabled());
        StartWork();
        QVERIFY(mend->isEnabled());
    }

    void mendRewritesTheLine_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mended");
        QTest::addColumn<QString>("hint");
        // Needs five mends in one line, and the hint names them from left to right. The target
        // notation has no flats, so Ebm becomes Dm#, and B stands for the note written Bb
        // elsewhere.
        QTest::newRow("everything at once")
            << "Аm, C#m - Ebm"
            << "Am/Cm#/Dm#"
            << "Исправлено: Аm → Am (кириллица), «, » → «/», C#m → Cm#, « - » → «/», Ebm → Dm#.";
        QTest::newRow("a reduction is named") << "Am7/Bb"
                                              << "Am/B"
                                              << "Исправлено: Am7 → Am (трезвучие), Bb → B.";
        QTest::newRow("nothing to mend") << "Am/B/H"
                                         << "Am/B/H"
                                         << "Исправлять нечего: запись уже в нотации программы.";
        // A chord that cannot be read does not hold up the others: Db is mended, X stays, and the
        // hint says both.
        QTest::newRow("unknown chord is named")
            << "Db/X"
            << "C#/X"
            << "Исправлено: Db → C#. Не прочитано, оставлено как есть: X.";
    }
    void mendRewritesTheLine() {
        QFETCH(QString, typed);
        QFETCH(QString, mended);
        QFETCH(QString, hint);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        StartWork();
        Edit1()->setFocus();
        Type(Edit1(), typed);
        QTest::keyClick(Edit1(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Edit1()->text(), mended);
        QCOMPARE(Hint()->text(), hint);
        // The hint is also the input line's accessible description, so a screen reader hears it
        // without leaving the line.
        QCOMPARE(QAccessible::queryAccessibleInterface(Edit1())->text(QAccessible::Description), hint);
        QVERIFY(boxes_->Boxes().empty());
        // The rows wait for "Выполнить", which stays as strict as ever.
        QCOMPARE(Rows(), QStringList(12, QString()));
        // One undo must bring back the typed line, so the mending counts as a single step. When
        // nothing was mended, the undo would take back the typing instead, and the check is left
        // out.
        if (typed != mended) {
            QTest::keyClick(Edit1(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(Edit1()->text(), typed);
        }
    }

    void mendByItsAccessKeyInALatinLayout() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        StartWork();
        Edit1()->setFocus();
        Type(Edit1(), "Ebm");
        // The Latin C lies on the key of the Cyrillic letter that opens this menu.
        QTest::keyClick(Edit1(), Qt::Key_C, Qt::AltModifier);
        auto* service = Find<QMenu>("ServiceMenu");
        QVERIFY(QTest::qWaitForWindowExposed(service));
        // "И" of "&Исправить запись" lies on the B key.
        QTest::keyClick(service, Qt::Key_B);
        QTRY_VERIFY(!service->isVisible());
        QCOMPARE(Edit1()->text(), "Dm#");
    }

    void mendFromTheInputLinesMenu() {
        StartWork();
        Type(Edit1(), "Bb");
        QContextMenuEvent click(QContextMenuEvent::Mouse, {4, 4}, Edit1()->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(Edit1(), &click);
        // The input line builds this menu when asked, so it is found as the open popup and not by
        // a name.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Qt's own commands first, in Russian, then the mending.
        QCOMPARE(menu->actions().constFirst()->text().section('\t', 0, 0), "&Отменить действие");
        QAction* mend = menu->actions().constLast();
        QCOMPARE(mend->objectName(), "MendNotation");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(mend).center());
        QCOMPARE(Edit1()->text(), "B");
        QCOMPARE(Hint()->text(), "Исправлено: Bb → B.");
    }

    void mendedLineRuns() {
        StartWork();
        Type(Edit1(), "am dm e");
        Choose("MendNotation");
        QCOMPARE(Edit1()->text(), "Am/Dm/E");
        // Pressed directly because Run() would clear the mended line and type its own.
        Click(Widget("Button1"));
        QCOMPARE(Rows(), AmDmERows);
        QVERIFY(boxes_->Boxes().empty());
    }

    void refusalHintNamesTheCommand_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("hint"); // empty: none
        QTest::newRow("Cyrillic A") << "Аm/Dm"
                                    << "«Исправить запись» (Ctrl+Shift+F) поправит: Аm → Am (кириллица).";
        QTest::newRow("sharp after m") << "C#m"
                                       << "«Исправить запись» (Ctrl+Shift+F) поправит: C#m → Cm#.";
        QTest::newRow("flat") << "Am/Bb/Eb"
                              << "«Исправить запись» (Ctrl+Shift+F) поправит: Bb → B, Eb → D#.";
        // Mending could not make this whole line valid, so no hint is given, though a mended line
        // is offered in the rows above.
        QTest::newRow("unknown chord") << "Am/X"
                                       << "";
        QTest::newRow("empty line") << ""
                                    << "";
    }
    void refusalHintNamesTheCommand() {
        QFETCH(QString, line);
        QFETCH(QString, hint);
        StartWork();
        Run(line);
        // The chord error box keeps its text word for word; the hint comes beside it.
        ExpectChordError();
        QCOMPARE(Hint()->text(), hint);
        QCOMPARE(Edit1()->text(), line);
        Type(Edit1(), "A");
        // The next edit takes the hint away, and the accessible description with it.
        QCOMPARE(Hint()->text(), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(Edit1())->text(QAccessible::Description), QString());
    }

    void cutPasteIsTold_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("typedFirst");
        QTest::addColumn<int>("offered");
        QTest::addColumn<bool>("told");
        QTest::newRow("Ctrl+V, too long") << "keys" << 0 << 59 << true;
        // 10 characters are there already and 40 are offered, 50 in all, so two are cut. Further
        // down, 8 + 40 is exactly 48 and passes without a hint.
        QTest::newRow("Shift+Insert after some text") << "insert key" << 10 << 40 << true;
        QTest::newRow("the context menu's Вставить") << "menu" << 0 << 53 << true;
        QTest::newRow("exactly what fits") << "keys" << 8 << 40 << false;
        // Typing past the limit loses characters just as a paste does, but the user sees it
        // happen, and no hint is expected.
        QTest::newRow("typed up to the limit") << "typed" << 0 << 59 << false;
    }
    void cutPasteIsTold() {
        QFETCH(QString, how);
        QFETCH(int, typedFirst);
        QFETCH(int, offered);
        QFETCH(bool, told);
        StartWork();
        Edit1()->setFocus();
        Type(Edit1(), QString(typedFirst, 'A'));
        const QString clip = QString(offered, 'C');
        QApplication::clipboard()->setText(clip);
        if (how == "keys") {
            QTest::keyClick(Edit1(), Qt::Key_V, Qt::ControlModifier);
        } else if (how == "insert key") {
            QTest::keyClick(Edit1(), Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == "menu") {
            Edit1()->paste(); // what the context menu's command calls
        } else {
            Type(Edit1(), clip);
        }
        // Text that was there keeps its place and the paste fills what is left, so the result is
        // the first 48 characters of both together.
        QCOMPARE(Edit1()->text(), (QString(typedFirst, 'A') + clip).left(48));
        QCOMPARE(Hint()->text(),
                 told ? "Вставка обрезана: в строке помещается не больше 48 символов." : QString());
        QTest::keyClick(Edit1(), Qt::Key_Backspace);
        QCOMPARE(Hint()->text(), QString());
    }

    void saveHintNamesTheFile() {
        StartWork();
        Run("Am/Dm/E");
        const QString path = QDir(folder_->path()).absoluteFilePath("Resul.txt");
        Choose("N3");
        QCOMPARE(Hint()->text(), "Сохранено: " + path);
        QVERIFY(boxes_->Boxes().empty());

        // Swaps the saved file for a folder of the same name, so the next save fails at opening
        // it.
        QVERIFY(QFile::remove("Resul.txt"));
        QVERIFY(QDir().mkdir("Resul.txt"));
        Choose("N3");
        ExpectOneBox(QMessageBox::Critical, "Ладовик", "I/O error 21");
        // The hint names the path that failed, which the box does not: its text holds just the
        // error number.
        QCOMPARE(Hint()->text(), "Не удалось сохранить: " + path);
        Type(Edit1(), "A");
        QCOMPARE(Hint()->text(), QString());
    }

    void hintLineLiesBetweenInputAndPanels() {
        QCOMPARE(Hint()->parentWidget(), form_->centralWidget());
        // The input line ends at 48 + 23 = 71 and the panels start at 96, so the hint has the 25
        // pixels between them.
        QVERIFY(Hint()->geometry().top() >= 48 + 23);
        QVERIFY(Hint()->geometry().bottom() < 96);
        QCOMPARE(Hint()->text(), QString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Hint());
        QCOMPARE(accessible->text(QAccessible::Name), "Подсказка");
    }

    void everyControlHasAnAccessibleName() {
        QStringList unnamed;
        for (QWidget* widget : form_->findChildren<QWidget*>()) {
            // Names starting with "qt_" are Qt's own inner widgets, such as parts of the menu bar.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
                widget == form_->centralWidget()) {
                continue; // Qt's own parts, and the bare client area
            }
            const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
                // Names are collected and reported together, so one run shows every control that
                // lacks one.
                unnamed << widget->objectName();
            }
        }
        for (const QAction* action : Find<QMenu>("N1")->actions()) {
            if (action->text().isEmpty()) {
                unnamed << action->objectName();
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
        QCOMPARE(QAccessible::queryAccessibleInterface(Widget("Edit1"))->text(QAccessible::Name), "Аккорды:");
        StartWork();
        Run("Am/Dm/E");
        // A row's accessible name joins its note with its text, because on screen the note is a
        // separate label on the other panel.
        QCOMPARE(QAccessible::queryAccessibleInterface(Row(2))->text(QAccessible::Name), "B: Bm/Dm#/F");
        // A screen reader walking the panel reads the rows in note order.
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Widget("Panel1"));
        QStringList read;
        for (int i = 0; i < panel->childCount(); ++i) {
            read << panel->child(i)->text(QAccessible::Name);
        }
        // Exactly the twelve rows count as children here; with zero-based counting, read[4] is row
        // 5, C#.
        QCOMPARE(read.size(), 12);
        QCOMPARE(read.front(), "A: Am/Dm/E");
        QCOMPARE(read[4], "C#: Cm#/Fm#/G#");
        QCOMPARE(read.back(), "G#: Gm#/Cm#/D#");
    }
};

int main(int argc, char* argv[]) {
    // Widgets need the application object, so it is made before the tests and outlives them.
    Application application(argc, argv);
    Form1Test test;
    // qExec() returns the number of failed tests, which becomes the exit code, so 0 means success.
    return QTest::qExec(&test, argc, argv);
}

#include "form1_test.moc"
