// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "form1.h"

#include "application.h"
#include "click_filter.h"
#include "fixed_size_keeper.h"
#include "hint_line.h"
#include "menu_keys.h"
#include "run_events.h"
#include "start_panel.h"
#include "window_style.h"

#include "chord_list.h"
#include "messages.h"
#include "result_file.h"
#include "transpose.h"
#include "windows1251.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <vector>

namespace {

constexpr int ClientWidth = 640;
constexpr int ClientHeight = 433;

const char* const CopyRowsCaption = "Копировать результат";

// What a screen reader calls the controls that show no text of their own.
const char* const ResultPanelName = "Аккорды во всех тональностях";
const char* const NotePanelName = "Ноты";
const char* const MenuBarName = "Главное меню";
const char* const StartKeysDescription = "Пробел или Enter: начать работу";
const char* const SavedHint = "Сохранено: %1";
const char* const SaveFailedHint = "Не удалось сохранить: %1";

struct RowLabel {
    const char* name;
    int indent;              // spaces before the instruction, which move it toward the middle
    const char* instruction; // nullptr: empty at start, and a click does nothing
};

// Row r lies at top 24 r; rows 5 to 8 first tell the user how to begin.
constexpr std::array<RowLabel, ladovik::NoteCount> RowLabels{{
    {"qwe", 0, nullptr},
    {"B", 0, nullptr},
    {"H", 0, nullptr},
    {"qwe2", 0, nullptr},
    {"Cdiez", 14, "Введите список аккордов через слэш в поле ввода и нажмите кнопку \"Выполнить\"."},
    {"D", 16, "Вводить аккорды нужно латинскими символами например: Am/Dm/C/Gm#/D#..."},
    {"Ddiez", 15, "Программой обрабатываются только простые мажорные и минорные аккорды."},
    {"E", 15, "Для того чтобы приступить к работе, щелкните мышкой в любом месте панели."},
    {"F", 0, nullptr},
    {"Fdiez", 0, nullptr},
    {"qwe3", 0, nullptr},
    {"Gdiez", 0, nullptr},
}};

const RowLabel& RowEntry(int row) {
    return RowLabels[static_cast<std::size_t>(row - 1)];
}

// "  A:" ... "G#:": the one-letter notes get two spaces, which lines their
// letters up with the sharps.
QString NoteCaption(int row) {
    const QString note = QString::fromLatin1(ladovik::NoteName(row));
    return (note.size() == 1 ? QStringLiteral("  ") : QString()) + note + ':';
}

// Sizes a label to its text, as an auto-sized label does: an empty one keeps
// the width of a space, so it still has an area that takes its own clicks.
void FitToText(QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QString shown = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
    label->resize(metrics.horizontalAdvance(shown), metrics.height());
}

QLabel* MakeFittedLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                        QPoint position) {
    QLabel* label = ladovik::window_style::MakeLabel(parent, name, text, font);
    label->move(position);
    FitToText(label);
    return label;
}

QAction* AddCommand(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    return action;
}

} // namespace

using ladovik::window_style::Hue;
using ladovik::window_style::SerifFont;

TForm1::TForm1(QWidget* parent, std::span<const ladovik::InstallTool> tools)
    : QMainWindow(parent), events_(new ladovik::RunEvents(this)) {
    BuildWindow();
    BuildInputRow();
    BuildPanels();
    BuildHintLine();
    BuildNoteLabels();
    BuildResultLabels();
    BuildMenu();
    BuildCopyCommand();
    BuildServiceMenu(tools);
    ladovik::menu_keys::Install(this);
    ConnectHandlers();
    FixSizeAndCenter();
}

