// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "capo_window.h"

#include "application.h"
#include "capo_page.h"
#include "chord_diagram.h"
#include "fixed_size_keeper.h"
#include "menu_keys.h"
#include "page_output.h"
#include "window_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using ladovik::music::CapoPosition;

// Sets both the width of the scroll area and the wrapping of the diagrams in ShowDiagrams, so the
// two agree. VisibleDiagramRows limits only the height: further rows are added all the same and
// reached by scrolling.
constexpr int DiagramColumns = 3;
constexpr int VisibleDiagramRows = 2;
constexpr int TableWidth = 380;

// The shapes last: a long progression runs on to the right, and the table scrolls.
enum Column { FretColumn, BarresColumn, MarkColumn, ShapesColumn, ColumnCount };

// Makes a read-only cell: the flags leave out Qt::ItemIsEditable. The caller hands the item to
// setItem, after which the table owns it and deletes it when another takes its place. Bold is set
// per cell, so a whole row stands out only if each of its cells gets the same `easiest`.
QTableWidgetItem* Cell(const QString& text, bool easiest) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QFont font = item->font();
    font.setBold(easiest);
    item->setFont(font);
    return item;
}

} // namespace

// The order matters: LayOut arranges widgets the Build steps have made and reads the width
// BuildDiagrams fixed, and ConnectHandlers needs the table and the buttons. The table has no items
// until ShowProgression is called.
CapoWindow::CapoWindow(QWidget* parent) : QDialog(parent) {
    BuildWindow();
    BuildTable();
    BuildNotes();
    BuildDiagrams();
    BuildButtons();
    LayOut();
    ConnectHandlers();
    ladovik::menu_keys::AddLatinAccessKeys(this);
}

