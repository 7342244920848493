// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// What the windows ask of an X11 window manager, as Qt's xcb plugin writes it
// into their properties (read back with xprop): the help and the about window
// a close box only, the main window a minimise box too. Which actions the user
// is then offered is the window manager's decision.

#include "window_test_support.h"

#include "about_window.h"
#include "application.h"
#include "form1.h"
#include "help_window.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, ...
constexpr unsigned FunctionsGiven = 1U << 0;
constexpr unsigned DecorationsGiven = 1U << 1;
constexpr unsigned MinimizeFunction = 1U << 3;
constexpr unsigned MaximizeFunction = 1U << 4;
constexpr unsigned CloseFunction = 1U << 5;
// The same bit as CloseFunction, but in another number of the property: functions are tested
// against the second, decorations against the third.
constexpr unsigned MinimizeDecoration = 1U << 5;
constexpr unsigned MaximizeDecoration = 1U << 6;

// The property's numbers, as xprop prints them after " = ".
QList<unsigned> Property(const QWidget* window, const char* name) {
    QProcess xprop;
    // The window's native id is an X11 window id only on the xcb platform, which initTestCase
    // makes sure of.
    xprop.start("xprop", {"-id", QString::number(window->winId()), name});
    // A program that cannot be started also ends the wait with false. The empty list then fails
    // the caller's size check.
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        qWarning("xprop: %s", xprop.readAllStandardError().constData());
        return {};
    }
    const QString output = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    QList<unsigned> numbers;
    // Base 0 lets the prefix decide, so "= 0x3, 0x28, 0x20" becomes 3, 40, 32. For a property that
    // is not set there is no " = ", the one empty field is no number, and the list stays empty.
    for (const QString& field : output.section(" = ", 1).split(", ")) {
        bool ok = false;
        const unsigned number = field.toUInt(&ok, 0);
        if (ok) {
            numbers << number;
        }
    }
    return numbers;
}

// The unparsed answer, for failure messages and for properties that hold names instead of numbers.
// A failed run is not reported; it just yields whatever was printed, possibly nothing.
QString Text(const QWidget* window, const char* name) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window->winId()), name});
    xprop.waitForFinished(10000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

} // namespace

// All rows look at the same three windows, opened once in initTestCase. The tests only read
// properties, so the order of the rows does not matter.
class X11HintsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TAboutBox> help_;
    std::unique_ptr<TAboutBox1> about_;

    QWidget* Window(const QString& name) {
        if (name == "Form1") {
            return form_.get();
        }
        return name == "AboutBox" ? static_cast<QWidget*>(help_.get()) : about_.get();
    }

private slots:
    void initTestCase() {
        // If this fails, Qt Test skips the rows but still runs cleanupTestCase, where resetting
        // the empty pointers does nothing.
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        form_ = std::make_unique<TForm1>();
        help_ = std::make_unique<TAboutBox>();
        about_ = std::make_unique<TAboutBox1>();
        // The main window must know the other two before the two clicks below, which bring them
        // up.
        form_->SetSecondaryWindows(help_.get(), about_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->N4Click();
        form_->N5Click();
        QVERIFY(QTest::qWaitForWindowExposed(help_.get()));
        QVERIFY(QTest::qWaitForWindowExposed(about_.get()));
    }
    void cleanupTestCase() {
        about_.reset();
        help_.reset();
        form_.reset();
    }

    void asksForItsBoxes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("main") << "Form1" << true;
        QTest::newRow("help") << "AboutBox" << false;
        QTest::newRow("about") << "AboutBox1" << false;
    }
    void asksForItsBoxes() {
        QFETCH(QString, window);
        QFETCH(bool, minimise);
        const QList<unsigned> hints = Property(Window(window), "_MOTIF_WM_HINTS");
        QVERIFY2(hints.size() >= 3, qPrintable(Text(Window(window), "_MOTIF_WM_HINTS")));
        // Without these two flags the functions and decorations fields do not count, whatever bits
        // they hold.
        QCOMPARE(hints[0] & (FunctionsGiven | DecorationsGiven), FunctionsGiven | DecorationsGiven);
        const unsigned functions = hints[1];
        const unsigned decorations = hints[2];
        QVERIFY(functions & CloseFunction);
        // The mask leaves 8 or 0, not 1 or 0, so it is turned into a bool before the comparison.
        QCOMPARE(bool(functions & MinimizeFunction), minimise);
        QCOMPARE(bool(decorations & MinimizeDecoration), minimise);
        QVERIFY(!(functions & MaximizeFunction));
        QVERIFY(!(decorations & MaximizeDecoration));
        // Only the windows without a minimise box must be dialogs. The property may list several
        // types, so the name is searched for in the whole text.
        if (!minimise) {
            QVERIFY(Text(Window(window), "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"));
        }
    }
};

// The result is the number of failed checks, so zero means success. The application comes first
// because widgets need it for as long as they live.
int main(int argc, char* argv[]) {
    Application application(argc, argv);
    X11HintsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_hints_test.moc"
