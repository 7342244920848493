// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "song_window.h"

#include "application.h"
#include "capo_command.h"
#include "capo_window.h"
#include "chord_chart.h"
#include "file_dialog.h"
#include "menu_keys.h"
#include "page_output.h"
#include "result_edit.h"
#include "sheet_edit.h"
#include "shown_text.h"
#include "signed_spin_box.h"
#include "song_file.h"
#include "song_page.h"
#include "song_play_controls.h"
#include "window_style.h"

#include "chord_symbol.h"
#include "chordpro.h"
#include "sheet_lines.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace music = ladovik::music;
using ladovik::window_style::Hue;

namespace {

const char* const Caption = "Песня";
constexpr int UnknownShown = 3; // unknown chords named in the line under the result

// Where each word left unread stands in the result: on its line, after the one before it.
std::vector<music::ChordSpan> UnknownSpans(const music::Sheet& sheet) {
    std::vector<music::ChordSpan> spans;
    auto unknown = sheet.unknown.begin();
    std::size_t number = 0;
    std::size_t start = 0;
    music::ForEachLine(sheet.text, [&](const music::TextLine& line) {
        ++number;
        std::size_t from = 0;
        for (; unknown != sheet.unknown.end() && unknown->line <= number; ++unknown) {
            const std::size_t at =
                unknown->line == number ? line.text.find(unknown->text, from) : std::string_view::npos;
            if (at != std::string_view::npos) {
                spans.push_back({start + at, unknown->text.size()});
                from = at + unknown->text.size();
            }
        }
        start += line.text.size() + line.ending.size();
    });
    return spans;
}

// Sheets up to this many characters are transposed at once, as the user turns a control; longer
// ones on a thread of their own, and only once typing pauses, so that the window keeps answering.
constexpr qsizetype AtOnce = 200'000;
constexpr int TypingPause = 300; // ms

const char* const TooLongToPaste = "Текст больше 1 МиБ: это не текст песни. Он не вставлен.";

QFont SheetFont() {
    return ladovik::window_style::FixedPitchFont();
}

// A colour for text on the `base` of a palette, as readable there as body text: blue for chords,
// red for words left unread.
QColor TextColour(Hue hue, QPalette palette) {
    palette.setColor(QPalette::Button, palette.color(QPalette::Base));
    return ladovik::window_style::Shade(hue, palette, ladovik::window_style::BodyTextContrast);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& accessibleName) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeBuddyLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    QString accessible = text;
    accessible.remove(u'&');
    if (accessible.endsWith(u':')) {
        accessible.chop(1);
    }
    buddy->setAccessibleName(accessible);
    return label;
}

} // namespace

// What a sheet says of itself, read without moving it: the same at every turn of the shift.
struct SongWindow::Given {
    std::string text;
    music::Notation notation = music::Notation::German; // it was read in
    std::optional<music::Key> key;
    std::optional<int> capo;
};

// What a transposition needs of the window, taken on its thread.
struct SongWindow::Request {
    int number = 0; // the window's count of them
    std::string text;
    music::Notation notation = music::Notation::German;
    bool findNotation = false;                  // from the text, on the way
    std::optional<music::NotationChoice> found; // as found before, the text unchanged
    std::optional<music::Key> songKey;          // as chosen in «Тональность песни»
    music::Accidentals accidentals = music::Accidentals::Sharp;
    Mode mode = Mode::Shift;
    int shift = 0;
    int targetTonic = music::PitchOfA;
    int capo = 0;
    std::optional<music::Key> previousKey;
    std::shared_ptr<const Given> given; // as read last time, maybe of another text
    QFont font;
    QThread* thread = nullptr; // the window's
    bool ownDocument = false;  // for the result, made on the way: a long sheet's, on a thread of its own
};

struct SongWindow::Transposition {
    int request = 0;                                    // its number
    music::Notation notation = music::Notation::German; // as read
    std::optional<music::NotationChoice> found;         // when found from the text
    std::string readText;                               // the text it was found from, when found now
    music::Sheet sheet;
    std::shared_ptr<const Given> given;
    std::optional<music::Key> key; // of the sheet as given, or as chosen
    bool newKey = false;
    int semitones = 0;
    QString text;                            // the sheet's text
    QString shown;                           // as the result box shows it
    std::unique_ptr<QTextDocument> document; // of `shown`, when asked for
    std::vector<ShownChord> chords;
    std::vector<ChordChart::Chord> chart; // each chord once, in the order they first come
    std::vector<int> chartOfSpan;         // for each of the sheet's chords, -1 if unread
};

SongWindow::SongWindow(QWidget* parent) : QMainWindow(parent) {
    BuildWindow();
    BuildSource();
    BuildChoosers();
    BuildResult();
    BuildButtons();
    BuildLayout();
    SetTabOrder();
    ConnectHandlers();
    ladovik::menu_keys::AddLatinAccessKeys(this);
    Render();
    Update();
}

// Each Cyrillic access key works in a Latin layout too, by the key it lies on, as in the main window's menus.
void SongWindow::BuildWindow() {
    setObjectName("SongWindow");
    setWindowFlags(Qt::Window);
    setWindowTitle(QString::fromUtf8(Caption));
    setAccessibleName(windowTitle());
    ladovik::window_style::PaintButtonFace(this);
    resize(1000, 640);
}

