// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "capo_window.h"

#include "application.h"
#include "chord_chart.h"
#include "chord_player.h"
#include "menu_keys.h"
#include "page_output.h"
#include "window_style.h"
#include "wrapped_cell_delegate.h"
#include "wrapped_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

using ladovik::music::CapoChoice;

enum Column { FretColumn, BarresColumn, MarkColumn, ShapesColumn, ColumnCount };

// A long progression wraps between its chords, never inside a name; a song's
// chords stand apart by spaces already, and a "/" in them leads to a bass.
QString Breakable(const QString& chords, bool slashes) {
    return slashes ? QString(chords).replace('/', QStringLiteral("/\u200b")) : chords;
}

QTableWidgetItem* Cell(const QString& text, bool bold, bool slashes = false) {
    auto* item = new QTableWidgetItem(Breakable(text, slashes));
    item->setData(Qt::AccessibleTextRole, text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
    return item;
}

} // namespace

CapoWindow::CapoWindow(QWidget* parent) : QDialog(parent) {
    BuildWindow();
    BuildChoices();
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
    // A window of its own, not a dialog over the main one: either comes above the other when activated.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(false);
    // Open or not, it never keeps the program alive once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    ladovik::window_style::PaintButtonFace(this);

    soundingLabel_ = new WrappedLabel(this);
    soundingLabel_->setObjectName("SoundingLabel");
    soundingLabel_->setTextFormat(Qt::PlainText);
    QFont bold = soundingLabel_->font();
    bold.setBold(true);
    soundingLabel_->setFont(bold);
}

void CapoWindow::BuildChoices() {
    instrumentLabel_ = new QLabel(QStringLiteral("&Инструмент:"), this);
    instrumentLabel_->setObjectName("InstrumentLabel");
    instrument_ = new QComboBox(this);
    instrument_->setObjectName("Instrument");
    for (const ladovik::music::Instrument& instrument : ladovik::music::Instruments()) {
        instrument_->addItem(
            QString::fromUtf8(instrument.name.data(), static_cast<qsizetype>(instrument.name.size())));
    }
    instrument_->setAccessibleName(QStringLiteral("Инструмент"));
    instrumentLabel_->setBuddy(instrument_);
    leftHanded_ = new QCheckBox(QStringLiteral("&Для левши"), this);
    leftHanded_->setObjectName("LeftHanded");
    leftHanded_->setAccessibleName(QStringLiteral("Для левши"));
}

