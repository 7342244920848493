// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// A screen reader names a drop-down list by its label from start-up: the song
// window's, with no capo window ever made in the process.

#include "window_test_support.h"

#include "application.h"
#include "capo_window.h"
#include "form1.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <memory>

class AccessibleComboTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ladovik::ui_test::HideOffscreenNotices(); }
    void cleanupTestCase() { ladovik::ui_test::RestoreMessageHandler(); }

    void songWindowsListsAreNamedByTheirLabels() {
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ladovik::ui_test::Find<QAction>(form.get(), "SongCommand")->trigger();
        auto* song = ladovik::ui_test::Find<QWidget>(form.get(), "SongWindow");
        QVERIFY(QTest::qWaitForWindowExposed(song));
        QVERIFY(!form->findChild<CapoWindow*>());

        auto* notation = ladovik::ui_test::Find<QComboBox>(song, "Notation");
        notation->setCurrentIndex(1);
        const auto* label = ladovik::ui_test::Find<QLabel>(song, "NotationLabel");
        QCOMPARE(label->buddy(), notation);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(notation);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::ComboBox);
        // The label's words, never what is chosen.
        QCOMPARE(list->text(QAccessible::Name), "Запись аккордов");
        QCOMPARE(list->text(QAccessible::Value), notation->currentText());
        QVERIFY(list->text(QAccessible::Name) != notation->currentText());
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    AccessibleComboTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessible_combo_test.moc"