void SongWindow::BuildSource() {
    source_ = new SheetEdit(
        this,
        [this](const QString& inserted) {
            if (ladovik::song_file::TooBig(inserted)) {
                return false;
            }
            QString replaced = source_->textCursor().selectedText();
            replaced.replace(QChar::ParagraphSeparator, u'\n');
            return SheetText().toUtf8().size() - replaced.toUtf8().size() + inserted.toUtf8().size() <=
                   ladovik::song_file::MaxBytes;
        },
        [this] { Fail(QString::fromUtf8(TooLongToPaste)); });
    source_->setObjectName("Source");
    source_->setFont(SheetFont());
    source_->setLineWrapMode(QPlainTextEdit::NoWrap);
    source_->setTabChangesFocus(true);
    source_->setPlaceholderText(
        QStringLiteral("Вставьте сюда текст песни с аккордами над строками или в ChordPro ([Am], {key: Am}) "
                       "или откройте файл."));
    sourceLabel_ = MakeBuddyLabel(this, "SourceLabel", QStringLiteral("&Текст песни:"), source_);
    openButton_ =
        MakeButton(this, "OpenButton", QStringLiteral("&Открыть…"), QStringLiteral("Открыть файл песни"));
    openButton_->setToolTip(
        QStringLiteral("Текст (.txt) или ChordPro (.cho, .chopro), UTF-8 или Windows-1251 (Ctrl+O)"));
    pasteButton_ = MakeButton(this, "PasteButton", QStringLiteral("Вст&авить"),
                              QStringLiteral("Заменить текст песни текстом из буфера обмена"));
    pasteButton_->setToolTip(pasteButton_->accessibleName());
}

void SongWindow::BuildChoosers() {
    shiftMode_ = new QRadioButton(QStringLiteral("&Сдвиг, полутонов:"), this);
    shiftMode_->setObjectName("ShiftMode");
    shiftMode_->setChecked(true);
    shiftMode_->setAccessibleName(QStringLiteral("Сдвиг на полутоны"));
    shift_ = new SignedSpinBox(this);
    shift_->setObjectName("Shift");
    shift_->setRange(-11, 11);
    shift_->setAccessibleName(QStringLiteral("Сдвиг, полутонов"));

    keyMode_ = new QRadioButton(QStringLiteral("В то&нальность:"), this);
    keyMode_->setObjectName("KeyMode");
    keyMode_->setAccessibleName(QStringLiteral("В тональность"));
    targetKey_ = new QComboBox(this);
    targetKey_->setObjectName("TargetKey");
    targetKey_->setAccessibleName(QStringLiteral("Новая тональность"));

    capoMode_ = new QRadioButton(QStringLiteral("Под &каподастр, лад:"), this);
    capoMode_->setObjectName("CapoMode");
    capoMode_->setAccessibleName(QStringLiteral("Под каподастр"));
    capoMode_->setToolTip(QStringLiteral("Аккорды, которые играть с каподастром на этом ладу, чтобы песня "
                                         "звучала как прежде"));
    capo_ = new QSpinBox(this);
    capo_->setObjectName("Capo");
    capo_->setRange(0, 11);
    capo_->setAccessibleName(QStringLiteral("Лад каподастра"));

    modes_ = new QButtonGroup(this);
    modes_->addButton(shiftMode_, static_cast<int>(Mode::Shift));
    modes_->addButton(keyMode_, static_cast<int>(Mode::Key));
    modes_->addButton(capoMode_, static_cast<int>(Mode::Capo));

    notation_ = new QComboBox(this);
    notation_->setObjectName("Notation");
    notation_->addItem(QStringLiteral("определить по аккордам"), -1);
    notation_->addItem(QStringLiteral("немецкая: H и B (си-бемоль)"),
                       static_cast<int>(music::Notation::German));
    notation_->addItem(QStringLiteral("английская: B и Bb"), static_cast<int>(music::Notation::English));
    notation_->setToolTip(QStringLiteral("Так аккорды и читаются, и пишутся"));
    notationLabel_ = MakeBuddyLabel(this, "NotationLabel", QStringLiteral("&Запись аккордов:"), notation_);

    spelling_ = new QComboBox(this);
    spelling_->setObjectName("Spelling");
    spelling_->addItem(QStringLiteral("диезы"), static_cast<int>(music::Accidentals::Sharp));
    spelling_->addItem(QStringLiteral("бемоли"), static_cast<int>(music::Accidentals::Flat));
    spelling_->addItem(QStringLiteral("как в тональности"), static_cast<int>(music::Accidentals::Auto));
    spellingLabel_ = MakeBuddyLabel(this, "SpellingLabel", QStringLiteral("&Диезы и бемоли:"), spelling_);

    songKeyChoice_ = new QComboBox(this);
    songKeyChoice_->setObjectName("SongKey");
    songKeyChoice_->setToolTip(QStringLiteral("От неё считается сдвиг в тональность и по ней пишутся диезы "
                                              "и бемоли"));
    songKeyLabel_ =
        MakeBuddyLabel(this, "SongKeyLabel", QStringLiteral("Тона&льность песни:"), songKeyChoice_);
    FillSongKeys();

    // What the chart draws the shapes for.
    instrument_ = new QComboBox(this);
    instrument_->setObjectName("Instrument");
    for (const music::Instrument& instrument : music::Instruments()) {
        instrument_->addItem(
            QString::fromUtf8(instrument.name.data(), static_cast<qsizetype>(instrument.name.size())));
    }
    instrumentLabel_ = MakeBuddyLabel(this, "InstrumentLabel", QStringLiteral("Инструм&ент:"), instrument_);
    leftHanded_ = new QCheckBox(QStringLiteral("Для лев&ши"), this);
    leftHanded_->setObjectName("LeftHanded");
    leftHanded_->setAccessibleName(QStringLiteral("Для левши"));
    capoButton_ = MakeButton(this, "CapoButton", QStringLiteral("Каподастр дл&я песни…"),
                             QStringLiteral("Каподастр для аккордов песни: на каком ладу играть проще"));
    capoButton_->setToolTip(capoButton_->accessibleName());
}

// "определить", then the 24 keys, from A as the rows go, named in the song's notation.
void SongWindow::FillSongKeys() {
    const music::Spelling spelling{reading_,
                                   static_cast<music::Accidentals>(spelling_->currentData().toInt())};
    QStringList names;
    QList<int> keys;
    for (const bool minor : {false, true}) {
        for (int step = 0; step < music::PitchClassCount; ++step) {
            const music::Key key{music::PitchOfNote(step + 1), minor};
            names << QString::fromStdString(music::KeyName(key, spelling));
            keys << key.tonic + (minor ? music::PitchClassCount : 0);
        }
    }
    bool same = songKeyChoice_->count() == names.size() + 1;
    for (qsizetype i = 0; same && i < names.size(); ++i) {
        same = songKeyChoice_->itemText(static_cast<int>(i + 1)) == names[i];
    }
    if (same) {
        return; // as it is, at every turn of the shift
    }
    const QVariant chosen = songKeyChoice_->currentData();
    const QScopedValueRollback updating(updating_, true);
    songKeyChoice_->clear();
    songKeyChoice_->addItem(QStringLiteral("определить"));
    for (qsizetype i = 0; i < names.size(); ++i) {
        songKeyChoice_->addItem(names[i], keys[i]);
    }
    songKeyChoice_->setCurrentIndex(chosen.isValid() ? songKeyChoice_->findData(chosen) : 0);
}

