// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// The windows' player of chords on its own clock: the test pulls the sound as
// a device would, so nothing is heard and the chords change when the test says.

#include "chord_activation.h"
#include "chord_player.h"
#include "fluid_synth_library.h"
#include "song_play_controls.h"
#include "song_playback.h"
#include "song_window.h"
#include "sound_messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

using ladovik::sound::Player;

namespace {

// Drives ChordPlayer and the widgets built on it: a strummed diagram, a song played from a result
// box, the play controls and the song window. Where a test needs sound it builds the player from
// Pulled(), waits for the engine with WaitLoaded(), and then moves time on with Pull(), so a chord
// changes at a moment the test has chosen. The tests without sound name a sound font or a driver
// that does not exist and look for the hint. Marked() tells which chord the result box shows as
// sounding.
Player::Setup Pulled() {
    return {{LADOVIK_TEST_SOUNDFONT}, {}, true};
}

// The sound of `seconds`, taken in blocks as a device takes it, the event loop running between.
void Pull(ChordPlayer& player, double seconds) {
    // The loop takes whole blocks, so a call may run up to 511 frames past the time asked for.
    // Repeated calls add up this excess, which is why the checks sit well away from a chord
    // change.
    constexpr int Block = 512;
    std::vector<float> left(Block);
    std::vector<float> right(Block);
    for (int frame = 0; frame < ladovik::sound::FrameAt(seconds); frame += Block) {
        player.Engine()->Pull(left.data(), right.data(), Block);
        // True at frame 0 and then at every sixteenth block, 8192 frames apart, so signals queued
        // by the engine reach the widgets while the sound goes on.
        if (frame % (Block * 16) == 0) {
            QTest::qWait(35);
        }
    }
    // Lets whatever the last blocks caused reach the widgets before the caller looks at them.
    QTest::qWait(50);
}

// Reads the extra selections, which is where the playback puts its mark, and not the text cursor.
// With no mark the result is a null string, which compares equal to an empty one.
QString Marked(QPlainTextEdit& result) {
    const auto selections = result.extraSelections();
    return selections.isEmpty() ? QString() : selections.first().cursor.selectedText();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot named before that ending.
class ChordPlayerTest : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing in this process has touched FluidSynth.
    void loadsFluidSynthOnlyOnTheFirstStrum() {
        ChordPlayer player(Pulled());
        QWidget diagram;
        ChordActivation::Install(
            &diagram,
            [] {
                return ladovik::sound::Shape{45, 52, 57, 60, 64};
            },
            &player);
        // Neither making the player nor installing it on a diagram creates the engine; the click
        // below does.
        QCOMPARE(player.Engine(), nullptr);
        QVERIFY(!ladovik::sound::FluidSynthInProcess());
        QTest::mouseClick(&diagram, Qt::LeftButton);
        QVERIFY(player.Engine() != nullptr);
        // The strum was asked for before the sound had loaded, and must still be playing once it
        // has.
        QCOMPARE(player.Engine()->WaitLoaded(), Player::State::Playing);
        QVERIFY(ladovik::sound::FluidSynthInProcess());
    }

    void aDiagramStrumsOnAClickEnterOrSpace() {
        ChordPlayer player(Pulled());
        QWidget diagram;
        // Counts calls of the shape callback, so the test sees each activation without waiting for
        // sound.
        int strums = 0;
        ChordActivation::Install(
            &diagram,
            [&strums] {
                ++strums;
                return ladovik::sound::Shape{45, 52, 57};
            },
            &player);
        QCOMPARE(diagram.focusPolicy(), Qt::StrongFocus);
        QTest::mouseClick(&diagram, Qt::LeftButton);
        QTest::keyClick(&diagram, Qt::Key_Return);
        // A keypad Enter arrives with KeypadModifier set, so that modifier has to be accepted
        // although Control with Space, below, is refused.
        QTest::keyClick(&diagram, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(&diagram, Qt::Key_Space);
        QCOMPARE(strums, 4);
        // Another mouse button, a letter and a Space with Control must all leave the count at 4.
        QTest::mouseClick(&diagram, Qt::RightButton);
        QTest::keyClick(&diagram, Qt::Key_A);
        QTest::keyClick(&diagram, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(strums, 4);
    }

    void withoutSoundTheHintComesAndNothingElse_data() {
        QTest::addColumn<QString>("soundFont");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("hint");
        QTest::newRow("NoSoundFont") << "/nonexistent/none.sf2"
                                     << "" << ladovik::sound::messages::NoSoundFontHint;
        // The sound font is the real one here, so the driver is what fails and the other hint is
        // expected.
        QTest::newRow("NoDevice") << LADOVIK_TEST_SOUNDFONT << "ladovik-no-such-driver"
                                  << ladovik::sound::messages::NoDeviceHint;
    }

    void withoutSoundTheHintComesAndNothingElse() {
        QFETCH(QString, soundFont);
        QFETCH(QString, driver);
        QFETCH(QString, hint);
        // The last field is false, unlike in Pulled(), so the player has to open a device itself.
        ChordPlayer player({{soundFont.toStdString()}, driver.toStdString(), false});
        QSignalSpy hints(&player, &ChordPlayer::Unavailable);
        QSignalSpy chords(&player, &ChordPlayer::ChordChanged);
        player.Play({{{45, 52}, 4}, {{40, 47}, 4}}, 120);
        // The first failure is reported later through the event loop, hence the wait of up to five
        // seconds.
        QVERIFY(hints.wait(5000));
        QCOMPARE(hints.takeFirst().at(0).toString(), hint);
        QVERIFY(!player.Busy());
        // Asked again, the hint comes again, at once.
        player.Strum({45});
        // takeFirst() emptied the spy, so this counts the second hint alone. Nothing waits in
        // between: Strum() itself has to emit it.
        QCOMPARE(hints.count(), 1);
        QCOMPARE(chords.count(), 0);
    }

    void aSongIsPlayedWithTheChordSoundingMarked() {
        ChordPlayer player(Pulled());
        QPlainTextEdit result;
        result.setReadOnly(true);
        // The Cyrillic line has 14 letters of two UTF-8 bytes each, so byte offsets after it run
        // 14 ahead of the editor's positions. The mark on E is right only if this is allowed for.
        const auto sheet = ladovik::music::TransposeSheet("Am      Dm\r\nТихо падает снег\r\nE\r\n", {});
        // The editor counts a line break as one position, so the carriage returns are taken out of
        // the shown text, while Play() gets the sheet as it is.
        result.setPlainText(QString::fromStdString(sheet.text).remove(QLatin1Char('\r')));
        SongPlayback playback(&result, &player);
        QSignalSpy sounding(&playback, &SongPlayback::ChordSounding);
        // 240 beats a minute: a chord a second.
        playback.Play(sheet,
                      {ladovik::music::Notation::German, ladovik::sound::Spacing::Bar, nullptr, 0, 240});
        QVERIFY(playback.Active());
        QCOMPARE(player.Engine()->WaitLoaded(), Player::State::Playing);
        QStringList marked;
        // Looks in the middle of each chord, at about 0.5, 1.5 and 2.5 seconds, away from the
        // changes at 1 and 2.
        for (int second = 0; second < 3; ++second) {
            Pull(player, 0.5);
            marked << Marked(result);
            Pull(player, 0.5);
        }
        QCOMPARE(marked, (QStringList{"Am", "Dm", "E"}));
        // Carries the clock to about 4.2 seconds, past the three seconds of chords, so the play
        // ends by itself.
        Pull(player, 1.2);
        QVERIFY(!playback.Active());
        QCOMPARE(Marked(result), QString());
        // An index of -1 says that no chord is sounding.
        QCOMPARE(sounding.last().at(0).toInt(), -1);
    }

    void spacePausesAndEscStopsBeforeTheWindowsOwnEsc() {
        ChordPlayer player(Pulled());
        QWidget window;
        auto* result = new QPlainTextEdit(&window);
        result->setReadOnly(true);
        auto* typing = new QTextEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(result);
        layout->addWidget(typing);
        // Counts how often Esc gets through to the window's own shortcut.
        int closes = 0;
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), &window), &QShortcut::activated,
                [&closes] { ++closes; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto sheet = ladovik::music::TransposeSheet("Am Dm E\n", {});
        result->setPlainText(QString::fromStdString(sheet.text));
        SongPlayback playback(result, &player);
        playback.Play(sheet, {});
        QCOMPARE(player.Engine()->WaitLoaded(), Player::State::Playing);
        Pull(player, 0.1);
        QCOMPARE(Marked(*result), QString("Am"));

        result->setFocus();
        QTest::keyClick(result, Qt::Key_Space);
        QVERIFY(player.Paused());
        Pull(player, 5); // longer than the song: paused, it does not move on
        QCOMPARE(Marked(*result), QString("Am"));
        QTest::keyClick(result, Qt::Key_Space);
        QVERIFY(!player.Paused());
        // Where text is typed, Space is a space.
        typing->setFocus();
        QTest::keyClick(typing, Qt::Key_Space);
        QCOMPARE(typing->toPlainText(), QString(" "));
        QVERIFY(!player.Paused());

        QTest::keyClick(result, Qt::Key_Escape);
        QVERIFY(!playback.Active());
        QCOMPARE(player.Engine()->Now(), Player::State::Idle);
        QCOMPARE(Marked(*result), QString());
        // The Esc that stopped the play was used up by it. With nothing playing, the same key
        // reaches the window and the count becomes 1.
        QCOMPARE(closes, 0);
        QTest::keyClick(result, Qt::Key_Escape);
        QCOMPARE(closes, 1);
    }

    void changingTheResultStopsThePlay() {
        ChordPlayer player(Pulled());
        QPlainTextEdit result;
        const auto sheet = ladovik::music::TransposeSheet("Am Dm E\n", {});
        result.setPlainText(QString::fromStdString(sheet.text));
        SongPlayback playback(&result, &player);
        playback.Play(sheet, {});
        QCOMPARE(player.Engine()->WaitLoaded(), Player::State::Playing);
        // The marks belong to the old text, so replacing it has to stop the play at once, with no
        // turn of the event loop.
        result.setPlainText("Hm Em F#\n");
        QVERIFY(!playback.Active());
        QCOMPARE(player.Engine()->Now(), Player::State::Idle);
    }

    // «Проиграть» stops for a new sheet, though the result's text stays the same.
    void aNewSheetStopsThePlay() {
        ChordPlayer player(Pulled());
        QWidget window;
        auto* result = new QPlainTextEdit(&window);
        auto* controls = new SongPlayControls(result, &window, &player);
        const auto sheet = ladovik::music::TransposeSheet("Am Dm E\n", {});
        result->setPlainText(QString::fromStdString(sheet.text));
        controls->SetSheet(sheet, ladovik::music::Notation::German, 0);
        QTest::mouseClick(controls->PlayButton(), Qt::LeftButton);
        QCOMPARE(player.Engine()->WaitLoaded(), Player::State::Playing);
        QVERIFY(controls->Playback()->Active());
        // The sheet is the same and the result box is not touched, so SetSheet() alone can have
        // stopped the play.
        controls->SetSheet(sheet, ladovik::music::Notation::English, 0);
        QVERIFY(!controls->Playback()->Active());
        QCOMPARE(player.Engine()->Now(), Player::State::Idle);
        QCOMPARE(controls->PlayButton()->text(), QStringLiteral("Прои&грать"));
    }

    // The window's own shared player, with no device (the test's driver is one FluidSynth lacks).
    void theSongWindowTellsOnItsLineThatThereIsNoSound() {
        SongWindow window;
        window.show();
        auto* play = window.findChild<QPushButton*>("PlayButton");
        auto* hint = window.findChild<QLabel*>("SoundHint");
        QVERIFY(play && hint);
        QVERIFY(!play->isEnabled()); // no song, no chords
        window.findChild<QPlainTextEdit*>("Source")->setPlainText("Am      Dm\nТихо падает снег\n");
        QVERIFY(play->isEnabled());
        QTest::mouseClick(play, Qt::LeftButton);
        // The player reports the missing device through the event loop, so the label is polled and
        // not read at once.
        QTRY_VERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QString::fromUtf8(ladovik::sound::messages::NoDeviceHint));
        QCOMPARE(play->text(), QStringLiteral("Прои&грать"));
        QVERIFY(!window.findChild<SongPlayControls*>()->Playback()->Active());
    }
};

// Makes the QApplication the widgets need and runs the slots. The .moc include after it is
// required because a class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(ChordPlayerTest)
#include "chord_player_test.moc"