void CapoWindow::BuildTable() {
    tableLabel_ = new QLabel(QStringLiteral("&Лады с каподастром:"), this);
    tableLabel_->setObjectName("CapoTableLabel");

    table_ = new QTableWidget(ladovik::music::CapoFrets, ColumnCount, this);
    table_->setObjectName("CapoTable");
    table_->setAccessibleName(QStringLiteral("Лады с каподастром"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Лад"), QStringLiteral("Баррэ"),
                                       QStringLiteral("Отметка"), QStringLiteral("Аккорды")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    // Whole at any font: the marks and the chords wrap, the rows grow, and the table shows them all.
    table_->setWordWrap(true);
    table_->setTextElideMode(Qt::ElideNone);
    cells_ = new WrappedCellDelegate(table_);
    table_->setItemDelegate(cells_);
    QHeaderView* header = table_->horizontalHeader();
    // The fret and the barres as wide as their contents, measured by FitColumns when they
    // change: Qt's own ResizeToContents measures every cell again at each layout.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(ShapesColumn, QHeaderView::Stretch);
    // The marks wrap at their spaces: the column is as wide as their longest word.
    QFont bold = table_->font();
    bold.setBold(true);
    int markWidth = 0;
    for (const QString& mark : {ladovik::capo_page::EasiestMark(), ladovik::capo_page::HigherMark()}) {
        for (const QString& word : mark.split(' ')) {
            markWidth = std::max(markWidth, QFontMetrics(bold).horizontalAdvance(word));
        }
    }
    header->resizeSection(MarkColumn,
                          markWidth + 2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8);
    // A chosen row would set the headings in bold, wider than the columns sized for them.
    header->setHighlightSections(false);
    // Rows as tall as their wrapped text, measured by FitRows whenever the chords' column
    // changes width: only the two columns that wrap, where Qt's own sizing would ask every cell.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The table is as tall as its rows, and the window scrolls; scroll bars of its own that
    // came and went with the wrapping would never settle.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->installEventFilter(this);
    tableLabel_->setBuddy(table_);
}

void CapoWindow::BuildNotes() {
    // Plain labels: a selectable one keeps a whole text document, laid out at every
    // resize, which the first opening paid for most; a screen reader reads them by name.
    countRule_ = new WrappedLabel(ladovik::capo_page::CountRule(), this);
    countRule_->setObjectName("CountRule");
    keyNote_ = new WrappedLabel(this);
    keyNote_->setObjectName("KeyNote");
    for (QLabel* note : {countRule_, keyNote_}) {
        note->setTextFormat(Qt::PlainText);
    }
}

void CapoWindow::BuildDiagrams() {
    diagramsLabel_ = new WrappedLabel(this);
    diagramsLabel_->setObjectName("DiagramsLabel");
    chart_ = new ChordChart(this);
    chart_->setObjectName("DiagramsArea");
    chart_->setAccessibleName(QStringLiteral("Аппликатуры"));
    diagramsLabel_->setBuddy(chart_);
    play_ = new QPushButton(QStringLiteral("Сы&грать"), this);
    play_->setObjectName("CapoPlay");
    play_->setAccessibleName(QStringLiteral("Сыграть"));
    play_->setToolTip(QStringLiteral("Сыграть отмеченный аккорд (или первый); аккорд звучит и по щелчку"));
    // Without a device or a SoundFont the player says why, on this line of its own.
    soundHint_ = new WrappedLabel(this);
    soundHint_->setObjectName("CapoSoundHint");
    soundHint_->setTextFormat(Qt::PlainText);
    soundHint_->hide();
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
    for (QPushButton* button : {play_, print_, pdf_, close_}) {
        button->setAutoDefault(false);
    }
}

void CapoWindow::LayOut() {
    auto* choices = new QHBoxLayout;
    choices->addWidget(instrumentLabel_);
    choices->addWidget(instrument_, 1);

    // On a small screen or at a large scale the content scrolls; the buttons stay in view.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("CapoScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // On or off by the window's height alone (resizeEvent), never by the content's,
    // so the width the content wraps to never changes with its height.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // Given while empty: the scroll area sizes the widget it gets, at a width it never keeps.
    auto* content = new QWidget;
    content->setObjectName("CapoContent");
    scroll_->setWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(soundingLabel_);
    column->addLayout(choices);
    column->addWidget(leftHanded_);
    column->addWidget(tableLabel_);
    column->addWidget(table_);
    column->addWidget(diagramsLabel_);
    column->addWidget(chart_);
    auto* play = new QHBoxLayout;
    play->addWidget(play_);
    play->addStretch();
    column->addLayout(play);
    column->addWidget(soundHint_);
    // The notes last: the diagrams come first into view on a low screen.
    column->addWidget(countRule_);
    column->addWidget(keyNote_);
    column->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addStretch();
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 6, 6);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);

    // The labels would take focus in creation order; the order a user meets them.
    setTabOrder(instrument_, leftHanded_);
    setTabOrder(leftHanded_, table_);
    setTabOrder(table_, chart_);
    setTabOrder(chart_, play_);
    setTabOrder(play_, print_);
    setTabOrder(print_, pdf_);
    setTabOrder(pdf_, close_);
}

void CapoWindow::ConnectHandlers() {
    // The stretched column takes its width only as the table is laid out for its first
    // paint; the viewport's own resizes come before that, at widths it does not keep.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (column == ShapesColumn) {
                    FitRows(table_->isVisible() ? width : ShapesWidth());
                }
            });
    Application::ConnectGuarded(table_, &QTableWidget::currentCellChanged, this,
                                [this](int row) { ShowDiagrams(row); });
    Application::ConnectGuarded(instrument_, &QComboBox::currentIndexChanged, this,
                                &CapoWindow::InstrumentChosen);
    Application::ConnectGuarded(leftHanded_, &QCheckBox::toggled, this, &CapoWindow::InstrumentChosen);
    Application::ConnectGuarded(print_, &QPushButton::clicked, this, &CapoWindow::PrintClick);
    Application::ConnectGuarded(pdf_, &QPushButton::clicked, this, &CapoWindow::PdfClick);
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
    connect(play_, &QPushButton::clicked, chart_, &ChordChart::StrumMarked);
    connect(ChordPlayer::Shared(), &ChordPlayer::Unavailable, this, &CapoWindow::ShowSoundHint);
    connect(chart_, &ChordChart::nothingToPlay, this, &CapoWindow::ShowSoundHint);
}

