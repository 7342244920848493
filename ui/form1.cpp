#include "form1.h"

#include "application.h"
#include "click_filter.h"
#include "text_style.h"

#include "core/chord_list.h"
#include "core/messages.h"
#include "core/result_file.h"
#include "core/transpose.h"
#include "core/windows1251.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int ClientWidth = 640;
constexpr int ClientHeight = 433;

const char* const Caption = "Транспонирование аккордов";
const char* const WindowFontFamily = "MS Sans Serif";
constexpr int WindowFontHeight = 11;

// What a screen reader calls the controls that show no text of their own.
const char* const ResultPanelName = "Аккорды во всех тональностях";
const char* const NotePanelName = "Ноты";
const char* const MenuBarName = "Главное меню";

struct NoteLabel {
    const char* name;
    int top;
    const char* caption;
};

// The one-letter notes get two spaces, which lines their letters up with the sharps.
constexpr std::array<NoteLabel, ladovik::NoteCount> NoteLabels{{
    {"Label2", 16, "  A:"},
    {"Label3", 40, "  B:"},
    {"Label4", 64, "  H:"},
    {"Label5", 88, "  C:"},
    {"Label6", 112, "C#:"},
    {"Label7", 136, "  D:"},
    {"Label8", 160, "D#:"},
    {"Label9", 184, "  E:"},
    {"Label10", 208, "  F:"},
    {"Label11", 232, "F#:"},
    {"Label12", 256, "  G:"},
    {"Label13", 280, "G#:"},
}};

struct RowLabel {
    const char* name;
    int top;
    int indent;              // spaces before the instruction, which move it toward the middle
    const char* instruction; // nullptr: empty at start, and a click does nothing
};

// Rows 5 to 8 first tell the user how to begin.
constexpr std::array<RowLabel, ladovik::NoteCount> RowLabels{{
    {"qwe", 24, 0, nullptr},
    {"B", 48, 0, nullptr},
    {"H", 72, 0, nullptr},
    {"qwe2", 96, 0, nullptr},
    {"Cdiez", 120, 14, "Введите список аккордов через слэш в поле ввода и нажмите кнопку \"Выполнить\"."},
    {"D", 144, 16, "Вводить аккорды нужно латинскими символами например: Am/Dm/C/Gm#/D#..."},
    {"Ddiez", 168, 15, "Программой обрабатываются только простые мажорные и минорные аккорды."},
    {"E", 192, 15, "Для того чтобы приступить к работе, щелкните мышкой в любом месте панели."},
    {"F", 216, 0, nullptr},
    {"Fdiez", 240, 0, nullptr},
    {"qwe3", 264, 0, nullptr},
    {"Gdiez", 288, 0, nullptr},
}};

// Sizes a label to its text, as an auto-sized label does: an empty one keeps
// the width of a space, so it still has an area that takes its own clicks.
void FitToText(QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QString shown = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
    label->resize(metrics.horizontalAdvance(shown), metrics.height());
}

// A label that sizes itself to its text and keeps clicks to itself: a click on
// it never reaches the panel below.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint position) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setAccessibleName(text.trimmed());
    label->move(position);
    FitToText(label);
    return label;
}

// Shows a secondary window, or brings it to the front if it is already shown.
void BringUp(QWidget* window) {
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

QAction* AddCommand(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    return action;
}

} // namespace

using text_style::SerifFont;
using text_style::SetTextColor;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    BuildWindow();
    BuildInputRow();
    BuildPanels();
    BuildNoteLabels();
    BuildResultLabels();
    BuildMenu();
    ConnectHandlers();
    FixSizeAndCenter();
}

void TForm1::BuildWindow() {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(WindowFontFamily);
    font.setPixelSize(WindowFontHeight);
    setFont(font);

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(ClientWidth, ClientHeight);
    // Button face, given as the background colour: a background role of Button
    // would turn every label's text colour into ButtonText.
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
}