void SongWindow::BuildResult() {
    result_ = new ResultEdit(this);
    result_->setObjectName("Result");
    result_->setReadOnly(true);
    result_->setLineWrapMode(QPlainTextEdit::NoWrap);
    result_->setTabChangesFocus(true);
    result_->setFont(SheetFont());
    result_->document()->setUndoRedoEnabled(false);
    // Read-only, yet the keys still move through the text and select it for copying.
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultLabel_ = MakeBuddyLabel(this, "ResultLabel", QStringLiteral("&Результат:"), result_);

    chart_ = new ChordChart(this);
    chart_->setObjectName("Chart");
    chartLabel_ = MakeBuddyLabel(this, "ChartLabel", QStringLiteral("Аппликат&уры:"), chart_);
    chartScroll_ = new QScrollArea(this);
    chartScroll_->setObjectName("ChartScroll");
    chartScroll_->setWidget(chart_);
    chartScroll_->setWidgetResizable(true);
    chartScroll_->setFrameShape(QFrame::NoFrame);
    chartScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartScroll_->setFocusPolicy(Qt::NoFocus); // the chart itself takes it

    info_ = new QLabel(this);
    info_->setObjectName("Info");
    info_->setWordWrap(true);
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void SongWindow::BuildButtons() {
    copyButton_ = MakeButton(this, "CopyButton", QStringLiteral("Копиро&вать"),
                             QStringLiteral("Копировать результат в буфер обмена"));
    saveButton_ = MakeButton(this, "SaveButton", QStringLiteral("Со&хранить…"),
                             QStringLiteral("Сохранить результат в файл"));
    saveButton_->setToolTip(QStringLiteral("Текст или ChordPro в UTF-8 (Ctrl+S)"));
    printButton_ =
        MakeButton(this, "PrintButton", QStringLiteral("&Печать…"), QStringLiteral("Напечатать результат"));
    printButton_->setToolTip(QStringLiteral("Ctrl+P"));
    pdfButton_ = MakeButton(this, "PdfButton", QStringLiteral("Сохран&ить PDF…"),
                            QStringLiteral("Сохранить результат в PDF"));
    closeButton_ =
        MakeButton(this, "CloseButton", QStringLiteral("Закр&ыть"), QStringLiteral("Закрыть окно"));
    closeButton_->setToolTip(QStringLiteral("Esc"));
    playControls_ = new SongPlayControls(result_, this);
}

void SongWindow::BuildLayout() {
    // Two columns, so the window fits a small screen at scale 2: how far, and how it is written.
    auto* choosers = new QGridLayout;
    choosers->addWidget(shiftMode_, 0, 0);
    choosers->addWidget(shift_, 0, 1, Qt::AlignLeft);
    choosers->addWidget(keyMode_, 1, 0);
    choosers->addWidget(targetKey_, 1, 1, Qt::AlignLeft);
    choosers->addWidget(capoMode_, 2, 0);
    choosers->addWidget(capo_, 2, 1, Qt::AlignLeft);
    choosers->setColumnMinimumWidth(2, 24);
    choosers->addWidget(notationLabel_, 0, 3);
    choosers->addWidget(notation_, 0, 4);
    choosers->addWidget(spellingLabel_, 1, 3);
    choosers->addWidget(spelling_, 1, 4);
    choosers->addWidget(songKeyLabel_, 2, 3);
    choosers->addWidget(songKeyChoice_, 2, 4, Qt::AlignLeft);
    choosers->setColumnMinimumWidth(5, 24);
    choosers->addWidget(instrumentLabel_, 0, 6);
    choosers->addWidget(instrument_, 0, 7);
    choosers->addWidget(leftHanded_, 1, 7);
    choosers->addWidget(capoButton_, 2, 6, 1, 2, Qt::AlignLeft);
    choosers->setColumnStretch(8, 1);

    auto* sourceHeader = new QHBoxLayout;
    sourceHeader->addWidget(sourceLabel_);
    sourceHeader->addStretch();
    sourceHeader->addWidget(openButton_);
    sourceHeader->addWidget(pasteButton_);
    auto* sourcePane = new QWidget(this);
    auto* sourceColumn = new QVBoxLayout(sourcePane);
    sourceColumn->setContentsMargins(0, 0, 0, 0);
    sourceColumn->addLayout(sourceHeader);
    sourceColumn->addWidget(source_);

    auto* resultPane = new QWidget(this);
    auto* resultColumn = new QVBoxLayout(resultPane);
    resultColumn->setContentsMargins(0, 0, 0, 0);
    auto* resultHeader = new QHBoxLayout;
    resultHeader->addWidget(resultLabel_);
    resultHeader->addStretch();
    resultHeader->addStrut(openButton_->sizeHint().height()); // the two headers line up
    resultColumn->addLayout(resultHeader);
    resultColumn->addWidget(result_);

    // The diagrams beside the result, as wide as two of them; more scroll.
    auto* chartPane = new QWidget(this);
    auto* chartColumn = new QVBoxLayout(chartPane);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    auto* chartHeader = new QHBoxLayout;
    chartHeader->addWidget(chartLabel_);
    chartHeader->addStretch();
    chartHeader->addStrut(openButton_->sizeHint().height());
    chartColumn->addLayout(chartHeader);
    chartColumn->addWidget(chartScroll_);
    chartScroll_->setMinimumWidth(chart_->minimumSizeHint().width() +
                                  chartScroll_->verticalScrollBar()->sizeHint().width());

    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName("Panes");
    panes->setChildrenCollapsible(false);
    panes->addWidget(sourcePane);
    panes->addWidget(resultPane);
    panes->addWidget(chartPane);
    panes->setStretchFactor(0, 1);
    panes->setStretchFactor(1, 1);
    const int chartWidth = ChordChart::WidthFor(2, 6) + chartScroll_->verticalScrollBar()->sizeHint().width();
    panes->setSizes({(width() - chartWidth) / 2, (width() - chartWidth) / 2, chartWidth});

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {copyButton_, saveButton_, printButton_, pdfButton_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton_);

    // On a small screen at a large scale the window scrolls rather than leave the screen.
    auto* client = new QWidget;
    client->setObjectName("client");
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("WindowScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    auto* window = new QVBoxLayout(client);
    window->addLayout(choosers);
    window->addWidget(panes, 1);
    // «Проиграть» where the line about the song leaves room, so the window is no wider.
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(info_, 1);
    infoRow->addWidget(playControls_);
    window->addLayout(infoRow);
    window->addLayout(buttons);
    // Wide enough for all of it in a larger font too; the screen may have room for less.
    resize(size().expandedTo({client->minimumSizeHint().width(), 0}));
}

void SongWindow::SetTabOrder() {
    QWidget* const order[] = {source_,     openButton_,  pasteButton_, shiftMode_,  shift_,    keyMode_,
                              targetKey_,  capoMode_,    capo_,        notation_,   spelling_, songKeyChoice_,
                              instrument_, leftHanded_,  capoButton_,  result_,     chart_,    copyButton_,
                              saveButton_, printButton_, pdfButton_,   closeButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // «Проиграть» and its tempo, on the line under the result.
    setTabOrder(chart_, playControls_->TempoBox());
    setTabOrder(playControls_->TempoBox(), playControls_->PlayButton());
    setTabOrder(playControls_->PlayButton(), copyButton_);
}

void SongWindow::ConnectHandlers() {
    Application::ConnectGuarded(source_, &QPlainTextEdit::textChanged, this, &SongWindow::SourceEdited);
    // Throws nothing, and needs the change's place.
    connect(source_->document(), &QTextDocument::contentsChange, this, &SongWindow::KeepEndings);
    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(TypingPause);
    Application::ConnectGuarded(typingPause_, &QTimer::timeout, this, &SongWindow::Update);
    Application::ConnectGuarded(&transposing_, &QFutureWatcherBase::finished, this, [this] {
        // A result already out of date is not shown: the next one is on its way, or was made at once.
        if (std::exchange(again_, false)) {
            Update();
        } else if (transposing_.result()->request == requested_) {
            Show(*transposing_.result());
        }
    });
    Application::ConnectGuarded(modes_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            Update();
        }
    });
    // Setting a value chooses its way of transposing.
    Application::ConnectGuarded(shift_, &QSpinBox::valueChanged, this, [this] { Choose(Mode::Shift); });
    Application::ConnectGuarded(targetKey_, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_) {
            Choose(Mode::Key);
        }
    });
    Application::ConnectGuarded(capo_, &QSpinBox::valueChanged, this, [this] { Choose(Mode::Capo); });
    Application::ConnectGuarded(notation_, &QComboBox::currentIndexChanged, this, &SongWindow::Update);
    Application::ConnectGuarded(spelling_, &QComboBox::currentIndexChanged, this, &SongWindow::Update);
    Application::ConnectGuarded(songKeyChoice_, &QComboBox::currentIndexChanged, this, &SongWindow::Update);

    Application::ConnectGuarded(instrument_, &QComboBox::currentIndexChanged, this, [this] {
        chart_->SetInstrument(ChosenInstrument(), leftHanded_->isChecked());
    });
    Application::ConnectGuarded(leftHanded_, &QCheckBox::toggled, this, [this] {
        chart_->SetInstrument(ChosenInstrument(), leftHanded_->isChecked());
    });
    // Not while a result comes in: its lines are replaced, then the cursor goes to its start.
    Application::ConnectGuarded(result_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!updating_) {
            MarkChordAtCursor();
        }
    });
    Application::ConnectGuarded(
        playControls_->Playback(), &SongPlayback::ChordSounding, this, [this](int index) {
            if (index >= 0 && static_cast<std::size_t>(index) < chartOfHeard_.size()) {
                chart_->Mark(chartOfHeard_[static_cast<std::size_t>(index)]);
            }
        });
    connect(chart_, &ChordChart::nothingToPlay, playControls_, &SongPlayControls::ShowHint);
    Application::ConnectGuarded(capoButton_, &QPushButton::clicked, this, &SongWindow::OpenCapo);
    Application::ConnectGuarded(openButton_, &QPushButton::clicked, this, &SongWindow::OpenFile);
    Application::ConnectGuarded(pasteButton_, &QPushButton::clicked, this, &SongWindow::PasteText);
    Application::ConnectGuarded(copyButton_, &QPushButton::clicked, this, &SongWindow::CopyResult);
    Application::ConnectGuarded(saveButton_, &QPushButton::clicked, this, &SongWindow::SaveResult);
    Application::ConnectGuarded(printButton_, &QPushButton::clicked, this, &SongWindow::PrintResult);
    Application::ConnectGuarded(pdfButton_, &QPushButton::clicked, this, &SongWindow::SavePdf);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);

    const auto shortcut = [this](const QKeySequence& keys, QPushButton* button) {
        auto* action = new QShortcut(keys, this);
        connect(action, &QShortcut::activated, button, &QPushButton::click);
    };
    shortcut(QKeySequence::Open, openButton_);
    shortcut(QKeySequence::Save, saveButton_);
    shortcut(QKeySequence::Print, printButton_);
}