void CapoWindow::showEvent(QShowEvent* event) {
    // Qt makes a window with a parent a transient of it, which the window
    // manager then keeps above the main window; this one must not be.
    if (QWindow* handle = windowHandle()) {
        handle->setTransientParent(nullptr);
    }
    if (!focusWidget()) {
        table_->setFocus();
    }
    shown_ = true;
    QDialog::showEvent(event);
}

void CapoWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        QDialog::changeEvent(event);
        FitColumns();
        fittedWidth_ = -1; // the rows are measured anew in the new font
        FitRows(ShapesWidth());
        return;
    }
    QDialog::changeEvent(event);
}

void CapoWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FitScrollBar();
}

void CapoWindow::FitScrollBar() {
    scroll_->setVerticalScrollBarPolicy(height() < WholeSize().height() ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
}

void CapoWindow::ShowSoundHint(const QString& hint) {
    if (soundHint_->isVisible() && soundHint_->text() == hint) {
        return;
    }
    const bool whole = height() >= WholeSize().height();
    soundHint_->setText(hint);
    soundHint_->setAccessibleName(hint);
    soundHint_->show();
    // A window that showed everything grows by the line, as far as its screen lets it; else it scrolls.
    if (whole && isVisible()) {
        const int room = screen()->availableGeometry().bottom() - frameGeometry().bottom();
        resize(width(), height() + std::clamp(WholeSize().height() - height(), 0, std::max(room, 0)));
    }
    FitScrollBar();
}

bool CapoWindow::eventFilter(QObject* watched, QEvent* event) {
    // Home and End go to fret 0 and fret 11, as in a list.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier) {
            table_->setCurrentCell(key->key() == Qt::Key_Home ? 0 : table_->rowCount() - 1,
                                   std::max(table_->currentColumn(), 0));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CapoWindow::ShowProgression(const ladovik::music::Progression& sounding) {
    content_.sounding = sounding;
    content_.chords.clear();
    content_.spelling = {};
    Refill();
}

void CapoWindow::ShowChords(const std::vector<ladovik::music::ChordSymbol>& chords,
                            ladovik::music::Spelling spelling) {
    content_.sounding.clear();
    content_.chords = chords;
    content_.spelling = spelling;
    Refill();
}

void CapoWindow::InstrumentChosen() {
    const auto instruments = ladovik::music::Instruments();
    const int index = std::clamp(instrument_->currentIndex(), 0, static_cast<int>(instruments.size()) - 1);
    if (content_.instrument != &instruments[static_cast<std::size_t>(index)]) {
        content_.instrument = &instruments[static_cast<std::size_t>(index)];
        content_.efforts->clear();
    }
    content_.leftHanded = leftHanded_->isChecked();
    const int fret = ChosenFret();
    Refill();
    table_->setCurrentCell(fret, FretColumn);
}

void CapoWindow::Refill() {
    soundingLabel_->setText(ladovik::capo_page::SoundingText(content_));
    soundingLabel_->setAccessibleName(soundingLabel_->text());
    keyNote_->setText(ladovik::capo_page::KeyNote(content_));
    keyNote_->setAccessibleName(keyNote_->text());
    countRule_->setAccessibleName(countRule_->text());

    advice_ = ladovik::capo_page::Advice(content_);
    for (const CapoChoice& choice : advice_.frets) {
        const int row = choice.fret;
        table_->setItem(row, FretColumn, Cell(QString::number(choice.fret), choice.easiest));
        QTableWidgetItem* shapes = Cell(ladovik::capo_page::Chords(content_, choice.shapes), choice.easiest,
                                        content_.chords.empty());
        shapes->setToolTip(shapes->data(Qt::AccessibleTextRole).toString());
        table_->setItem(row, ShapesColumn, shapes);
        table_->setItem(row, BarresColumn,
                        Cell(QString::number(choice.barres + choice.stretches), choice.easiest));
        table_->setItem(row, MarkColumn, Cell(ladovik::capo_page::Mark(choice), choice.easiest));
    }
    FitColumns();
    const bool blocked = table_->blockSignals(true);
    table_->setCurrentCell(std::max(advice_.chosen, 0), FretColumn);
    table_->blockSignals(blocked);
    ShowDiagrams(table_->currentRow());
    // Last: before the first showing the rows are measured at the width WholeSize gives the
    // content, which asks the labels' final texts.
    fittedWidth_ = -1;
    FitRows(ShapesWidth());
}

void CapoWindow::FitColumns() {
    QHeaderView* header = table_->horizontalHeader();
    const QAbstractItemView* view = table_; // where the measure of a column is public
    for (const int column : {FretColumn, BarresColumn}) {
        header->resizeSection(
            column, std::clamp(std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column)),
                               header->minimumSectionSize(), header->maximumSectionSize()));
    }
}