void TForm1::BuildWindow() {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(ladovik::messages::WindowTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(ladovik::window_style::WindowFont());

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(ClientWidth, ClientHeight);
    ladovik::window_style::PaintButtonFace(client_);
    setCentralWidget(client_);
}

void TForm1::BuildInputRow() {
    Label1 = MakeFittedLabel(client_, "Label1", QStringLiteral("Аккорды:"), SerifFont(21), {16, 48});
    ladovik::window_style::SetTextColor(Label1, Hue::Red);

    Edit1 = new QLineEdit(client_);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(120, 48, 361, 23);
    Edit1->setFont(SerifFont(13));
    Edit1->setMaxLength(ladovik::MaxLineLength);
    Edit1->setEnabled(false);
    Edit1->setAccessibleName(Label1->accessibleName());
    Label1->setBuddy(Edit1);
}

void TForm1::BuildPanels() {
    Panel1 = new StartPanel(client_);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(16, 96, 609, 321);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setFont(SerifFont(13));
    Panel1->setAccessibleName(QString::fromUtf8(ResultPanelName));
    // While nothing else can take it, the keyboard focus rests here, so Space
    // or Enter begins work and a screen reader finds the panel.
    Panel1->setFocusPolicy(Qt::TabFocus);
    Panel1->setAccessibleDescription(QString::fromUtf8(StartKeysDescription));

    // Created between the panels, as the tab order (Edit1, Button1) wants.
    Button1 = new QPushButton(QStringLiteral("Выполнить"), client_);
    Button1->setObjectName("Button1");
    Button1->setGeometry(504, 40, 121, 33);
    Button1->setFont(SerifFont(16, true));
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    Button1->setEnabled(false);
    Button1->setAccessibleName(Button1->text());

    // Created last, so it lies over the left edge of Panel1.
    Panel2 = new StartPanel(client_);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(16, 96, 49, 321);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAccessibleName(QString::fromUtf8(NotePanelName));
    // A panel that keeps the focus after a click hands it on to the input line.
    QWidget::setTabOrder(Panel1, Edit1);
}

// In the free strip between the input line and the panels.
void TForm1::BuildHintLine() {
    hint_ = new HintLine(client_, Edit1);
    hint_->setGeometry(120, 74, 505, 18);
}

void TForm1::BuildNoteLabels() {
    for (int row = 1; row <= ladovik::NoteCount; ++row) {
        const QByteArray name = "Label" + QByteArray::number(row + 1);
        QLabel* label = MakeFittedLabel(Panel2, name.constData(), NoteCaption(row), SerifFont(21),
                                        {8, 16 + 24 * (row - 1)});
        ladovik::window_style::SetTextColor(label, Hue::Blue);
        noteLabels_[static_cast<std::size_t>(row - 1)] = label;
    }
}

void TForm1::BuildResultLabels() {
    for (int row = 1; row <= ladovik::NoteCount; ++row) {
        const RowLabel& entry = RowEntry(row);
        const QString text =
            entry.instruction ? QString(entry.indent, ' ') + QString::fromUtf8(entry.instruction) : QString();
        rowLabels_[static_cast<std::size_t>(row - 1)] =
            MakeFittedLabel(Panel1, entry.name, text, Panel1->font(), {56, 24 * row});
        if (!entry.instruction) {
            SetRowText(row, text);
        }
    }
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    bar->setAccessibleName(QString::fromUtf8(MenuBarName));
    // The window font is for the client area; the menu keeps the system's.
    bar->setFont(QApplication::font("QMenuBar"));

    N1 = bar->addMenu(QStringLiteral("&Меню"));
    N1->setObjectName("N1");
    N1->setAccessibleName(N1->title().remove('&'));
    N2 = AddCommand(N1, "N2", "Выполнить");
    N3 = AddCommand(N1, "N3", "Сохранить");
    N4 = AddCommand(N1, "N4", "Помощь");
    N5 = AddCommand(N1, "N5", "О программе");
    N6 = AddCommand(N1, "N6", "Выход");
    N2->setEnabled(false);
    N3->setEnabled(false);
}

// The tools live in a menu of their own after "Меню", which keeps its five
// commands. Each tool adds its commands here.
void TForm1::BuildServiceMenu(std::span<const ladovik::InstallTool> tools) {
    serviceMenu_ = menuBar()->addMenu(QStringLiteral("&Сервис"));
    serviceMenu_->setObjectName("ServiceMenu");
    serviceMenu_->setAccessibleName(serviceMenu_->title().remove('&'));
    const ladovik::ToolHost host{this, serviceMenu_, rowsMenu_, Edit1, hint_, &state_, events_};
    for (const ladovik::InstallTool install : tools) {
        install(host);
    }
    // No tool yet: no empty menu on the bar.
    serviceMenu_->menuAction()->setVisible(!serviceMenu_->isEmpty());
}

// The rows' own menu, on a right click anywhere on the panels, and Ctrl+C
// anywhere in the window but an input line with a selection.
void TForm1::BuildCopyCommand() {
    copyRows_ = new QAction(QString::fromUtf8(CopyRowsCaption), this);
    copyRows_->setObjectName("CopyRows");
    copyRows_->setShortcut(QKeySequence::Copy);
    copyRows_->setShortcutContext(Qt::WindowShortcut);
    copyRows_->setEnabled(false);
    addAction(copyRows_);

    rowsMenu_ = new QMenu(this);
    rowsMenu_->setObjectName("RowsMenu");
    rowsMenu_->setAccessibleName(QString::fromUtf8(ResultPanelName));
    rowsMenu_->addAction(copyRows_);

    std::vector<QWidget*> areas{Panel1, Panel2};
    areas.insert(areas.end(), noteLabels_.begin(), noteLabels_.end());
    areas.insert(areas.end(), rowLabels_.begin(), rowLabels_.end());
    for (QWidget* area : areas) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        Application::ConnectGuarded(area, &QWidget::customContextMenuRequested, this,
                                    [this, area](QPoint at) { rowsMenu_->popup(area->mapToGlobal(at)); });
    }
    // The input line takes Ctrl+C for itself even with nothing selected.
    Edit1->installEventFilter(this);
}