void SongWindow::Choose(Mode mode) {
    QRadioButton* const button = qobject_cast<QRadioButton*>(modes_->button(static_cast<int>(mode)));
    if (button->isChecked()) {
        Update();
    } else {
        button->setChecked(true); // updates through idToggled
    }
}

QString SongWindow::SheetText() {
    if (sourceEdited_) {
        sourceEdited_ = false;
        text_.clear();
        text_.reserve(source_->document()->characterCount());
        for (QTextBlock block = source_->document()->begin(); block.isValid(); block = block.next()) {
            text_ += block.text();
            if (block.next().isValid()) {
                text_ += ShownText::EndingText(block.userState() < 0 ? usualEnding_ : block.userState());
            }
        }
    }
    return text_;
}

bool SongWindow::Transposing() const {
    return transposing_.isRunning() || again_ || typingPause_->isActive();
}

void SongWindow::SetSheet(const QString& text) {
    text_ = text;
    sourceEdited_ = false;
    ShownText shown(text.size());
    shown.Append(text);
    int counts[ShownText::EndingCount] = {};
    for (const ShownText::Ending ending : shown.Endings()) {
        ++counts[ending];
    }
    usualEnding_ = static_cast<int>(std::max_element(counts, counts + ShownText::Piece) - counts);
    {
        const QScopedValueRollback setting(settingSource_, true);
        source_->setPlainText(shown.Text());
    }
    QTextBlock block = source_->document()->begin();
    for (const ShownText::Ending ending : shown.Endings()) {
        if (ending != usualEnding_) {
            block.setUserState(ending);
        }
        block = block.next();
    }
    typingPause_->stop();
    Update();
}

