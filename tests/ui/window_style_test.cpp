// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// What every window shares: colours that stay readable on light and dark
// palettes, also when the palette changes under open windows, and where a
// window opens on screens of any size.

#include "window_test_support.h"

#include "about_window.h"
#include "application.h"
#include "form1.h"
#include "help_window.h"
#include "window_style.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// What is painted behind a widget: the window colour of the nearest ancestor
// that fills its background.
QColor BackgroundOf(const QWidget* widget) {
    // A top-level window ends the climb even if it does not fill its background, so its own
    // palette answers when no widget on the way does. A label that leaves its background unfilled
    // is thus measured against the panel or window that shows through.
    while (widget->parentWidget() && !widget->autoFillBackground()) {
        widget = widget->parentWidget();
    }
    return widget->palette().color(QPalette::Window);
}

// A dark desktop theme: light text on dark grey.
QPalette DarkPalette() {
    // The first colour is the button's, the second the window's. They differ on purpose of the
    // checks below: a window painted in the Window colour instead of the Button colour would show
    // up here as #2a2a2a against #353535.
    QPalette palette(QColor("#353535"), QColor("#2a2a2a"));
    palette.setColor(QPalette::WindowText, QColor("#eeeeee"));
    palette.setColor(QPalette::Text, QColor("#eeeeee"));
    palette.setColor(QPalette::ButtonText, QColor("#eeeeee"));
    return palette;
}

} // namespace