void TForm1::ConnectHandlers() {
    startClicks_ = new ClickFilter(this);
    startClicks_->Watch(Panel1);
    startClicks_->Watch(Panel2);
    for (int row = 1; row <= ladovik::NoteCount; ++row) {
        if (RowEntry(row).instruction) {
            startClicks_->Watch(rowLabels_[static_cast<std::size_t>(row - 1)]);
        }
    }
    Application::ConnectGuarded(startClicks_, &ClickFilter::clicked, this, &TForm1::prStart);
    for (StartPanel* panel : {Panel1, Panel2}) {
        Application::ConnectGuarded(panel, &StartPanel::pressed, this, &TForm1::StartFromKeyboard);
    }
    Application::ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm1::prExecute);
    Application::ConnectGuarded(N2, &QAction::triggered, this, &TForm1::prExecute);
    Application::ConnectGuarded(N3, &QAction::triggered, this, &TForm1::prSave);
    Application::ConnectGuarded(N4, &QAction::triggered, this, &TForm1::N4Click);
    Application::ConnectGuarded(N5, &QAction::triggered, this, &TForm1::N5Click);
    Application::ConnectGuarded(N6, &QAction::triggered, this, &TForm1::N6Click);
    Application::ConnectGuarded(copyRows_, &QAction::triggered, this, &TForm1::CopyRowsClick);
    // The hint names the file a save wrote, or the one it tried; the error box
    // of a failed save keeps its own text.
    Application::ConnectGuarded(this, &TForm1::saveFinished, this, [this](const QString& path, bool saved) {
        hint_->Show(
            QString::fromUtf8(saved ? SavedHint : SaveFailedHint).arg(QDir::toNativeSeparators(path)));
    });
}

void TForm1::FixSizeAndCenter() {
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    new FixedSizeKeeper(this);
    ladovik::window_style::PlaceCentred(this);
}

void TForm1::SetRowText(int row, const QString& text) {
    QLabel* label = rowLabels_[static_cast<std::size_t>(row - 1)];
    label->setText(text);
    FitToText(label);
    // An empty row is announced by its note, a full one by its note and chords.
    const QString note = noteLabels_[static_cast<std::size_t>(row - 1)]->accessibleName();
    label->setAccessibleName(text.isEmpty() ? note : note + ' ' + text);
}