// A block parted by a line break typed keeps its state in its first part: the ending it had goes to
// the last, and the breaks typed are the sheet's usual ones. A block joined to the next takes the
// next one's state, and so its ending, as it should.
void SongWindow::KeepEndings(int position, int, int added) {
    if (settingSource_) {
        return;
    }
    const QTextDocument* document = source_->document();
    QTextBlock first = document->findBlock(position);
    QTextBlock last = document->findBlock(position + added);
    if (!last.isValid()) {
        last = document->lastBlock();
    }
    if (first.isValid() && first != last) {
        last.setUserState(first.userState());
        first.setUserState(-1);
    }
}

void SongWindow::SourceEdited() {
    if (settingSource_) {
        return;
    }
    sourceEdited_ = true;
    if (source_->document()->characterCount() <= AtOnce) {
        Update();
    } else {
        typingPause_->start();
    }
}

void SongWindow::Update() {
    if (updating_) {
        return;
    }
    // Cleared however this ends, a throw included, so that the window keeps updating.
    const QScopedValueRollback updating(updating_, true);
    if (transposing_.isRunning()) {
        again_ = true;
        return;
    }
    Request request = MakeRequest();
    if (text_.size() <= AtOnce) {
        Show(*Transpose(request));
        return;
    }
    request.ownDocument = true;
    auto promise = std::make_shared<QPromise<std::shared_ptr<Transposition>>>();
    // Running from now, not from when a pool thread takes it up: a copy or a save asked for
    // in between waits for this result instead of taking the one shown.
    promise->start();
    transposing_.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, request = std::move(request)] {
        promise->addResult(Transpose(request));
        promise->finish();
    });
}

void SongWindow::Settle() {
    if (!Transposing()) {
        return;
    }
    typingPause_->stop();
    transposing_.waitForFinished();
    again_ = false;
    Show(*Transpose(MakeRequest()));
}

SongWindow::Request SongWindow::MakeRequest() {
    Request request;
    request.number = ++requested_;
    request.text = SheetText().toStdString();
    // The notation box's "определить" is -1: found from the text, again only when the text changed.
    if (const int chosen = notation_->currentData().toInt(); chosen >= 0) {
        request.notation = static_cast<music::Notation>(chosen);
    } else if (found_ && readText_ == request.text) {
        request.notation = found_->notation;
        request.found = found_;
    } else {
        request.findNotation = true;
    }
    if (const QVariant chosen = songKeyChoice_->currentData(); chosen.isValid()) {
        request.songKey =
            music::Key{chosen.toInt() % music::PitchClassCount, chosen.toInt() >= music::PitchClassCount};
    }
    request.accidentals = static_cast<music::Accidentals>(spelling_->currentData().toInt());
    request.mode = static_cast<Mode>(modes_->checkedId());
    request.shift = shift_->value();
    request.targetTonic =
        targetKey_->currentData().isValid() ? targetKey_->currentData().toInt() : music::PitchOfA;
    request.capo = capo_->value();
    request.previousKey = songKey_;
    request.given = given_;
    request.font = result_->font();
    request.thread = thread();
    return request;
}

