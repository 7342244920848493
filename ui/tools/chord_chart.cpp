// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "chord_chart.h"

#include "chord_activation.h"
#include "chord_player.h"
#include "heard_chords.h"
#include "sound_messages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Lays chord diagrams out in a wrapping grid, keeps one marked and strums them. New chords or
// another instrument go through Rebuild, which reuses the diagram widgets and then places them by
// Arrange. A click is handled twice: the press marks the diagram through the chart's own filter,
// the release strums it through its ChordActivation. Keys come to the chart itself and work from
// the mark. Both ways take the notes from Sound, and a chord without a shape ends in TellNoShape.
constexpr int Spacing = 6;
// Room for the focus frame around the diagrams.
constexpr int Margin = 4;
constexpr int PreferredColumns = 3;

} // namespace

ChordChart::ChordChart(QWidget* parent)
    : QWidget(parent), instrument_(&ladovik::music::InstrumentOf(ladovik::music::InstrumentKind::Guitar)) {
    setObjectName("ChordChart");
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChordChart::SetChords(const std::vector<Chord>& chords) {
    chords_ = chords;
    marked_ = -1;
    Rebuild();
}

// Instruments are compared and kept by address, so the one passed must outlive its use here.
void ChordChart::SetInstrument(const ladovik::music::Instrument& instrument, bool leftHanded) {
    if (&instrument == instrument_ && leftHanded == leftHanded_) {
        return;
    }
    instrument_ = &instrument;
    leftHanded_ = leftHanded;
    // The table is keyed by chord name alone, while its diagrams depend on instrument and hand, so
    // none may survive a change of either.
    made_.clear();
    const int marked = marked_;
    Rebuild();
    // Rebuild unmarks the widgets it reuses; the chords are the same, so the old index still fits
    // and is drawn again.
    Mark(marked);
}

// An index out of range clears the mark. No signal comes from here: markMoved is left to the click
// and key handlers, so a caller setting the mark gets no echo.
void ChordChart::Mark(int index) {
    marked_ = index >= 0 && index < diagrams_.size() ? index : -1;
    for (int i = 0; i < diagrams_.size(); ++i) {
        diagrams_[i]->SetMarked(i == marked_);
    }
}

// The capo is read at the moment of sounding, which is why SetCapo needs no rebuild.
ladovik::sound::Shape ChordChart::Sound(int index) const {
    if (index < 0 || index >= diagrams_.size()) {
        return {};
    }
    const auto& shape = diagrams_[index]->Shown().shape;
    return shape ? ladovik::sound::SoundingShape(*shape, *instrument_, capo_) : ladovik::sound::Shape{};
}

void ChordChart::StrumMarked() {
    Strum(std::max(marked_, 0));
}

// Expects an index of 0 or more, as StrumMarked gives by turning -1 into 0; with no diagrams at
// all it does nothing.
void ChordChart::Strum(int index) {
    if (index >= diagrams_.size()) {
        return;
    }
    const ladovik::sound::Shape shape = Sound(index);
    if (shape.empty()) {
        TellNoShape(index);
        return;
    }
    ChordPlayer::Shared()->Strum(shape);
}

void ChordChart::TellNoShape(int index) {
    const QString& name = chords_[static_cast<std::size_t>(index)].name;
    emit nothingToPlay(QString::fromUtf8(ladovik::sound::messages::NoShapeHint).arg(name));
}

bool ChordChart::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the press, so the mark has moved before the release strums. The event is passed on,
    // not consumed.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto index = static_cast<int>(diagrams_.indexOf(watched));
        if (index >= 0 && index != marked_) {
            Mark(index);
            emit markMoved(index);
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// The diagrams kept at most: a song's chords in all twelve keys, and then some.
constexpr qsizetype MadeKept = 1024;

} // namespace

void ChordChart::Rebuild() {
    // The controls there are take the new chords: making them anew is what a turn of a song's shift cost.
    while (diagrams_.size() > static_cast<qsizetype>(chords_.size())) {
        delete diagrams_.takeLast();
    }
    for (std::size_t i = 0; i < chords_.size(); ++i) {
        const Chord& chord = chords_[i];
        auto found = made_.constFind(chord.name);
        // When the table is full, a name not in it empties the whole table and then goes in as its
        // first entry. Names already there never trigger this.
        if (found == made_.constEnd() && made_.size() >= MadeKept) {
            made_.clear();
        }
        if (found == made_.constEnd()) {
            found = made_.insert(
                chord.name, ladovik::chord_diagram::Of(chord.name, chord.symbol, *instrument_, leftHanded_));
        }
        if (i < static_cast<std::size_t>(diagrams_.size())) {
            diagrams_[static_cast<qsizetype>(i)]->Show(*found);
            diagrams_[static_cast<qsizetype>(i)]->SetMarked(false);
            continue;
        }
        auto* diagram = new ladovik::chord_diagram::Widget(*found, this);
        diagrams_ << diagram;
        const auto index = static_cast<int>(diagrams_.size()) - 1;
        // The handler holds an index, not a chord, so a reused diagram sounds whatever chord now
        // stands in its place.
        auto* activation = ChordActivation::Install(diagram, [this, index] { return Sound(index); });
        connect(activation, &ChordActivation::NothingToPlay, this, [this, index] { TellNoShape(index); });
        // The chart keeps the focus and the keys: a diagram of its own in the tab order would part them.
        diagram->setFocusPolicy(Qt::NoFocus);
        // A diagram clicked is marked too, so «Сыграть» plays it again.
        diagram->installEventFilter(this);
        // Shown at once: a printout or a grab before the event loop runs would miss it.
        diagram->show();
    }
    Arrange();
    // The count of diagrams or the cell size may have changed, and with them the size hints a
    // layout has taken.
    updateGeometry();
}

QSize ChordChart::Cell() const {
    return ladovik::chord_diagram::WidgetSize(static_cast<int>(instrument_->strings.size()));
}

int ChordChart::Columns(int width) const {
    // The spacing added to the width stands for the gap the last column doesn't have. With cells
    // 100 wide, a width of 320 gives (320 - 8 + 6) / 106 = 3 columns; 319 gives 2.
    return std::max(1, (width - 2 * Margin + Spacing) / (Cell().width() + Spacing));
}

int ChordChart::heightForWidth(int width) const {
    const int count = std::max(1, static_cast<int>(diagrams_.size()));
    // Rounds up: 7 diagrams in 3 columns give (7 + 2) / 3 = 3 rows. An empty chart counts as one
    // diagram and keeps a row's height.
    const int rows = (count + Columns(width) - 1) / Columns(width);
    return 2 * Margin + rows * Cell().height() + (rows - 1) * Spacing;
}

// The inverse of Columns: 3 cells 100 wide take 8 + 300 + 12 = 320, the least width that holds
// three.
int ChordChart::WidthFor(int columns, int strings) {
    return 2 * Margin + columns * ladovik::chord_diagram::WidgetSize(strings).width() +
           (columns - 1) * Spacing;
}

QSize ChordChart::sizeHint() const {
    const int columns = std::clamp(static_cast<int>(diagrams_.size()), 1, PreferredColumns);
    const int width = WidthFor(columns, static_cast<int>(instrument_->strings.size()));
    return {width, heightForWidth(width)};
}

QSize ChordChart::minimumSizeHint() const {
    const int width = 2 * Margin + Cell().width();
    return {width, 2 * Margin + Cell().height()};
}

void ChordChart::Arrange() {
    const int columns = Columns(width());
    for (int i = 0; i < diagrams_.size(); ++i) {
        diagrams_[i]->move(Margin + (i % columns) * (Cell().width() + Spacing),
                           Margin + (i / columns) * (Cell().height() + Spacing));
    }
}

void ChordChart::resizeEvent(QResizeEvent*) {
    Arrange();
}

void ChordChart::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    // Drawn one pixel in, so the two-pixel pen stays inside the widget and within the margin,
    // clear of the diagrams.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ChordChart::keyPressEvent(QKeyEvent* event) {
    if (diagrams_.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = static_cast<int>(diagrams_.size()) - 1;
    const int columns = Columns(width());
    int index = std::max(marked_, 0);
    switch (event->key()) {
    case Qt::Key_Left:
        index = std::max(index - 1, 0);
        break;
    case Qt::Key_Right:
        // With nothing marked, Right and Down first land on diagram 0 instead of stepping past it.
        index = marked_ < 0 ? 0 : std::min(index + 1, last);
        break;
    case Qt::Key_Up:
        index = std::max(index - columns, 0);
        break;
    case Qt::Key_Down:
        // Down stops at the last diagram even from another column: with 8 diagrams in 3 columns,
        // index 5 goes to min(8, 7) = 7. Up stops at 0 in the same way.
        index = marked_ < 0 ? 0 : std::min(index + columns, last);
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = last;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat()) {
            StrumMarked();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Mark(index);
    // Sent even when the mark was already at the edge and stayed where it was.
    emit markMoved(index);
}

void ChordChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame is painted only while the chart has the focus, so gaining or losing it calls for a
    // repaint.
    update();
}

void ChordChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
