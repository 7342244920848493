// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The windows on Wayland, where Qt draws the title bars itself, with a
// maximise button even on a fixed-size window. The compositor ends a client
// whose maximised window does not fill the screen; the program must live on.

#include "window_test_support.h"

#include "about_window.h"
#include "application.h"
#include "form1.h"
#include "help_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~PaintCounter() override { window_->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += watched == window_ && event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

class WaylandTest : public QObject {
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
    // Two paints of `window`: Qt draws the second only once the compositor has
    // answered the first frame, a round trip after which a protocol error
    // would have ended the program.
    static void AnsweredFrames(QWidget* window) {
        PaintCounter counter(window);
        for (int frame = 1; frame <= 2; ++frame) {
            window->update();
            QTRY_VERIFY(counter.paints >= frame);
        }
    }
    QString FirstRow() { return ladovik::ui_test::Find<QLabel>(form_.get(), "qwe")->text(); }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), "wayland");
        form_ = std::make_unique<TForm1>();
        help_ = std::make_unique<TAboutBox>();
        about_ = std::make_unique<TAboutBox1>();
        form_->SetSecondaryWindows(help_.get(), about_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->prStart();
        ladovik::ui_test::Find<QLineEdit>(form_.get(), "Edit1")->setText("Am/Dm/E");
        form_->prExecute();
        QCOMPARE(FirstRow(), "Am/Dm/E");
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

    void maximiseKeepsTheWindowAsItWas_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "Form1";
        QTest::newRow("help") << "AboutBox";
        QTest::newRow("about") << "AboutBox1";
    }
    void maximiseKeepsTheWindowAsItWas() {
        QFETCH(QString, window);
        QWidget* shown = Window(window);
        const QSize size = shown->size();
        QCOMPARE(shown->minimumSize(), size);
        for (int time = 1; time <= 2; ++time) {
            // What the maximise button of Qt's title bar does.
            shown->windowHandle()->setWindowStates(Qt::WindowMaximized);
            QTRY_VERIFY(!shown->isMaximized() && shown->minimumSize() == shown->maximumSize());
            QCOMPARE(shown->size(), size);
            AnsweredFrames(shown);
            QVERIFY(shown->isVisible());
            QCOMPARE(shown->size(), size);
        }
        QCOMPARE(FirstRow(), "Am/Dm/E");
    }

    void maximiseAfterAnotherSizeWasOfferedKeepsTheSize_data() { maximiseKeepsTheWindowAsItWas_data(); }
    void maximiseAfterAnotherSizeWasOfferedKeepsTheSize() {
        QFETCH(QString, window);
        QWidget* shown = Window(window);
        const QSize size = shown->size();
        shown->windowHandle()->setWindowStates(Qt::WindowMaximized);
        // While the size is free, the window takes another: what Qt does with a
        // compositor's configure that still carries the size of an edge drag.
        // That size comes back after the maximised moment.
        shown->resize(size + QSize(94, 33));
        QTRY_VERIFY(!shown->isMaximized() && shown->minimumSize() == shown->maximumSize());
        QTRY_COMPARE(shown->size(), size);
        QCOMPARE(shown->minimumSize(), size);
        AnsweredFrames(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->size(), size);
        QCOMPARE(FirstRow(), "Am/Dm/E");
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    WaylandTest test;
    return Application::Finish(QTest::qExec(&test, argc, argv));
}

#include "wayland_test.moc"