// Each test slot runs once for every row of the slot with the same name and "_data" appended. Rows
// that need windows build their own, so only the application palette and the message handler
// outlive a row.
class WindowStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ladovik::ui_test::HideOffscreenNotices(); }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }
    // Runs after each row, also when a check failed and left the test early, so a dark palette set
    // in one row cannot colour the windows of the next.
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // The measure the shades are chosen by, against WCAG's and WebAIM's published figures.
    void contrastIsWcags_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21. The
        // next row swaps the two colours and expects the same figure: the order of the arguments
        // must not matter.
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor("#777777") << QColor("#777777") << 1.0;
        QTest::newRow("#777 on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void contrastIsWcags() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        // The expected figures are rounded to two decimals, hence a tolerance of half the last
        // place. Pure red on white comes to about 3.998 by the WCAG formula and still matches 4.0.
        QVERIFY2(std::abs(ladovik::window_style::Contrast(text, background) - ratio) < 0.005,
                 qPrintable(QString::number(ladovik::window_style::Contrast(text, background))));
    }

    void colouredTextsStayReadable_data() {
        QTest::addColumn<QPalette>("built");   // while the windows are made
        QTest::addColumn<QPalette>("palette"); // when they are looked at
        QTest::addColumn<bool>("pureHues");    // red and blue as they are
        const QPalette light = QApplication::style()->standardPalette();
        QTest::newRow("light") << light << light << true;
        QTest::newRow("dark") << DarkPalette() << DarkPalette() << false;
        // Pure blue on black reaches only (0.0722 + 0.05) / 0.05, about 2.44, so it has to be
        // lightened to pass the limit of 3.
        QTest::newRow("black") << QPalette(QColor(Qt::black)) << QPalette(QColor(Qt::black)) << false;
        // A light face on which pure red is still too weak, at about 2.6. Being light is therefore
        // no reason to keep the pure hues. The flag covers the whole row: with false only the hue
        // is compared, so a colour that did not need changing passes too.
        QTest::newRow("Windows grey") << QPalette(QColor("#d4d0c8")) << QPalette(QColor("#d4d0c8")) << false;
        QTest::newRow("turned dark while open") << light << DarkPalette() << false;
        QTest::newRow("turned light while open") << DarkPalette() << light << true;
    }
    void colouredTextsStayReadable() {
        QFETCH(QPalette, built);
        QFETCH(QPalette, palette);
        QFETCH(bool, pureHues);
        // Must come before the windows are made, so that they take their first colours from this
        // palette. Where the second palette differs, the checks below see only what the windows
        // changed by themselves while open.
        QApplication::setPalette(built);
        TForm1 form;
        TAboutBox1 about;
        TAboutBox help;
        QApplication::setPalette(palette);
        QCoreApplication::sendPostedEvents(); // the windows hear of it through the event loop
        // The faces are settled first, because the contrast checks further down measure each text
        // against this same background.
        QCOMPARE(BackgroundOf(ladovik::ui_test::Find<QLabel>(&form, "Label1")),
                 palette.color(QPalette::Button));
        QCOMPARE(BackgroundOf(ladovik::ui_test::Find<QLabel>(&about, "Label4")),
                 palette.color(QPalette::Button));
        // The memo's paper has the colour of a menu, not the usual Base colour. A palette
        // registered for QMenu counts here; without one, the application's own is returned.
        const auto* memo = ladovik::ui_test::Find<QPlainTextEdit>(&help, "Memo1");
        QCOMPARE(memo->palette().color(QPalette::Base),
                 QApplication::palette("QMenu").color(QPalette::Window));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(&about, "Label4")->palette().color(QPalette::WindowText),
                 palette.color(QPalette::WindowText));
        QCOMPARE(ladovik::ui_test::Find<QLabel>(&form, "HintLine")->palette().color(QPalette::WindowText),
                 palette.color(QPalette::WindowText));
        struct Coloured {
            // The window goes with the name because both the main and the about window have a
            // "Label2".
            const QWidget* window;
            QString name;
            QColor hue;
        };
        std::vector<Coloured> texts{
            {&form, "Label1", Qt::red}, {&about, "ProductName", Qt::red}, {&about, "Label2", Qt::blue}};
        for (int note = 2; note <= 13; ++note) {
            texts.push_back({&form, QString("Label%1").arg(note), Qt::blue});
        }
        // The about picture's marks (the chart's x and o at its top) keep to the text colour.
        const auto* picture = ladovik::ui_test::Find<QLabel>(&about, "ProgramIcon");
        // The coordinates are pixels of the picture itself: the label scales it only while
        // painting. In the rows that change the palette, this pixel is right only if the about
        // window drew its picture again.
        const QColor mark = picture->pixmap().toImage().pixelColor(4, 1);
        QVERIFY2(ladovik::window_style::Contrast(mark, BackgroundOf(picture)) >= 3.0,
                 qPrintable(mark.name()));
        for (const Coloured& text : texts) {
            const auto* label = ladovik::ui_test::Find<QLabel>(text.window, text.name);
            // The colour is read through the role the label really draws with, so the check holds
            // even if the text is not drawn in WindowText.
            const QColor shown = label->palette().color(label->foregroundRole());
            const double contrast = ladovik::window_style::Contrast(shown, BackgroundOf(label));
            QVERIFY2(contrast >= 3.0, qPrintable(QString("%1 %2 on %3: %4:1")
                                                     .arg(text.name, shown.name(), BackgroundOf(label).name())
                                                     .arg(contrast, 0, 'f', 2)));
            if (pureHues) {
                QCOMPARE(shown, text.hue);
            } else {
                // Still the same hue, only lighter or darker.
                QCOMPARE(shown.hsvHue(), text.hue.hsvHue());
            }
        }
    }

    void windowOpensCentredWithItsTitleBarOnScreen_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        // Half the free space on each side: (1024 - 640) / 2 = 192 and (768 - 452) / 2 = 158.
        QTest::newRow("room to spare") << QSize(640, 452) << QRect(0, 0, 1024, 768) << QPoint(192, 158);
        QTest::newRow("panel above") << QSize(640, 452) << QRect(0, 32, 1024, 736) << QPoint(192, 174);
        // The screen's own origin is added: 1920 + (1280 - 298) / 2 = 2411. The odd remainder is
        // dropped: (1024 - 249) / 2 gives 387.
        QTest::newRow("second screen") << QSize(298, 249) << QRect(1920, 0, 1280, 1024) << QPoint(2411, 387);
        QTest::newRow("screen smaller than the window")
            << QSize(640, 452) << QRect(0, 0, 600, 400) << QPoint(0, 0);
        // Each axis is held on its own: x would be -20 and stops at 0, while y is still centred at
        // 24 + (744 - 452) / 2 = 170.
        QTest::newRow("too narrow only") << QSize(640, 452) << QRect(0, 24, 600, 744) << QPoint(0, 170);
        // The limit is the corner of the available area, not zero: centring would give 28 and -36,
        // and the panel's edges make it 48 and 24.
        QTest::newRow("smaller, with a panel")
            << QSize(593, 496) << QRect(48, 24, 552, 376) << QPoint(48, 24);
    }
    void windowOpensCentredWithItsTitleBarOnScreen() {
        QFETCH(QSize, window);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(ladovik::window_style::CentredPosition(window, available), topLeft);
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    WindowStyleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_style_test.moc"