void CapoWindow::BuildWindow() {
    setObjectName("CapoWindow");
    setWindowTitle(QStringLiteral("Каподастр"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Closing only hides the window, so its rows, chosen fret and diagrams are still there when it
    // is brought up again. CapoCommand relies on this: it fills the window on creation and after a
    // run, not on each opening.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(false);
    // Open or not, it never keeps the program alive once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    ladovik::window_style::PaintButtonFace(this);

    soundingLabel_ = new QLabel(this);
    soundingLabel_->setObjectName("SoundingLabel");
    soundingLabel_->setTextFormat(Qt::PlainText);
    QFont bold = soundingLabel_->font();
    bold.setBold(true);
    soundingLabel_->setFont(bold);
}

void CapoWindow::BuildTable() {
    tableLabel_ = new QLabel(QStringLiteral("&Лады с каподастром:"), this);
    tableLabel_->setObjectName("CapoTableLabel");

    // One row per capo position, and the row number is the fret: ShowProgression, ShowDiagrams and
    // ChosenFret use one for the other. Sorting the table or adding a row above would break that.
    table_ = new QTableWidget(ladovik::music::CapoPositions, ColumnCount, this);
    table_->setObjectName("CapoTable");
    table_->setAccessibleName(QStringLiteral("Лады с каподастром"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Лад"), QStringLiteral("Баррэ"),
                                       QStringLiteral("Отметка"), QStringLiteral("Аккорды")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setFixedWidth(TableWidth);
    // All twelve frets in view, with room for the scroll bar a long progression brings.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the vertical scroll bar off, a row that did not fit would be out of sight, so the
    // height is summed from the parts. With a header of 24, twelve rows of 30, a scroll bar of 16
    // and a frame of 1, it is 24 + 360 + 16 + 2 = 402.
    const int height = table_->horizontalHeader()->sizeHint().height() +
                       table_->verticalHeader()->defaultSectionSize() * ladovik::music::CapoPositions +
                       table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth();
    table_->setFixedHeight(height);
    tableLabel_->setBuddy(table_);
}

void CapoWindow::BuildNotes() {
    countRule_ = new QLabel(ladovik::capo_page::CountRule(), this);
    countRule_->setObjectName("CountRule");
    keyNote_ = new QLabel(this);
    keyNote_->setObjectName("KeyNote");
    for (QLabel* note : {countRule_, keyNote_}) {
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Must follow the interaction flags: QLabel sets a focus policy of its own when they
        // change, and the notes would then take focus.
        note->setFocusPolicy(Qt::NoFocus);
    }
}

void CapoWindow::BuildDiagrams() {
    diagramsLabel_ = new QLabel(this);
    diagramsLabel_->setObjectName("DiagramsLabel");

    // Made without a parent because setWidget below gives it to the scroll area, which then owns
    // it.
    diagrams_ = new QWidget;
    diagrams_->setObjectName("Diagrams");
    diagramsGrid_ = new QGridLayout(diagrams_);
    diagramsGrid_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    diagramsArea_ = new QScrollArea(this);
    diagramsArea_->setObjectName("DiagramsArea");
    diagramsArea_->setAccessibleName(QStringLiteral("Аппликатуры"));
    diagramsArea_->setWidget(diagrams_);
    // Lets the inner widget follow its layout, so it grows as ShowDiagrams adds rows and the
    // vertical scroll bar appears when they no longer fit.
    diagramsArea_->setWidgetResizable(true);
    diagramsArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    diagramsArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QSize diagram = ladovik::chord_diagram::WidgetSize;
    // QGridLayout::spacing() gives -1 when the horizontal and vertical spacings differ; a negative
    // number would make the area too small.
    const int spacing = diagramsGrid_->spacing() < 0 ? 6 : diagramsGrid_->spacing();
    const QMargins margins = diagramsGrid_->contentsMargins();
    // The horizontal scroll bar is off, so the width must hold all the columns and the vertical
    // bar as well. With a spacing of 6, margins of 9, a bar of 16 and a frame of 1, the width is
    // (96 + 6) * 3 + 18 + 16 + 2 = 342 and the height (132 + 6) * 2 + 18 + 2 = 296.
    diagramsArea_->setFixedSize((diagram.width() + spacing) * DiagramColumns + margins.left() +
                                    margins.right() + diagramsArea_->verticalScrollBar()->sizeHint().width() +
                                    2 * diagramsArea_->frameWidth(),
                                (diagram.height() + spacing) * VisibleDiagramRows + margins.top() +
                                    margins.bottom() + 2 * diagramsArea_->frameWidth());
    diagramsLabel_->setBuddy(diagramsArea_);
}

void CapoWindow::BuildButtons() {
    print_ = new QPushButton(QStringLiteral("&Печать…"), this);
    print_->setObjectName("CapoPrint");
    print_->setAccessibleName(QStringLiteral("Печать"));
    pdf_ = new QPushButton(QStringLiteral("&Сохранить PDF…"), this);
    pdf_->setObjectName("CapoPdf");
    pdf_->setAccessibleName(QStringLiteral("Сохранить PDF"));
    close_ = new QPushButton(QStringLiteral("&Закрыть"), this);
    close_->setObjectName("CapoClose");
    close_->setAccessibleName(QStringLiteral("Закрыть"));
    // Enter in the table must not press a button.
    for (QPushButton* button : {print_, pdf_, close_}) {
        button->setAutoDefault(false);
    }
}

void CapoWindow::LayOut() {
    auto* left = new QVBoxLayout;
    left->addWidget(tableLabel_);
    left->addWidget(table_);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(diagramsLabel_);
    right->addWidget(diagramsArea_);
    // Under the diagrams, where there is room, so the window stays low enough for scale 2.
    for (QLabel* note : {countRule_, keyNote_}) {
        // Word-wrapped text has no natural width; fixing it makes a long note grow downwards
        // instead of widening the column.
        note->setFixedWidth(diagramsArea_->width());
        right->addWidget(note);
    }
    right->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addStretch();
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(soundingLabel_);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The labels would take focus in creation order; the order a user meets them.
    setTabOrder(table_, diagramsArea_);
    setTabOrder(diagramsArea_, print_);
    setTabOrder(print_, pdf_);
    setTabOrder(pdf_, close_);

    // Comes before the keeper, which records the window's size in its constructor and later
    // restores that size.
    adjustSize();
    new FixedSizeKeeper(this);
    ladovik::window_style::PlaceCentred(this);
}

void CapoWindow::ConnectHandlers() {
    // The signal also carries the column and the previous cell; only the new row is taken. It is
    // -1 when no cell is current, which ShowDiagrams accepts.
    Application::ConnectGuarded(table_, &QTableWidget::currentCellChanged, this,
                                [this](int row) { ShowDiagrams(row); });
    Application::ConnectGuarded(print_, &QPushButton::clicked, this, &CapoWindow::PrintClick);
    Application::ConnectGuarded(pdf_, &QPushButton::clicked, this, &CapoWindow::PdfClick);
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
}

void CapoWindow::ShowProgression(const ladovik::music::Progression& sounding) {
    // Stored before the table is touched: setCurrentCell below can emit currentCellChanged, and
    // ShowDiagrams then reads sounding_.
    sounding_ = sounding;
    soundingLabel_->setText(ladovik::capo_page::SoundingText(sounding));
    soundingLabel_->setAccessibleName(soundingLabel_->text());
    keyNote_->setText(ladovik::capo_page::KeyNote(sounding));
    keyNote_->setAccessibleName(keyNote_->text());
    countRule_->setAccessibleName(countRule_->text());

    const auto positions = ladovik::music::CapoTable(sounding);
    int easiest = -1;
    for (const CapoPosition& position : positions) {
        const int row = position.fret;
        table_->setItem(row, FretColumn, Cell(QString::number(position.fret), position.easiest));
        QTableWidgetItem* shapes =
            Cell(QString::fromLatin1(ladovik::music::ProgressionText(position.shapes)), position.easiest);
        shapes->setToolTip(shapes->text());
        table_->setItem(row, ShapesColumn, shapes);
        table_->setItem(row, BarresColumn, Cell(QString::number(position.barres), position.easiest));
        table_->setItem(
            row, MarkColumn,
            Cell(position.easiest ? ladovik::capo_page::EasiestMark() : QString(), position.easiest));
        // Several frets may be marked easiest; all are bold, but the lowest row met first is kept.
        // If frets 3 and 5 are both marked in that order, row 3 is chosen.
        if (position.easiest && easiest < 0) {
            easiest = row;
        }
    }
    // With no fret marked, `easiest` is still -1 and row 0 is chosen.
    table_->setCurrentCell(std::max(easiest, 0), FretColumn);
    // Called directly as well, because no signal comes when the chosen cell is the same as before,
    // and the diagrams of the previous progression would stay.
    ShowDiagrams(table_->currentRow());
}

// Falls back to fret 0 while the table has no current row, so printing gets no negative fret.
int CapoWindow::ChosenFret() const {
    return std::max(table_->currentRow(), 0);
}

void CapoWindow::ShowDiagrams(int fret) {
    // takeAt hands over the layout item but leaves its widget a child of diagrams_, so both are
    // deleted here. The loop ends when the grid is empty and takeAt returns null.
    while (QLayoutItem* item = diagramsGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old diagrams are gone by now, so a missing row or an empty progression leaves the area
    // blank.
    if (fret < 0 || sounding_.empty()) {
        diagramsLabel_->clear();
        return;
    }
    // Worked out afresh from sounding_ on each call. `position` refers into this local table,
    // which must outlive its last use below.
    const auto positions = ladovik::music::CapoTable(sounding_);
    const CapoPosition& position = positions[static_cast<std::size_t>(fret)];
    diagramsLabel_->setText(QStringLiteral("&Аппликатуры. ") + ladovik::capo_page::FretHeading(position));
    diagramsArea_->setAccessibleDescription(ladovik::capo_page::FretHeading(position));
    const auto chords = ladovik::music::DistinctChords(position.shapes);
    for (std::size_t i = 0; i < chords.size(); ++i) {
        auto* diagram = new ladovik::chord_diagram::Widget(chords[i], diagrams_);
        // Fills the grid row by row: with three columns, the fifth chord (i = 4) goes to row 1,
        // column 1, and the seventh (i = 6) starts row 2.
        diagramsGrid_->addWidget(diagram, static_cast<int>(i) / DiagramColumns,
                                 static_cast<int>(i) % DiagramColumns);
        // The layout would show it only from the event loop; a printout or a grab before then would miss it.
        diagram->show();
    }
}

void CapoWindow::PrintClick() {
    // A copy of the progression and fret, captured by value, so the page keeps what was chosen at
    // the click even if a later run refills the window.
    const ladovik::capo_page::Content content{sounding_, ChosenFret()};
    ladovik::page_output::Print(this, windowTitle(), [content](QPainter& painter, const QRectF& page) {
        ladovik::capo_page::Paint(painter, page, content);
    });
}

void CapoWindow::PdfClick() {
    // The same content and the same Paint as in PrintClick, so the PDF and the printed page show
    // the same thing; a change to one belongs in the other too.
    const ladovik::capo_page::Content content{sounding_, ChosenFret()};
    ladovik::page_output::SavePdf(this, QStringLiteral("Каподастр.pdf"), windowTitle(),
                                  [content](QPainter& painter, const QRectF& page) {
                                      ladovik::capo_page::Paint(painter, page, content);
                                  });
}