std::shared_ptr<SongWindow::Transposition> SongWindow::Transpose(const Request& request) {
    auto done = std::make_shared<Transposition>();
    done->request = request.number;
    done->notation = request.notation;
    done->found = request.found;
    if (request.findNotation) {
        music::NotationGuess guess;
        guess.Text(request.text);
        done->found = guess.Choice();
        done->notation = done->found->notation;
        done->readText = request.text;
    }
    done->given = request.given;
    if (!done->given || done->given->notation != done->notation || done->given->text != request.text) {
        music::SheetOptions reading;
        reading.reading = done->notation;
        const music::Sheet sheet = music::TransposeSheet(request.text, reading);
        done->given =
            std::make_shared<const Given>(Given{request.text, done->notation, sheet.key, sheet.capo});
    }
    const Given& given = *done->given;
    // The key chosen for the song stands for the one its chords name.
    const std::optional<music::Key> key = request.songKey ? request.songKey : given.key;
    done->key = key;
    // Another song starts where it is: the target key is its own until chosen.
    done->newKey = key != request.previousKey;
    music::SheetOptions options{done->notation, 0, {done->notation, request.accidentals}, key, {}};
    switch (request.mode) {
    case Mode::Shift:
        options.semitones = request.shift;
        break;
    case Mode::Key:
        if (key && !done->newKey) {
            options.semitones = music::ShiftBetween(*key, request.targetTonic);
        }
        break;
    case Mode::Capo:
        // The sounding key stays: a capo higher up takes shapes as much lower.
        options.semitones = given.capo.value_or(0) - request.capo;
        options.capo = request.capo;
        break;
    }
    done->semitones = options.semitones;
    done->sheet = music::TransposeSheet(request.text, options);

    const std::string& text = done->sheet.text;
    done->text = QString::fromStdString(text);
    ShownText shown(done->text.size());
    std::size_t copied = 0;    // bytes of the text
    qsizetype copiedUnits = 0; // and what they are in done->text, which the chords' places count in bytes
    const auto copy = [&](std::size_t end) {
        qsizetype units = 0;
        for (std::size_t i = copied; i < end; ++i) {
            // A UTF-8 lead byte starts a character, one of four bytes a surrogate pair.
            const auto byte = static_cast<unsigned char>(text[i]);
            units += ((byte & 0xC0) != 0x80 ? 1 : 0) + (byte >= 0xF0 ? 1 : 0);
        }
        units = std::min(units, done->text.size() - copiedUnits);
        shown.Append(QStringView(done->text).sliced(copiedUnits, units));
        copied = end;
        copiedUnits += units;
    };
    // The chords and the words left unread, in the order they stand.
    struct Marked {
        music::ChordSpan at;
        int span;
    };
    std::vector<Marked> marked;
    marked.reserve(done->sheet.chords.size() + done->sheet.unknown.size());
    for (std::size_t i = 0; i < done->sheet.chords.size(); ++i) {
        marked.push_back({done->sheet.chords[i], static_cast<int>(i)});
    }
    for (const music::ChordSpan& span : UnknownSpans(done->sheet)) {
        marked.push_back({span, -1});
    }
    if (!done->sheet.unknown.empty()) {
        std::stable_sort(marked.begin(), marked.end(),
                         [](const Marked& a, const Marked& b) { return a.at.offset < b.at.offset; });
    }
    done->chords.reserve(marked.size());
    for (const Marked& mark : marked) {
        if (mark.at.offset < copied) {
            continue; // within one before it
        }
        copy(mark.at.offset);
        const auto start = static_cast<int>(shown.Size());
        copy(mark.at.offset + mark.at.length);
        done->chords.push_back({start, static_cast<int>(shown.Size()) - start, mark.span});
    }
    copy(text.size());

    // The chart: each chord as read, once, named as the result writes it first. A song writes a few
    // chords many times: each way of writing one is read once.
    std::vector<music::ChordSymbol> charted;
    std::unordered_map<std::string_view, int> read;
    done->chartOfSpan.reserve(done->sheet.chords.size());
    for (const music::ChordSpan& span : done->sheet.chords) {
        const std::string_view written = std::string_view(text).substr(span.offset, span.length);
        auto [known, added] = read.try_emplace(written, -1);
        if (added) {
            if (const std::optional<music::ChordSymbol> chord = music::ReadChord(written, done->notation)) {
                auto found = std::find(charted.begin(), charted.end(), *chord);
                if (found == charted.end()) {
                    charted.push_back(*chord);
                    done->chart.push_back(
                        {QString::fromUtf8(written.data(), static_cast<qsizetype>(written.size())), *chord});
                    found = charted.end() - 1;
                }
                known->second = static_cast<int>(found - charted.begin());
            }
        }
        done->chartOfSpan.push_back(known->second);
    }
    done->shown = shown.Text();
    if (request.ownDocument) {
        done->document = ResultEdit::Document(done->shown, request.font);
        done->document->moveToThread(request.thread);
    }
    return done;
}

void SongWindow::Show(Transposition& done) {
    const QScopedValueRollback updating(updating_, true);
    reading_ = done.notation;
    found_ = done.found;
    if (!done.readText.empty()) {
        readText_ = std::move(done.readText);
    }
    songKey_ = done.key;
    given_ = done.given;
    FillKeys(done.newKey);
    FillSongKeys();
    semitones_ = done.semitones;
    sheet_ = done.sheet;
    resultText_ = done.text;
    // The shift box tells how far a key or a capo moves the chords.
    if (modes_->checkedId() != static_cast<int>(Mode::Shift)) {
        const QSignalBlocker quiet(shift_);
        shift_->setValue(semitones_);
    }
    result_->Show(done.shown, std::move(done.document), std::move(done.chords));
    info_->setText(Describe());
    chartOfSpan_ = std::move(done.chartOfSpan);
    chartOfHeard_.clear();
    for (const int index : chartOfSpan_) {
        if (index >= 0) {
            chartOfHeard_.push_back(index);
        }
    }
    chart_->SetInstrument(ChosenInstrument(), leftHanded_->isChecked());
    // Under a capo the shapes shown sound where the capo puts them.
    chart_->SetCapo(modes_->checkedId() == static_cast<int>(Mode::Capo) ? capo_->value() : 0);
    // Drawn anew only when the chords change, not at every key typed.
    if (!std::equal(done.chart.begin(), done.chart.end(), charted_.begin(), charted_.end(),
                    [](const ChordChart::Chord& a, const ChordChart::Chord& b) {
                        return a.name == b.name && a.symbol == b.symbol;
                    })) {
        charted_ = std::move(done.chart);
        chart_->SetChords(charted_);
        // A capo window open for the song follows it, as the main window's follows its runs.
        auto* capo = findChild<CapoWindow*>("CapoWindow", Qt::FindDirectChildrenOnly);
        if (capo && capo->isVisible() && !charted_.empty()) {
            capo->ShowChords(SoundingChords(),
                             {reading_, static_cast<music::Accidentals>(spelling_->currentData().toInt())});
        }
    }
    MarkChordAtCursor();
    capoButton_->setEnabled(!charted_.empty());
    playControls_->SetSheet(sheet_, reading_,
                            static_cast<Mode>(modes_->checkedId()) == Mode::Capo ? capo_->value() : 0);
    for (QPushButton* button : {copyButton_, saveButton_, printButton_, pdfButton_}) {
        button->setEnabled(!sheet_.text.empty());
    }
}

const music::Instrument& SongWindow::ChosenInstrument() const {
    const auto instruments = music::Instruments();
    const auto index = static_cast<std::size_t>(std::max(instrument_->currentIndex(), 0));
    return index < instruments.size() ? instruments[index] : instruments.front();
}

void SongWindow::MarkChordAtCursor() {
    const int span = result_->ChordAt(result_->textCursor().position());
    if (span >= 0 && static_cast<std::size_t>(span) < chartOfSpan_.size() &&
        chartOfSpan_[static_cast<std::size_t>(span)] >= 0) {
        chart_->Mark(chartOfSpan_[static_cast<std::size_t>(span)]);
    }
}

