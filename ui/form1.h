// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"
#include "tool_list.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class ClickFilter;
class HintLine;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class StartPanel;

namespace ladovik {
class RunEvents;
}

// The main window: the input line, the panel of twelve rows and the menu. It
// owns the one ChordState the program works on, and hands the tools of its
// "Сервис" menu a ToolHost instead of itself.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Each of `tools` adds its commands to "Сервис"; by default the program's own.
    explicit TForm1(QWidget* parent = nullptr,
                    std::span<const ladovik::InstallTool> tools = ladovik::StandardTools());

    // The help and the about window, created hidden after this one.
    void SetSecondaryWindows(QWidget* helpWindow, QWidget* aboutWindow);

    // The tools' menu, the panels' right-click menu and the input line.
    QMenu* ServiceMenu() const { return serviceMenu_; }
    QMenu* RowsMenu() const { return rowsMenu_; }
    QLineEdit* InputLine() const { return Edit1; }

signals:
    // A save ended, well or not; path is the absolute name of the file it
    // wrote or tried to write.
    void saveFinished(const QString& path, bool saved);

public slots:
    void prStart();
    // Begins work from the keyboard or a screen reader: the input line takes the focus.
    void StartFromKeyboard();
    void prExecute();
    void prSave();
    void N4Click();
    void N5Click();
    void N6Click();
    void CopyRowsClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildWindow();
    void BuildInputRow();
    void BuildPanels();
    void BuildHintLine();
    void BuildNoteLabels();
    void BuildResultLabels();
    void BuildMenu();
    void BuildServiceMenu(std::span<const ladovik::InstallTool> tools);
    void BuildCopyCommand();
    void ConnectHandlers();
    void FixSizeAndCenter();

    void SetRowText(int row, const QString& text);

    ladovik::ChordState state_;
    ladovik::RunEvents* events_ = nullptr; // what the tools follow
    bool saving_ = false;                  // a save is waiting on its thread

    QWidget* client_ = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    StartPanel* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    StartPanel* Panel2 = nullptr;
    HintLine* hint_ = nullptr;
    std::array<QLabel*, ladovik::NoteCount> noteLabels_{};
    std::array<QLabel*, ladovik::NoteCount> rowLabels_{}; // qwe ... Gdiez, row 1 first

    QMenu* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QMenu* serviceMenu_ = nullptr; // "Сервис": the tools, after "Меню"
    QAction* copyRows_ = nullptr;  // on the panels' own menu, and Ctrl+C
    QMenu* rowsMenu_ = nullptr;

    ClickFilter* startClicks_ = nullptr;
    QPointer<QWidget> helpWindow_;
    QPointer<QWidget> aboutWindow_;
};