int CapoWindow::ShapesWidth() const {
    if (shown_) {
        return table_->columnWidth(ShapesColumn);
    }
    // Until the window is first shown the table has no width of its own: it takes the one
    // the content has in a window of WholeSize, so that the size asked for fits the rows.
    // The chords' column stretches to what the others leave.
    const QMargins inner = scroll_->widget()->layout()->contentsMargins();
    return WholeContentWidth() - inner.left() - inner.right() - 2 * table_->frameWidth() -
           table_->columnWidth(FretColumn) - table_->columnWidth(BarresColumn) -
           table_->columnWidth(MarkColumn);
}

void CapoWindow::FitRows(int shapesWidth) {
    // Fitted already at this width: the table is laid out again and again while a window opens.
    if (shapesWidth == fittedWidth_) {
        return;
    }
    fittedWidth_ = shapesWidth;
    const int lowest = table_->verticalHeader()->minimumSectionSize();
    for (int row = 0; row < table_->rowCount(); ++row) {
        int height = std::max(lowest, table_->verticalHeader()->defaultSectionSize());
        for (const int column : {MarkColumn, ShapesColumn}) {
            if (table_->item(row, column)) {
                const int columnWidth = column == ShapesColumn ? shapesWidth : table_->columnWidth(column);
                height = std::max(height,
                                  cells_->TextHeight(table_->model()->index(row, column), columnWidth) + 2);
            }
        }
        table_->setRowHeight(row, height);
    }
}

int CapoWindow::ChosenFret() const {
    return std::max(table_->currentRow(), 0);
}

void CapoWindow::ShowDiagrams(int fret) {
    if (fret < 0 || fret >= ladovik::music::CapoFrets) {
        diagramsLabel_->clear();
        chart_->SetChords({});
        play_->setEnabled(false);
        return;
    }
    const CapoChoice& choice = advice_.frets[static_cast<std::size_t>(fret)];
    const QString heading = ladovik::capo_page::FretHeading(content_, choice);
    diagramsLabel_->setText(QStringLiteral("&Аппликатуры. ") + heading);
    chart_->setAccessibleDescription(heading);
    std::vector<ChordChart::Chord> chords;
    for (const auto& chord : ladovik::music::DistinctSymbols(choice.shapes)) {
        chords.push_back({ladovik::capo_page::Name(content_, chord), chord});
    }
    chart_->SetInstrument(*content_.instrument, content_.leftHanded);
    chart_->SetCapo(fret);
    chart_->SetChords(chords);
    play_->setEnabled(!chords.empty());
}

int CapoWindow::WholeContentWidth() const {
    // As wide as three guitar diagrams beside a scroll bar, narrow enough to stand beside the
    // main window on a 1280-pixel screen; shown whole, the content has the bar's room too.
    QWidget* content = scroll_->widget();
    const QMargins inner = content->layout()->contentsMargins();
    return std::max(ChordChart::WidthFor(3, 6) + inner.left() + inner.right(),
                    content->minimumSizeHint().width()) +
           scroll_->verticalScrollBar()->sizeHint().width();
}

QSize CapoWindow::WholeSize() const {
    const int width = WholeContentWidth();
    const QMargins margins = layout()->contentsMargins();
    return {width + margins.left() + margins.right(), scroll_->widget()->heightForWidth(width) +
                                                          layout()->spacing() + close_->sizeHint().height() +
                                                          margins.top() + margins.bottom()};
}

ladovik::capo_page::Content CapoWindow::PageContent() const {
    ladovik::capo_page::Content content = content_;
    content.fret = ChosenFret();
    return content;
}

void CapoWindow::PrintClick() {
    const ladovik::capo_page::Content content = PageContent();
    ladovik::page_output::Print(this, windowTitle(), [content](QPainter& painter, const QRectF& page) {
        ladovik::capo_page::Paint(painter, page, content);
    });
}

void CapoWindow::PdfClick() {
    const ladovik::capo_page::Content content = PageContent();
    ladovik::page_output::SavePdf(this, QStringLiteral("Каподастр.pdf"), windowTitle(),
                                  [content](QPainter& painter, const QRectF& page) {
                                      ladovik::capo_page::Paint(painter, page, content);
                                  });
}