std::vector<music::ChordSymbol> SongWindow::SoundingChords() const {
    // A capo the result is played under raises its shapes.
    const int capo = modes_->checkedId() == static_cast<int>(Mode::Capo) ? capo_->value() : 0;
    std::vector<music::ChordSymbol> sounding;
    for (const ChordChart::Chord& chord : charted_) {
        sounding.push_back(music::Transposed(chord.symbol, capo));
    }
    return sounding;
}

void SongWindow::OpenCapo() {
    Settle();
    ladovik::OpenCapoWindow(this, SoundingChords(),
                            {reading_, static_cast<music::Accidentals>(spelling_->currentData().toInt())});
}

// The twelve keys in the song's mode, named as the result will name them.
void SongWindow::FillKeys(bool songKeyFirst) {
    const QVariant chosen = songKeyFirst || !targetKey_->currentData().isValid()
                                ? QVariant(songKey_ ? songKey_->tonic : music::PitchOfA)
                                : targetKey_->currentData();
    const bool minor = songKey_ && songKey_->minor;
    const music::Spelling spelling{reading_,
                                   static_cast<music::Accidentals>(spelling_->currentData().toInt())};
    const QScopedValueRollback updating(updating_, true);
    targetKey_->clear();
    for (int step = 0; step < music::PitchClassCount; ++step) {
        // From A, as the main window's rows go.
        const int tonic = music::PitchOfNote(step + 1);
        targetKey_->addItem(QString::fromStdString(music::KeyName({tonic, minor}, spelling)), tonic);
    }
    const int index = targetKey_->findData(chosen);
    targetKey_->setCurrentIndex(index < 0 ? 0 : index);
    targetKey_->setEnabled(songKey_.has_value());
}

void SongWindow::Render() {
    result_->SetColours(TextColour(Hue::Blue, QGuiApplication::palette()),
                        TextColour(Hue::Red, QGuiApplication::palette()));
}

std::optional<int> SongWindow::GivenCapo() const {
    return given_ ? given_->capo : std::nullopt;
}

QString SongWindow::Describe() const {
    if (sheet_.text.empty()) {
        return QStringLiteral("Вставьте текст песни или откройте файл.");
    }
    const music::Spelling spelling{reading_,
                                   static_cast<music::Accidentals>(spelling_->currentData().toInt())};
    QStringList parts;
    if (!sheet_.title.empty()) {
        parts << QStringLiteral("«%1».").arg(QString::fromStdString(sheet_.title));
    }
    // Told when a B decided it, as ladovik-cli tells it.
    if (found_ && music::NotationWasGuessed(*found_)) {
        QString reading = QString::fromStdString(music::DescribeNotation(*found_));
        reading[0] = reading[0].toUpper();
        parts << reading + u'.';
    }
    const auto name = [&](int tonic) {
        return QString::fromStdString(music::KeyName({tonic, songKey_->minor}, spelling));
    };
    if (!songKey_) {
        parts << QStringLiteral("Аккордов в тексте не найдено.");
    } else if (modes_->checkedId() == static_cast<int>(Mode::Capo)) {
        // Under a capo the song sounds as before: what changes is the shapes played.
        const QString sounds = name(music::MovePitch(songKey_->tonic, GivenCapo().value_or(0)));
        const QString shapes = name(music::MovePitch(songKey_->tonic, semitones_));
        parts << (capo_->value() == 0
                      ? QStringLiteral("Звучит в %1; аккорды из %2 без каподастра, сдвиг %3.")
                            .arg(sounds, shapes, SignedSpinBox::Signed(semitones_))
                      : QStringLiteral("Звучит в %1; аккорды из %2 с каподастром на %3 ладу, сдвиг %4.")
                            .arg(sounds, shapes)
                            .arg(capo_->value())
                            .arg(SignedSpinBox::Signed(semitones_)));
    } else {
        parts << QStringLiteral("Тональность: %1 → %2, сдвиг %3.")
                     .arg(name(songKey_->tonic), name(music::MovePitch(songKey_->tonic, semitones_)),
                          SignedSpinBox::Signed(semitones_));
        if (const std::optional<int> capo = GivenCapo(); capo && *capo > 0) {
            parts << QStringLiteral("Каподастр на %1 ладу, как в тексте.").arg(*capo);
        }
    }
    if (!sheet_.lookAlikes.empty()) {
        QStringList read;
        for (std::size_t i = 0; i < sheet_.lookAlikes.size() && i < UnknownShown; ++i) {
            const music::LookAlikeChord& chord = sheet_.lookAlikes[i];
            read << QStringLiteral("%1 → %2 (строка %3)")
                        .arg(QString::fromStdString(chord.chord.written),
                             QString::fromStdString(chord.chord.read))
                        .arg(chord.line);
        }
        QString list = read.join(QStringLiteral(", "));
        if (sheet_.lookAlikes.size() > UnknownShown) {
            list += QStringLiteral(" и ещё %1").arg(sheet_.lookAlikes.size() - UnknownShown);
        }
        parts << QStringLiteral("Кириллица в аккордах прочитана как латиница: %1.").arg(list);
    }
    if (!sheet_.unknown.empty()) {
        QStringList named;
        for (std::size_t i = 0; i < sheet_.unknown.size() && i < UnknownShown; ++i) {
            named << QStringLiteral("«%1» (строка %2)")
                         .arg(QString::fromStdString(sheet_.unknown[i].text))
                         .arg(sheet_.unknown[i].line);
        }
        QString list = named.join(QStringLiteral(", "));
        if (sheet_.unknown.size() > UnknownShown) {
            list += QStringLiteral(" и ещё %1").arg(sheet_.unknown.size() - UnknownShown);
        }
        parts << QStringLiteral("Не прочитаны и оставлены как есть: %1.").arg(list);
    }
    if (sheet_.openTab) {
        parts << QStringLiteral(
                     "Строка %1: {start_of_tab} без {end_of_tab}, строки после неё оставлены как есть.")
                     .arg(*sheet_.openTab);
    }
    return parts.join(u' ');
}

