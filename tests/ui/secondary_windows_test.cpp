// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The help and the about window beside the main window, on the offscreen
// platform: opened from the menu, hidden and shown again, both open while the
// main window works on, and the end of the program with them open.

#include "about_window.h"
#include "form1.h"
#include "help_window.h"
#include "window_test_support.h"

#include "chord_list.h"
#include "chord_state.h"
#include "transpose.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

// Opens, hides and reopens the two secondary windows through the main window's menu and checks
// what the user would notice: place, size, text, focus and keys. init() builds all three windows
// anew for every data row and hands the secondary ones to the main window, so no test sees what
// another left behind. Tests reach widgets by object name; Contents and TopLevelsNamed tell
// whether a window came back unchanged and without a double. Hide lists the ways a window is
// dismissed. The test that ends the event loop has to stay last.
enum class Hide { CloseButton, CloseBox, Escape };

// Every text a window shows, to tell whether it came back as it was.
QStringList Contents(const QWidget* window) {
    // Each text but the title is prefixed with its widget's name, so two widgets that swapped
    // texts would also show as a difference.
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        texts << label->objectName() + ": " + label->text();
    }
    for (const QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>()) {
        texts << memo->objectName() + ": " + memo->toPlainText();
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        texts << button->objectName() + ": " + button->text();
    }
    return texts;
}

int TopLevelsNamed(const QString& name) {
    int count = 0;
    // Hidden windows are in this list too, so a second window made in place of the first is
    // counted even when one of them is out of sight.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->objectName() == name ? 1 : 0;
    }
    return count;
}

} // namespace

// Lets Hide travel through the test's data columns. It has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Hide)

class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private:
    // Created in the program's order: the main window, then the help and the about window.
    std::unique_ptr<TForm1> form_;
    // Owned here; the main window gets plain pointers to both in init().
    std::unique_ptr<TAboutBox> help_;
    std::unique_ptr<TAboutBox1> about_;

    template <typename T> static T* Find(const QObject* parent, const QString& name) {
        return ladovik::ui_test::Find<T>(parent, name);
    }

    // Any name other than "AboutBox" gives the about window, so a data row has to spell the name
    // exactly.
    QWidget* Window(const QString& name) {
        if (name == "AboutBox") {
            return help_.get();
        }
        return about_.get();
    }

    // Opens "&Меню" with the mouse and clicks the command, as a user does.
    void Choose(const QString& command) { ladovik::ui_test::ChooseCommand(form_.get(), command); }

    // What the window manager does for the title bar's close box.
    static void PressCloseBox(QWidget* window) {
        // The native window exists once the widget has been shown, so call this on a window that
        // was opened first.
        QVERIFY(window->windowHandle());
        // Closing the native window sends the widget a close event, as the title bar does, and so
        // runs the window's own handling of it.
        window->windowHandle()->close();
    }