void TForm1::SetSecondaryWindows(QWidget* helpWindow, QWidget* aboutWindow) {
    helpWindow_ = helpWindow;
    aboutWindow_ = aboutWindow;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !Edit1->hasSelectedText()) {
        copyRows_->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Space or Enter that nothing else took: while waiting, it begins work. The
// input line and the button are disabled then, so it comes from the panel.
void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool startKey =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!state_.Started && startKey && plain) {
        StartFromKeyboard();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::prStart() {
    if (state_.Started) {
        return;
    }
    ladovik::FillChordTables(state_);
    Edit1->setEnabled(true);
    Button1->setEnabled(true);
    for (int row = 1; row <= ladovik::NoteCount; ++row) {
        if (RowEntry(row).instruction) {
            SetRowText(row, QString());
        }
    }
    state_.Started = true;
    N2->setEnabled(true);
    // The panels go back to taking no focus; one that has it keeps it, as a
    // click must not move the focus, and Tab goes on to the input line.
    for (StartPanel* panel : {Panel1, Panel2}) {
        panel->SetWaiting(false);
        panel->setFocusPolicy(Qt::NoFocus);
        panel->setAccessibleDescription(QString());
    }
    emit events_->started();
}

void TForm1::StartFromKeyboard() {
    if (state_.Started) {
        return;
    }
    prStart();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::prExecute() {
    // Every character becomes one byte; one the code page lacks (half an
    // emoji cut off by the length limit too) becomes a byte in no chord name.
    const std::string bytes = ladovik::Utf8ToWindows1251(Edit1->text().toUtf8().toStdString())
                                  .value_or(std::string(1, ladovik::UnmappableByte));
    ladovik::SplitChordList(state_, bytes);
    if (ladovik::TransposeAll(state_) != ladovik::TransposeResult::Success) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                        QString::fromUtf8(ladovik::messages::ChordError), QMessageBox::Ok, this);
        box.exec();
        emit events_->refused();
        return;
    }
    // The rows are made of table names, which are ASCII.
    for (int row = 1; row <= ladovik::NoteCount; ++row) {
        SetRowText(row, QString::fromLatin1(state_.ResultRows[row]));
    }
    N3->setEnabled(true);
    copyRows_->setEnabled(true);
    emit events_->executed();
}

// The save runs on Qt's thread pool: a FIFO nobody reads, a lock held
// elsewhere (5 s without progress at most) or a slow disk can keep it
// waiting, and meanwhile the window paints and answers the desktop, under a
// busy cursor. It takes no input until the save is over, so nothing changes
// under it, and the commands that would run or save again are disabled. A
// failed save throws here, on this thread, and the application's error box
// shows it.
void TForm1::prSave() {
    if (saving_) {
        return; // asked again while it waits (not by the user, whose input waits too)
    }
    const QString path = QDir::current().absoluteFilePath(QString::fromUtf8(ladovik::ResultFileName));
    QFutureWatcher<std::exception_ptr> saver;
    {
        const QScopedValueRollback busy(saving_, true);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const bool canRun = N2->isEnabled();
        const bool canSave = N3->isEnabled();
        N2->setEnabled(false);
        N3->setEnabled(false);
        QEventLoop waiting;
        connect(&saver, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
        saver.setFuture(QtConcurrent::run([rows = state_]() -> std::exception_ptr {
            try {
                ladovik::SaveResults(rows);
                return nullptr;
            } catch (...) {
                return std::current_exception();
            }
        }));
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
        // The loop also ends when the program does; the save is finished all the same.
        saver.waitForFinished();
        N2->setEnabled(canRun);
        N3->setEnabled(canSave);
        QGuiApplication::restoreOverrideCursor();
    }
    const std::exception_ptr failure = saver.result();
    emit saveFinished(path, !failure);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TForm1::N4Click() {
    ladovik::window_style::BringUp(helpWindow_);
}

void TForm1::N5Click() {
    ladovik::window_style::BringUp(aboutWindow_);
}

void TForm1::N6Click() {
    close();
}

// The rows as ladovik-cli prints them; table names and note names are ASCII.
void TForm1::CopyRowsClick() {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(ladovik::LabelledRows(state_)));
}