void SongWindow::keyPressEvent(QKeyEvent* event) {
    // Only what no control took: Esc that closes a drop-down list stays with the list.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void SongWindow::closeEvent(QCloseEvent* event) {
    // The save has the window's text and names in hand: the window goes once it is done.
    if (saving_) {
        closeAfterSave_ = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void SongWindow::showEvent(QShowEvent* event) {
    // Qt makes a window with a parent a transient of it, which the window manager keeps above the
    // main window: this one stands beside it, and either comes up when activated.
    if (QWindow* handle = windowHandle()) {
        handle->setTransientParent(nullptr);
    }
    QMainWindow::showEvent(event);
}

bool SongWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // A new desktop theme: the chords take the shade that reads on it.
    if ((event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) &&
        result_ != nullptr) {
        Render();
    }
    return handled;
}

QString SongWindow::AskFileName(const char* name, const QString& caption, const QStringList& filters,
                                QString* chosenFilter, const QString& suggested) {
    return chosenFilter ? ladovik::file_dialog::AskSave(this, name, caption, suggested, filters, chosenFilter)
                        : ladovik::file_dialog::AskOpen(this, name, caption, filters);
}

void SongWindow::Fail(const QString& message) {
    QMessageBox::warning(this, QString::fromUtf8(Caption), message);
}

void SongWindow::OpenFile() {
    const QString path = AskFileName(
        "OpenDialog", QStringLiteral("Открыть песню"),
        {QStringLiteral("Песни (*.txt *.cho *.chopro *.crd *.pro)"), QStringLiteral("Все файлы (*)")});
    if (path.isEmpty()) {
        return;
    }
    const auto read = ladovik::song_file::Read(path);
    if (const auto* message = std::get_if<QString>(&read)) {
        return Fail(*message);
    }
    openedPath_ = path;
    SetSheet(std::get<ladovik::song_file::Song>(read).text);
}

void SongWindow::PasteText() {
    QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        return;
    }
    if (ladovik::song_file::TooBig(text)) {
        return Fail(QString::fromUtf8(TooLongToPaste));
    }
    openedPath_.clear();
    SetSheet(text);
}

void SongWindow::CopyResult() {
    Settle();
    QGuiApplication::clipboard()->setText(resultText_);
}

void SongWindow::SaveResult() {
    {
        const QScopedValueRollback saving(saving_, true);
        Save();
    }
    if (std::exchange(closeAfterSave_, false)) {
        close();
    }
}

void SongWindow::Save() {
    Settle();
    const QString chordPro = QStringLiteral("ChordPro (*.cho *.chopro)");
    QStringList filters = {QStringLiteral("Текст (*.txt)"), chordPro};
    // Beside the song's own file and by its name, as the same kind; else by its title.
    const QFileInfo opened(openedPath_);
    const QString suffix = opened.suffix().toLower();
    if (!openedPath_.isEmpty() && suffix != u"txt" && suffix != u"") {
        filters.swapItemsAt(0, 1);
    }
    QString suggested = QString::fromUtf8(Caption);
    if (!openedPath_.isEmpty()) {
        suggested = opened.absoluteDir().filePath(opened.completeBaseName());
    } else if (!sheet_.title.empty()) {
        suggested = QString::fromStdString(sheet_.title).replace(u'/', u'-');
    }
    QString filter;
    const QString path =
        AskFileName("SaveDialog", QStringLiteral("Сохранить песню"), filters, &filter, suggested);
    if (path.isEmpty()) {
        return;
    }
    const music::Notation notation = reading_;
    const QString saved = QFileInfo(path).suffix().toLower();
    const bool asChordPro = filter == chordPro || saved == u"cho" || saved == u"chopro";
    // Each line keeps the ending it came with.
    const QByteArray bytes =
        QByteArray::fromStdString(asChordPro ? music::ToChordPro(sheet_.text, notation) : sheet_.text);
    if (const QString message = ladovik::song_file::Write(path, bytes); !message.isEmpty()) {
        Fail(message);
    }
}

ladovik::song_page::Content SongWindow::PrintedPage() const {
    ladovik::song_page::Content page{
        sheet_,
        {reading_, static_cast<music::Accidentals>(spelling_->currentData().toInt())},
        std::nullopt,
        semitones_,
        modes_->checkedId() == static_cast<int>(Mode::Capo) ? capo_->value() : sheet_.capo.value_or(0),
        {}};
    if (songKey_) {
        page.key = music::Key{music::MovePitch(songKey_->tonic, semitones_), songKey_->minor};
    }
    for (const ChordChart::Chord& chord : charted_) {
        page.chart.push_back({chord.name, chord.symbol});
    }
    page.instrument = &ChosenInstrument();
    page.leftHanded = leftHanded_->isChecked();
    return page;
}

QString SongWindow::PrintedTitle() const {
    return sheet_.title.empty() ? QString::fromUtf8(Caption) : QString::fromStdString(sheet_.title);
}

void SongWindow::PrintResult() {
    ladovik::page_output::Print(this, PrintedTitle(), ladovik::song_page::Pages(PrintedPage()));
}

void SongWindow::SavePdf() {
    ladovik::page_output::SavePdf(this, PrintedTitle() + QStringLiteral(".pdf"), PrintedTitle(),
                                  ladovik::song_page::Pages(PrintedPage()));
}

namespace ladovik::song_window {

void AddCommand(QMenu* menu, QWidget* owner) {
    QAction* action = menu->addAction(QStringLiteral("П&есня…"));
    action->setObjectName("SongCommand");
    auto window = std::make_shared<QPointer<SongWindow>>();
    Application::ConnectGuarded(action, &QAction::triggered, owner, [owner, window] {
        if (!*window) {
            *window = new SongWindow(owner);
            // No bigger than the screen has room for, at any scale.
            if (const QScreen* screen = owner->screen()) {
                (*window)->resize((*window)->size().boundedTo(screen->availableGeometry().size() * 9 / 10));
            }
            ladovik::window_style::PlaceBeside(*window, owner->window());
        }
        ladovik::window_style::BringUp(*window);
    });
}

} // namespace ladovik::song_window