private slots:
    void initTestCase() { ladovik::ui_test::HideOffscreenNotices(); }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }

    void init() {
        form_ = std::make_unique<TForm1>();
        help_ = std::make_unique<TAboutBox>();
        about_ = std::make_unique<TAboutBox1>();
        // Done before any test chooses a command, as N4 and N5 open these two windows.
        form_->SetSecondaryWindows(help_.get(), about_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Runs after a failed test as well, and takes the windows down in the reverse of the order
    // they were made.
    void cleanup() {
        about_.reset();
        help_.reset();
        form_.reset();
    }

    void commandShowsOneWindowAndLeavesItAsItIs_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("Помощь") << "N4"
                                << "AboutBox"
                                << "Помощь" << QSize(593, 496);
        QTest::newRow("О программе") << "N5"
                                     << "AboutBox1"
                                     << "О программе" << QSize(298, 249);
    }
    void commandShowsOneWindowAndLeavesItAsItIs() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QWidget* shown = Window(window);
        QVERIFY(!shown->isVisible());

        Choose(command);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->objectName(), window);
        QCOMPARE(shown->windowTitle(), caption);
        QCOMPARE(shown->size(), clientSize);
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(shown->minimumSize(), shown->maximumSize());
        QVERIFY(!(shown->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(shown->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!shown->isModal());
        // Centred on the screen, give or take the window frame.
        const QPoint offCentre =
            shown->frameGeometry().center() - shown->screen()->availableGeometry().center();
        // The sum of both distances: 3 to the side and 5 down still passes, 4 and 5 does not.
        QVERIFY2(offCentre.manhattanLength() <= 8,
                 qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

        // Moved by the user, then asked for again: still one window, still where it was.
        shown->move(40, 30);
        const QStringList contents = Contents(shown);
        Choose(command);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->pos(), QPoint(40, 30));
        QCOMPARE(Contents(shown), contents);
        QCOMPARE(TopLevelsNamed(window), 1);
    }

    void hiddenWindowComesBackTheSame_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Hide>("hide");
        // The button's name is used by the CloseButton rows; the others carry it to fill the
        // column.
        QTest::newRow("help, Закрыть") << "N4"
                                       << "AboutBox"
                                       << "Button1" << Hide::CloseButton;
        QTest::newRow("help, close box") << "N4"
                                         << "AboutBox"
                                         << "Button1" << Hide::CloseBox;
        QTest::newRow("help, Esc") << "N4"
                                   << "AboutBox"
                                   << "Button1" << Hide::Escape;
        QTest::newRow("about, OK") << "N5"
                                   << "AboutBox1"
                                   << "OKButton" << Hide::CloseButton;
        QTest::newRow("about, close box") << "N5"
                                          << "AboutBox1"
                                          << "OKButton" << Hide::CloseBox;
        QTest::newRow("about, Esc") << "N5"
                                    << "AboutBox1"
                                    << "OKButton" << Hide::Escape;
    }
    void hiddenWindowComesBackTheSame() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(Hide, hide);
        // Turns null if the window is deleted, which the check after hiding relies on: the window
        // must be hidden, not destroyed.
        QPointer<QWidget> shown = Window(window);
        Choose(command);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList contents = Contents(shown);
        // The help text is read-only: typing into it changes nothing.
        if (auto* memo = shown->findChild<QPlainTextEdit*>("Memo1")) {
            QTest::keyClicks(memo, "xyz");
            QTest::keyClick(memo, Qt::Key_Backspace);
            QCOMPARE(Contents(shown), contents);
        }

        switch (hide) {
        case Hide::CloseButton:
            QTest::mouseClick(Find<QPushButton>(shown, button), Qt::LeftButton);
            break;
        case Hide::CloseBox:
            PressCloseBox(shown);
            break;
        case Hide::Escape:
            QTest::keyClick(shown, Qt::Key_Escape);
            break;
        }
        // Waits, as the window may be hidden a little later, once events are handled.
        QTRY_VERIFY(!shown->isVisible());
        QVERIFY(shown);
        QVERIFY(form_->isVisible());
        QCOMPARE(TopLevelsNamed(window), 1);

        Choose(command);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // The same object as before, not a new one with the same texts.
        QCOMPARE(shown.data(), Window(window));
        QCOMPARE(Contents(shown), contents);
    }

    void bothOpenWhileTheMainWindowWorks() {
        Choose("N4");
        Choose("N5");
        QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
        QVERIFY(QTest::qWaitForWindowExposed(about_.get()));
        // A modal window would block the clicks and keys that follow.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // Mouse and keys reach the main window as if the others were not there:
        // begin work, type a line, run it with the button and then with the menu.
        QTest::mouseClick(Find<QWidget>(form_.get(), "Panel1"), Qt::LeftButton, {}, {300, 310});
        auto* edit = Find<QLineEdit>(form_.get(), "Edit1");
        QVERIFY(edit->isEnabled());
        QTest::keyClicks(edit, "Am/Dm/E");
        QCOMPARE(edit->text(), "Am/Dm/E");
        QTest::mouseClick(Find<QPushButton>(form_.get(), "Button1"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>(form_.get(), "qwe")->text(), "Am/Dm/E");
        // Eleven semitones above Am/Dm/E, which is the same as one below: Am gives Gm#, Dm gives
        // Cm#, E gives D#.
        QCOMPARE(Find<QLabel>(form_.get(), "Gdiez")->text(), "Gm#/Cm#/D#");
        QVERIFY(Find<QAction>(form_.get(), "N3")->isEnabled());
        edit->clear();
        QTest::keyClicks(edit, "C/G");
        Choose("N2");
        // C/G moved three semitones down. The text differs from the first run's, so the menu
        // command really ran.
        QCOMPARE(Find<QLabel>(form_.get(), "qwe")->text(), "A/E");

        QVERIFY(help_->isVisible());
        QVERIFY(about_->isVisible());

        // Hiding one leaves the other open.
        QTest::mouseClick(Find<QPushButton>(help_.get(), "Button1"), Qt::LeftButton);
        QVERIFY(!help_->isVisible());
        QVERIFY(about_->isVisible());
    }

    void enterPressesOk_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
    }
    void enterPressesOk() {
        QFETCH(Qt::Key, key);
        Choose("N5");
        QVERIFY(QTest::qWaitForWindowExposed(about_.get()));
        // Set up before the key is sent, or the click would go uncounted.
        QSignalSpy pressed(Find<QPushButton>(about_.get(), "OKButton"), &QPushButton::clicked);
        // Sent to the window itself, not to the button: Enter finds the default button.
        QTest::keyClick(about_.get(), key);
        // Exactly one press: the key must not reach the button by two routes.
        QCOMPARE(pressed.count(), 1);
        QVERIFY(!about_->isVisible());
    }

    void enterInTheHelpTextLeavesItOpen_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
    }
    void enterInTheHelpTextLeavesItOpen() {
        QFETCH(Qt::Key, key);
        Choose("N4");
        QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
        auto* memo = Find<QPlainTextEdit>(help_.get(), "Memo1");
        auto* close = Find<QPushButton>(help_.get(), "Button1");
        QSignalSpy pressed(close, &QPushButton::clicked);
        help_->activateWindow();
        // A widget gets the keyboard focus when its window is active, so wait for that before
        // setting it.
        QVERIFY(QTest::qWaitForWindowActive(help_.get()));
        memo->setFocus();
        // Sent to the text and then to the window itself, as the window could pass Enter on to a
        // default button.
        QTest::keyClick(memo, key);
        QTest::keyClick(help_.get(), key);
        QCOMPARE(pressed.count(), 0);
        QVERIFY(help_->isVisible());
        // With no default button, Enter in the window has nothing to press.
        QVERIFY(!close->isDefault());
    }

    void enterOnTheFocusedCloseButtonHidesHelp_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
    }
    void enterOnTheFocusedCloseButtonHidesHelp() {
        QFETCH(Qt::Key, key);
        Choose("N4");
        QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
        auto* close = Find<QPushButton>(help_.get(), "Button1");
        QSignalSpy pressed(close, &QPushButton::clicked);
        help_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help_.get()));
        // Here the button has the focus, and that alone must be enough for Enter to press it.
        close->setFocus();
        QTest::keyClick(close, key);
        QTRY_COMPARE(pressed.count(), 1); // pressed as by Space, a moment later
        QVERIFY(!help_->isVisible());
        // An auto-default button becomes the default on taking the focus; this one must not, or
        // Enter elsewhere could close the help.
        QVERIFY(!close->isDefault());
    }

    void minimisedWindowComesBack_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("Помощь") << "N4"
                                << "AboutBox";
        QTest::newRow("О программе") << "N5"
                                     << "AboutBox1";
    }
    void minimisedWindowComesBack() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QWidget* shown = Window(window);
        Choose(command);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        shown->showMinimized();
        QTRY_VERIFY(shown->isMinimized());
        // The window counts as visible while minimised, so the command has to restore it and not
        // merely show it.
        Choose(command);
        QTRY_VERIFY(!shown->isMinimized());
        QVERIFY(shown->isVisible());
        // The size is fixed, so coming back must not change it.
        QCOMPARE(shown->size(), shown->minimumSize());
    }

    void helpTextHasItsShape() {
        const QStringList lines = Find<QPlainTextEdit>(help_.get(), "Memo1")->toPlainText().split('\n');
        // Checked first, as the checks at the end use fixed line numbers up to 42.
        QCOMPARE(lines.size(), 43);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Tabs count as one character here. The message numbers the lines from 1.
            QVERIFY2(lines[i].size() <= 84,
                     qPrintable(QString("line %1 is %2 long").arg(i + 1).arg(lines[i].size())));
            QVERIFY2(!lines[i].contains('\r') && !lines[i].endsWith(' '),
                     qPrintable(QString("line %1").arg(i + 1)));
        }
        QCOMPARE(lines[0], "\t\tПрограмма транспонирования аккордов.");
        QCOMPARE(lines[1], "");

        const QStringList notes = {"\tA\t- Ля;", "\tB\t- Си бемоль (Ля диез);",
                                   "\tH\t- Си;", "\tC\t- До;",
                                   "\tD\t- Ре;", "\tE\t- Ми;",
                                   "\tF\t- Фа;", "\tG\t- Соль."};
        const qsizetype first = lines.indexOf(notes.front());
        // Also stops the -1 of a line not found before it is used as an index. Past 2, the empty
        // line before the notes is another than the one under the title.
        QVERIFY(first > 2);
        QCOMPARE(lines[first - 1], "");
        // The eight notes have to stand together and in this order; a list cut short gives a
        // shorter result and fails.
        QCOMPARE(lines.mid(first, notes.size()), notes);

        // The example line after the notes: a tab, a chord list the program takes, "и т.д.".
        const auto example =
            std::find_if(lines.begin() + first + notes.size(), lines.end(), [](const QString& line) {
                return line.startsWith('\t') && line.endsWith(" и т.д.");
            });
        QVERIFY(example != lines.end());
        // Takes off the tab and the tail: "\tAm/Dm/E и т.д." would leave "Am/Dm/E".
        const QString chords = example->mid(1).chopped(QString(" и т.д.").size());
        ladovik::ChordState state;
        ladovik::FillChordTables(state);
        ladovik::SplitChordList(state, chords.toStdString());
        // More than one chord shows that the example was split at its separators and not taken as
        // a single piece.
        QVERIFY2(state.ChordCount > 1, qPrintable(chords));
        QVERIFY2(ladovik::TransposeAll(state) == ladovik::TransposeResult::Success, qPrintable(chords));

        // The end: a line, two empty lines, the signature.
        QVERIFY(!lines[39].isEmpty());
        QCOMPARE(lines[40], "");
        QCOMPARE(lines[41], "");
        QVERIFY(!lines[42].trimmed().isEmpty());
    }

    void aboutWindowIsNamedForScreenReaders() {
        // Gathers the names of all widgets that lack a text for screen readers, so one failure
        // lists them together.
        QStringList unnamed;
        for (QWidget* widget : about_->findChildren<QWidget*>()) {
            const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed << widget->objectName();
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
        // The picture has no text of its own to read out, so it needs a name that describes it.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QLabel>(about_.get(), "ProgramIcon"))
                     ->text(QAccessible::Name),
                 "Рисунок: гриф гитары с аккордом");
        // The panel's texts are read in the order they are shown, top to bottom.
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(Find<QWidget>(about_.get(), "Panel1"));
        QCOMPARE(panel->text(QAccessible::Name), "О программе «Ладовик»");
        QCOMPARE(panel->role(), QAccessible::Grouping);
        QStringList read;
        // A screen reader walks the children by index, so their order here is the reading order.
        for (int i = 0; i < panel->childCount(); ++i) {
            read << panel->child(i)->object()->objectName();
        }
        QCOMPARE(read, QStringList({"ProgramIcon", "ProductName", "Version", "Label1", "Label2", "Label3",
                                    "Label4"}));
    }

    // Last: the program's event loop runs and ends here.
    void closingTheMainWindowEndsTheProgram_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("close box") << true;
        QTest::newRow("Выход") << false;
    }
    void closingTheMainWindowEndsTheProgram() {
        QFETCH(bool, byCloseBox);
        Choose("N4");
        Choose("N5");
        QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
        QVERIFY(QTest::qWaitForWindowExposed(about_.get()));

        // Connected before the loop starts, to count the one signal sent as it ends.
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        // Ends the loop with another code if closing did not.
        bool stillRunning = false;
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, [&] {
            stillRunning = true;
            // A code other than 0, so this way out cannot be taken for a normal end.
            QCoreApplication::exit(3);
        });
        // Five seconds at most; without this a main window that failed to end the program would
        // hang the run.
        fallback.start(5000);
        // Runs once the loop below has started: closing any earlier would find no loop to end.
        QTimer::singleShot(0, form_.get(), [&] {
            if (byCloseBox) {
                PressCloseBox(form_.get());
            } else {
                Find<QAction>(form_.get(), "N6")->trigger();
            }
        });
        // By default Qt quits when the last window closes. The help and the about window are still
        // open here, so closing the main one has to end the loop by itself.
        const int code = QApplication::exec();
        QVERIFY(!stillRunning);
        QCOMPARE(code, 0);
        // Once and no more: both ways of closing must lead to a single quit.
        QCOMPARE(quitting.count(), 1);
        QVERIFY(!form_->isVisible());
    }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