void TForm1::BuildInputRow() {
    Label1 = MakeLabel(client_, "Label1", QStringLiteral("Аккорды:"), {16, 48});
    Label1->setFont(SerifFont(21));
    SetTextColor(Label1, Qt::red);
    FitToText(Label1);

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
    Panel1 = new QFrame(client_);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(16, 96, 609, 321);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setFont(SerifFont(13));
    Panel1->setAccessibleName(QString::fromUtf8(ResultPanelName));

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
    Panel2 = new QFrame(client_);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(16, 96, 49, 321);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAccessibleName(QString::fromUtf8(NotePanelName));
}

void TForm1::BuildNoteLabels() {
    for (std::size_t i = 0; i < NoteLabels.size(); ++i) {
        const NoteLabel& entry = NoteLabels[i];
        QLabel* label = MakeLabel(Panel2, entry.name, QString::fromUtf8(entry.caption), {8, entry.top});
        label->setFont(SerifFont(21));
        SetTextColor(label, Qt::blue);
        FitToText(label);
        noteLabels_[i] = label;
    }
}

void TForm1::BuildResultLabels() {
    for (std::size_t i = 0; i < RowLabels.size(); ++i) {
        const RowLabel& entry = RowLabels[i];
        const QString text =
            entry.instruction ? QString(entry.indent, ' ') + QString::fromUtf8(entry.instruction) : QString();
        rowLabels_[i] = MakeLabel(Panel1, entry.name, text, {56, entry.top});
        if (!entry.instruction) {
            SetRowText(static_cast<int>(i) + 1, text);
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

void TForm1::ConnectHandlers() {
    startClicks_ = new ClickFilter(this);
    startClicks_->Watch(Panel1);
    startClicks_->Watch(Panel2);
    for (int row = 5; row <= 8; ++row) {
        startClicks_->Watch(rowLabels_[static_cast<std::size_t>(row - 1)]);
    }
    connect(startClicks_, &ClickFilter::clicked, this, Application::Guarded([this] { prStart(); }));

    const auto execute = [this] { prExecute(); };
    connect(Button1, &QPushButton::clicked, this, Application::Guarded(execute));
    connect(N2, &QAction::triggered, this, Application::Guarded(execute));
    connect(N3, &QAction::triggered, this, Application::Guarded([this] { prSave(); }));
    connect(N4, &QAction::triggered, this, Application::Guarded([this] { N4Click(); }));
    connect(N5, &QAction::triggered, this, Application::Guarded([this] { N5Click(); }));
    connect(N6, &QAction::triggered, this, Application::Guarded([this] { N6Click(); }));
}

void TForm1::FixSizeAndCenter() {
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }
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

void TForm1::prStart() {
    if (state_.Started) {
        return;
    }
    ladovik::FillChordTables(state_);
    Edit1->setEnabled(true);
    Button1->setEnabled(true);
    for (int row = 5; row <= 8; ++row) {
        SetRowText(row, QString());
    }
    state_.Started = true;
    N2->setEnabled(true);
}

void TForm1::prExecute() {
    // With empty tables an empty entry would match; the disabled commands keep
    // this from happening, and so does this check for a direct call.
    if (!state_.Started) {
        return;
    }
    // Every character becomes one byte; one the code page lacks (half an
    // emoji cut off by the length limit too) becomes a byte in no chord name.
    const std::string bytes = ladovik::Utf8ToWindows1251(Edit1->text().toUtf8().toStdString())
                                  .value_or(std::string(1, ladovik::UnmappableByte));
    ladovik::SplitChordList(state_, bytes);
    if (ladovik::TransposeAll(state_) != ladovik::TransposeResult::Success) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                        QString::fromUtf8(ladovik::messages::ChordError), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    for (int row = 1; row <= ladovik::NoteCount; ++row) {
        SetRowText(row, QString::fromStdString(ladovik::Windows1251ToUtf8(state_.ResultRows[row])));
    }
    N3->setEnabled(true);
}

// A failed save throws; the application's error box shows it.
void TForm1::prSave() {
    ladovik::SaveResults(state_);
}

void TForm1::N4Click() {
    BringUp(helpWindow_);
}

void TForm1::N5Click() {
    BringUp(aboutWindow_);
}

void TForm1::N6Click() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    // The help and about windows may still be open: the program ends all the same.
    QCoreApplication::exit(0);
}
