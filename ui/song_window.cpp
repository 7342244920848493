// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "song_window.h"

#include "application.h"
#include "file_dialog.h"
#include "menu_keys.h"
#include "page_output.h"
#include "song_file.h"
#include "song_page.h"
#include "song_play_controls.h"
#include "window_style.h"

#include "chordpro.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace music = ladovik::music;
using ladovik::window_style::Hue;

namespace {

// Shows a song's text on one side and the same song transposed on the other, with choosers for how
// far to shift and how to spell the chords. Changes in the text or the choosers lead to Update,
// which settles the notation and the song's key, transposes the text and leaves the outcome in
// members such as sheet_, resultText_, songKey_ and semitones_. The info line, copying, saving and
// printing read those members and transpose nothing themselves, so they agree with what is on
// screen. The flag updating_ stops the lists that Update refills from starting it again. The
// program's menu command makes the window on first use and later brings the same one back.
const char* const Caption = "Песня";
constexpr int UnknownShown = 3; // unknown chords named in the line under the result

// "+2" for a shift up, as musicians write it.
QString Signed(int value) {
    // A negative number brings its own minus and zero stays a bare "0", so only shifts up need the
    // sign added.
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// The number Signed wrote, or that the user typed with or without a plus.
int SignedValue(QStringView text, bool* number = nullptr) {
    // One leading plus is cut off before the number is read. Text that is no number gives 0, and
    // `number`, when passed, is what tells it from a real 0.
    return (text.startsWith(u'+') ? text.mid(1) : text).toInt(number);
}

// A spin box that shows its value with a sign. The three overrides belong together: what
// textFromValue writes must pass validate and come back from valueFromText as the same number.
class SignedSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QString textFromValue(int value) const override { return Signed(value); }
    int valueFromText(const QString& text) const override { return SignedValue(text); }
    QValidator::State validate(QString& text, int&) const override {
        // An empty box or a lone sign is a number not yet finished; calling it Invalid would stop
        // the user from typing "-3" at its first key.
        if (text.isEmpty() || text == u"+" || text == u"-") {
            return QValidator::Intermediate;
        }
        bool number = false;
        const int value = SignedValue(text, &number);
        // Out of range is Invalid, so the key that would make "12" is refused at once. This suits
        // a range such as -11 to 11, where each shorter form on the way to a number ("-", "-1",
        // "-11") is accepted too; with a range from 5 to 20 the "1" of "15" could not be typed.
        return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                                  : QValidator::Invalid;
    }
};

// The sheet's text box, which takes no more by a paste or a drop than a song file may hold.
class SheetEdit : public QPlainTextEdit {
public:
    // `refused` is called instead of inserting when the text is too big, so the box itself knows
    // nothing of messages.
    SheetEdit(QWidget* parent, std::function<void()> refused)
        : QPlainTextEdit(parent), refused_(std::move(refused)) {}

protected:
    // Qt brings both a paste and a drop through here. setPlainText does not pass this way, so code
    // that sets the whole text has to check the size itself.
    void insertFromMimeData(const QMimeData* source) override {
        // Checked before the base class touches the document, so a refused paste leaves the text
        // and the selection as they were.
        if (source->hasText() && ladovik::song_file::TooBig(source->text())) {
            refused_();
            return;
        }
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    std::function<void()> refused_;
};

const char* const TooLongToPaste = "Текст больше 1 МиБ: это не текст песни. Он не вставлен.";

QFont SheetFont() {
    return ladovik::window_style::FixedPitchFont();
}

// What the notation and the accidentals boxes say.
music::Spelling ChosenSpelling(const QComboBox* notation, const QComboBox* accidentals) {
    return {static_cast<music::Notation>(notation->currentData().toInt()),
            static_cast<music::Accidentals>(accidentals->currentData().toInt())};
}

// The sheet into `cursor`, its chords in `chordColour`.
void WriteSheet(QTextCursor& cursor, const music::Sheet& sheet, const QColor& chordColour) {
    // The spans' offsets and lengths count bytes of the UTF-8 text, not characters, so the text is
    // cut while still a std::string and each piece is converted by itself. A Cyrillic letter takes
    // two bytes, and the same offsets in a QString would drift.
    QTextCharFormat plain;
    QTextCharFormat chord;
    chord.setForeground(chordColour);
    const std::string& text = sheet.text;
    std::size_t done = 0;
    // Writes the text from `done` up to `end` and moves `done` there. `end` must not lie before
    // `done`, so the spans have to come in rising order without overlapping.
    const auto insert = [&](std::size_t end, const QTextCharFormat& format) {
        cursor.insertText(QString::fromUtf8(text.data() + done, static_cast<qsizetype>(end - done)), format);
        done = end;
    };
    // For "Am  C" with chords at 0 (length 2) and 4 (length 1) the pieces are: nothing, "Am" as
    // chord, two spaces plain, "C" as chord. The call after the loop writes whatever follows the
    // last chord, or the whole text when there are none.
    for (const music::ChordSpan& span : sheet.chords) {
        insert(span.offset, plain);
        insert(span.offset + span.length, chord);
    }
    insert(text.size(), plain);
}

// The chord colour for text on the `base` of a palette, as readable there as the windows' own.
QColor ChordColour(QPalette palette) {
    // The shade is chosen for a palette whose button colour is the text box's background.
    // `palette` is a copy, so the program's own colours do not change.
    palette.setColor(QPalette::Button, palette.color(QPalette::Base));
    return ladovik::window_style::Shade(Hue::Blue, palette);
}

// `text` may carry an "&" for the access key and an ellipsis, so what a screen reader says is
// passed separately.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& accessibleName) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

// The access key in the label moves the focus to `buddy`. The same text also names the buddy for a
// screen reader, without the "&" and one final colon: "Тона&льность песни:" becomes "Тональность
// песни".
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

// The order matters. The play controls take the result box, the layout and the tab order need the
// widgets made before them, and the handlers are connected after the building, so that filling the
// lists does not call Update on a half-built window. The last Update fills the key lists, the info
// line and the state of the buttons.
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
    // The lambda keeps `this`; the box is a child of the window and does not outlive it.
    source_ = new SheetEdit(this, [this] { Fail(QString::fromUtf8(TooLongToPaste)); });
    source_->setObjectName("Source");
    source_->setFont(SheetFont());
    // Chords stand over their syllables by column, so a wrapped line would part them. The
    // fixed-pitch font is needed for the same reason.
    source_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control instead of typing a tab, so the keyboard can leave the box.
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
    // One way is checked from the start, and the group below lets go of a button only when another
    // is checked, so checkedId in Update names a real Mode.
    shiftMode_->setChecked(true);
    shiftMode_->setAccessibleName(QStringLiteral("Сдвиг на полутоны"));
    shift_ = new SignedSpinBox(this);
    shift_->setObjectName("Shift");
    // Eleven semitones each way reach every other pitch class; twelve would bring back the same
    // chord names.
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
    // 0 stands for no capo, and Describe says so in words.
    capo_->setRange(0, 11);
    capo_->setAccessibleName(QStringLiteral("Лад каподастра"));

    // The buttons' ids are the Mode values, which Update and Choose cast both ways. A new way of
    // transposing needs its button added here and its case in Update.
    modes_ = new QButtonGroup(this);
    modes_->addButton(shiftMode_, static_cast<int>(Mode::Shift));
    modes_->addButton(keyMode_, static_cast<int>(Mode::Key));
    modes_->addButton(capoMode_, static_cast<int>(Mode::Capo));

    notation_ = new QComboBox(this);
    notation_->setObjectName("Notation");
    // -1 stands for "find it out": ReadSong takes a number from 0 up as a notation chosen by the
    // user. As the first item it is also the one chosen at the start.
    notation_->addItem(QStringLiteral("определить по аккордам"), -1);
    notation_->addItem(QStringLiteral("немецкая: H и B (си-бемоль)"),
                       static_cast<int>(music::Notation::German));
    notation_->addItem(QStringLiteral("английская: B и Bb"), static_cast<int>(music::Notation::English));
    notation_->setToolTip(QStringLiteral("Так аккорды и читаются, и пишутся"));
    notationLabel_ = MakeBuddyLabel(this, "NotationLabel", QStringLiteral("&Запись аккордов:"), notation_);

    spelling_ = new QComboBox(this);
    spelling_->setObjectName("Spelling");
    // The first item added becomes the current one, so sharps are the choice at the start.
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
    // Comes after the accidentals box has its items, since the names of the keys depend on the
    // accidentals chosen there.
    FillSongKeys();
}

// "определить", then the 24 keys, from A as the rows go, named in the song's notation.
void SongWindow::FillSongKeys() {
    const music::Spelling spelling{reading_,
                                   static_cast<music::Accidentals>(spelling_->currentData().toInt())};
    QStringList names;
    QList<int> keys;
    // Twelve major keys, then twelve minor. The item's number is the tonic, plus 12 for minor: A
    // is 9 and A minor 21. Update undoes it: 21 % 12 = 9, and 21 is not below 12, hence minor. A
    // change here needs the same change there.
    for (const bool minor : {false, true}) {
        for (int step = 0; step < music::PitchClassCount; ++step) {
            const music::Key key{music::MovePitch(9, step), minor};
            names << QString::fromStdString(music::KeyName(key, spelling));
            keys << key.tonic + (minor ? music::PitchClassCount : 0);
        }
    }
    // The extra row is "определить". The names change only with the notation or the accidentals,
    // so most updates find the list as it should be. On the first call the list is empty and the
    // counts differ.
    bool same = songKeyChoice_->count() == names.size() + 1;
    for (qsizetype i = 0; same && i < names.size(); ++i) {
        same = songKeyChoice_->itemText(static_cast<int>(i + 1)) == names[i];
    }
    if (same) {
        return; // as it is, at every turn of the shift
    }
    // Remembered by its number, not its name, since the names are what is about to change.
    const QVariant chosen = songKeyChoice_->currentData();
    // Clearing and filling the list emits currentIndexChanged, which leads to Update; the flag
    // makes that call return at once. The rollback puts back the earlier value, so within an
    // Update already running the flag stays set.
    const QScopedValueRollback updating(updating_, true);
    songKeyChoice_->clear();
    // This item carries no data. Update and the last line here tell "not chosen" by that invalid
    // value.
    songKeyChoice_->addItem(QStringLiteral("определить"));
    for (qsizetype i = 0; i < names.size(); ++i) {
        songKeyChoice_->addItem(names[i], keys[i]);
    }
    songKeyChoice_->setCurrentIndex(chosen.isValid() ? songKeyChoice_->findData(chosen) : 0);
}

void SongWindow::BuildResult() {
    result_ = new QTextEdit(this);
    result_->setObjectName("Result");
    result_->setReadOnly(true);
    result_->setAcceptRichText(false);
    result_->setLineWrapMode(QTextEdit::NoWrap);
    result_->setTabChangesFocus(true);
    result_->setFont(SheetFont());
    // WriteSheet's formats name no font, so the text takes the document's default one, which has
    // to be of fixed pitch for the chords to stay over their syllables.
    result_->document()->setDefaultFont(SheetFont());
    // Render rewrites the whole text at each update, and without this each rewrite would be kept
    // for an undo that a read-only box does not offer.
    result_->document()->setUndoRedoEnabled(false);
    // Read-only, yet the keys still move through the text and select it for copying.
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultLabel_ = MakeBuddyLabel(this, "ResultLabel", QStringLiteral("&Результат:"), result_);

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
    // Takes the result box, so BuildResult has to run before this.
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
    // An empty column as a gap between the two groups. Column 5, empty as well, takes the spare
    // width and keeps both groups to the left.
    choosers->setColumnMinimumWidth(2, 24);
    choosers->addWidget(notationLabel_, 0, 3);
    choosers->addWidget(notation_, 0, 4);
    choosers->addWidget(spellingLabel_, 1, 3);
    choosers->addWidget(spelling_, 1, 4);
    choosers->addWidget(songKeyLabel_, 2, 3);
    choosers->addWidget(songKeyChoice_, 2, 4, Qt::AlignLeft);
    choosers->setColumnStretch(5, 1);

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

    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName("Panes");
    // Neither pane can be dragged shut, so both texts stay reachable.
    panes->setChildrenCollapsible(false);
    panes->addWidget(sourcePane);
    panes->addWidget(resultPane);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {copyButton_, saveButton_, printButton_, pdfButton_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton_);

    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);
    auto* window = new QVBoxLayout(client);
    window->addLayout(choosers);
    // The stretch gives the panes all the extra height; the rows above and below keep theirs.
    window->addWidget(panes, 1);
    // «Проиграть» where the line about the song leaves room, so the window is no wider.
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(info_, 1);
    infoRow->addWidget(playControls_);
    window->addLayout(infoRow);
    window->addLayout(buttons);
}

// Each pair places the second widget right after the first, so the array reads in the order Tab
// follows. The play controls are put between the result and the copy button afterwards: done
// before the loop, they would be parted from the result by its own pair of result_ and
// copyButton_.
void SongWindow::SetTabOrder() {
    QWidget* const order[] = {source_,    openButton_, pasteButton_, shiftMode_,   shift_,     keyMode_,
                              targetKey_, capoMode_,   capo_,        notation_,    spelling_,  songKeyChoice_,
                              result_,    copyButton_, saveButton_,  printButton_, pdfButton_, closeButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // «Проиграть» and its tempo, on the line under the result.
    setTabOrder(result_, playControls_->TempoBox());
    setTabOrder(playControls_->TempoBox(), playControls_->PlayButton());
    setTabOrder(playControls_->PlayButton(), copyButton_);
}

void SongWindow::ConnectHandlers() {
    Application::ConnectGuarded(source_, &QPlainTextEdit::textChanged, this, &SongWindow::Update);
    // Changing the way toggles two buttons, the old one off and the new one on. Acting only on the
    // one checked gives a single update.
    Application::ConnectGuarded(modes_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            Update();
        }
    });
    // Setting a value chooses its way of transposing.
    Application::ConnectGuarded(shift_, &QSpinBox::valueChanged, this, [this] { Choose(Mode::Shift); });
    // FillKeys refills this list during an update. Update's own guard would not be enough here,
    // since Choose would still check the "to key" button and change the user's way of transposing.
    Application::ConnectGuarded(targetKey_, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_) {
            Choose(Mode::Key);
        }
    });
    Application::ConnectGuarded(capo_, &QSpinBox::valueChanged, this, [this] { Choose(Mode::Capo); });
    Application::ConnectGuarded(notation_, &QComboBox::currentIndexChanged, this, &SongWindow::Update);
    Application::ConnectGuarded(spelling_, &QComboBox::currentIndexChanged, this, &SongWindow::Update);
    Application::ConnectGuarded(songKeyChoice_, &QComboBox::currentIndexChanged, this, &SongWindow::Update);

    Application::ConnectGuarded(openButton_, &QPushButton::clicked, this, &SongWindow::OpenFile);
    Application::ConnectGuarded(pasteButton_, &QPushButton::clicked, this, &SongWindow::PasteText);
    Application::ConnectGuarded(copyButton_, &QPushButton::clicked, this, &SongWindow::CopyResult);
    Application::ConnectGuarded(saveButton_, &QPushButton::clicked, this, &SongWindow::SaveResult);
    Application::ConnectGuarded(printButton_, &QPushButton::clicked, this, &SongWindow::PrintResult);
    Application::ConnectGuarded(pdfButton_, &QPushButton::clicked, this, &SongWindow::SavePdf);
    // Hidden, not destroyed: the song and the choices are still there when the menu command brings
    // the window up again.
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);

    // A shortcut clicks its button rather than calling the method, and a click on a disabled
    // button does nothing. So Ctrl+S, Ctrl+P and the buttons themselves are all off together while
    // the result is empty.
    const auto shortcut = [this](const QKeySequence& keys, QPushButton* button) {
        auto* action = new QShortcut(keys, this);
        connect(action, &QShortcut::activated, button, &QPushButton::click);
    };
    shortcut(QKeySequence::Open, openButton_);
    shortcut(QKeySequence::Save, saveButton_);
    shortcut(QKeySequence::Print, printButton_);
    shortcut(QKeySequence(Qt::Key_Escape), closeButton_);
}

void SongWindow::Choose(Mode mode) {
    QRadioButton* const button = qobject_cast<QRadioButton*>(modes_->button(static_cast<int>(mode)));
    // Checking a button that is already checked emits nothing, so Update is called directly then;
    // otherwise idToggled calls it. Either way it runs once.
    if (button->isChecked()) {
        Update();
    } else {
        button->setChecked(true); // updates through idToggled
    }
}

// Reads the song as written to learn its key and capo, turns the chosen way into a number of
// semitones, then transposes from the source text again. Since it starts from the source and not
// from the last result, shifts do not add up.
void SongWindow::Update() {
    if (updating_) {
        return;
    }
    // Cleared however this ends, a throw included, so that the window keeps updating.
    const QScopedValueRollback updating(updating_, true);
    const std::string text = source_->toPlainText().toStdString();
    // Sets reading_, which the steps below use to read the chords and to name the keys.
    ReadSong(text);
    const music::Notation notation = reading_;
    const music::Spelling spelling{notation,
                                   static_cast<music::Accidentals>(spelling_->currentData().toInt())};

    // This pass is made for the song's own key and capo; its text is not shown.
    const music::Sheet given = music::TransposeSheet(text, music::SheetOptions{.reading = notation});
    // Another song starts where it is: the target key is its own until chosen.
    std::optional<music::Key> key = given.key;
    // A key picked by the user outweighs the one found in the text.
    if (const QVariant chosen = songKeyChoice_->currentData(); chosen.isValid()) {
        key = music::Key{chosen.toInt() % music::PitchClassCount, chosen.toInt() >= music::PitchClassCount};
    }
    // Compared with the key of the last update. When it differs, FillKeys returns the target to
    // the song's own key, so a newly opened song is not moved to the key chosen for the one
    // before.
    const bool newKey = key != songKey_;
    songKey_ = key;
    // Has to come before the switch, which reads the target key from the list filled here.
    FillKeys(newKey);
    FillSongKeys();

    music::SheetOptions options{notation, 0, spelling, songKey_, {}};
    switch (static_cast<Mode>(modes_->checkedId())) {
    case Mode::Shift:
        options.semitones = shift_->value();
        break;
    case Mode::Key:
        // With no key there is nothing to measure from, so the shift stays 0.
        if (songKey_) {
            options.semitones = music::ShiftBetween(*songKey_, targetKey_->currentData().toInt());
        }
        break;
    case Mode::Capo:
        // The sounding key stays: a capo higher up takes shapes as much lower.
        options.semitones = given.capo.value_or(0) - capo_->value();
        options.capo = capo_->value();
        break;
    }
    // Kept for Describe and PrintedPage, which work out the new key from it.
    semitones_ = options.semitones;
    sheet_ = music::TransposeSheet(text, options);
    resultText_ = QString::fromStdString(sheet_.text);
    Render();
    info_->setText(Describe());
    // The fret goes to the play controls only when transposing for a capo; in the other ways they
    // get 0.
    playControls_->SetSheet(sheet_, notation,
                            static_cast<Mode>(modes_->checkedId()) == Mode::Capo ? capo_->value() : 0);
    // Copying, saving and printing rely on this and do not check for an empty result themselves.
    for (QPushButton* button : {copyButton_, saveButton_, printButton_, pdfButton_}) {
        button->setEnabled(!sheet_.text.empty());
    }
}

void SongWindow::ReadSong(const std::string& text) {
    const int chosen = notation_->currentData().toInt();
    // A notation chosen by hand drops the guess: Describe then says nothing of guessing, and a
    // return to "определить" guesses afresh.
    if (chosen >= 0) {
        reading_ = static_cast<music::Notation>(chosen);
        found_.reset();
        return;
    }
    // Found again only when the text changes, not at every turn of the shift.
    if (!found_ || text != readText_) {
        music::NotationGuess guess;
        guess.Text(text);
        found_ = guess.Choice();
        readText_ = text;
    }
    // found_ holds a value here: either it did before, or the block above has just set it.
    reading_ = found_->notation;
}

// The twelve keys in the song's mode, named as the result will name them.
void SongWindow::FillKeys(bool songKeyFirst) {
    // The target goes to the song's tonic when the key is new or the list is still empty, and to A
    // when the song has no key. Otherwise the chosen tonic is kept by its pitch, so it survives a
    // change of names.
    const QVariant chosen = songKeyFirst || !targetKey_->currentData().isValid()
                                ? QVariant(songKey_ ? songKey_->tonic : music::PitchOfA)
                                : targetKey_->currentData();
    // The target has the song's own mode: a minor song is offered twelve minor keys. The item's
    // data is the tonic alone.
    const bool minor = songKey_ && songKey_->minor;
    const music::Spelling spelling{reading_,
                                   static_cast<music::Accidentals>(spelling_->currentData().toInt())};
    // Refilling changes the current item several times; the flag keeps the handler from taking
    // that for a choice by the user.
    const QScopedValueRollback updating(updating_, true);
    targetKey_->clear();
    for (int step = 0; step < music::PitchClassCount; ++step) {
        // From A, as the main window's rows go.
        const int tonic = music::PitchOfNote(step + 1);
        targetKey_->addItem(QString::fromStdString(music::KeyName({tonic, minor}, spelling)), tonic);
    }
    const int index = targetKey_->findData(chosen);
    targetKey_->setCurrentIndex(index < 0 ? 0 : index);
    // Without a key of the song Update would not use the target, so it cannot be chosen.
    targetKey_->setEnabled(songKey_.has_value());
}

// Rebuilds the result from sheet_ without transposing, so a change of theme can call it as well as
// Update.
void SongWindow::Render() {
    QScrollBar* scroll = result_->verticalScrollBar();
    // Clearing the text sends the view to the top. Putting the position back lets the user turn
    // the shift while looking at one verse; for a shorter text the scroll bar holds it to its new
    // end.
    const int position = scroll->value();
    QTextDocument* document = result_->document();
    document->clear();
    QTextCursor cursor(document);
    // Makes the many insertions one edit, so that the document is not laid out anew after each
    // piece.
    cursor.beginEditBlock();
    WriteSheet(cursor, sheet_, ChordColour(QGuiApplication::palette()));
    cursor.endEditBlock();
    scroll->setValue(position);
}

// Builds the line from what Update has stored, so it is called after the sheet, the key and the
// shift are set. Each part is a sentence with its own full stop, and spaces join them.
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
        // The description becomes a sentence of its own here, so it gets a capital and a full
        // stop.
        reading[0] = reading[0].toUpper();
        parts << reading + u'.';
    }
    if (songKey_) {
        // The key of the result: A minor (9) shifted by +5 gives 14, which wraps round to 2, D
        // minor. The mode does not change.
        const music::Key moved{music::MovePitch(songKey_->tonic, semitones_), songKey_->minor};
        parts << QStringLiteral("Тональность: %1 → %2, сдвиг %3.")
                     .arg(QString::fromStdString(music::KeyName(*songKey_, spelling)),
                          QString::fromStdString(music::KeyName(moved, spelling)), Signed(semitones_));
    } else {
        parts << QStringLiteral("Аккордов в тексте не найдено.");
    }
    if (modes_->checkedId() == static_cast<int>(Mode::Capo)) {
        parts << (capo_->value() == 0 ? QStringLiteral("Без каподастра.")
                                      : QStringLiteral("Каподастр на %1 ладу.").arg(capo_->value()));
    }
    if (!sheet_.unknown.empty()) {
        QStringList named;
        // Keeps the line short: of five unread chords three are named with their lines, and " и
        // ещё 2" follows.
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
    return parts.join(u' ');
}

bool SongWindow::event(QEvent* event) {
    // The base class goes first, so the window has dealt with the new palette before the text is
    // drawn again.
    const bool handled = QMainWindow::event(event);
    // A new desktop theme: the chords take the shade that reads on it.
    if ((event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) &&
        result_ != nullptr) {
        Render();
    }
    return handled;
}

QString SongWindow::AskFileName(const char* name, const QString& caption, const QStringList& filters,
                                QString* chosenFilter) {
    // `chosenFilter` also picks the dialog: given, it asks where to save and receives the filter
    // chosen there; null, it asks for a file to open. Callers take an empty answer as a cancel.
    return chosenFilter ? ladovik::file_dialog::AskSave(this, name, caption, {}, filters, chosenFilter)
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
    // Read returns either a message for the user or the song. On a message the text already in the
    // window stays.
    if (const auto* message = std::get_if<QString>(&read)) {
        return Fail(*message);
    }
    const auto& song = std::get<ladovik::song_file::Song>(read);
    // The new text sets off textChanged and so Update; nothing more is needed to show the result.
    source_->setPlainText(song.text);
    // The text box keeps plain "\n" line ends, so the file's own kind is remembered here for
    // SaveResult.
    crlf_ = song.crlf;
}

void SongWindow::PasteText() {
    QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        return;
    }
    // setPlainText goes round SheetEdit's check of pasted text, so the limit is checked here too,
    // before the old song is replaced.
    if (ladovik::song_file::TooBig(text)) {
        return Fail(QString::fromUtf8(TooLongToPaste));
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    source_->setPlainText(text);
    // The text no longer comes from a file with "\r\n", so it is saved with "\n".
    crlf_ = false;
}

void SongWindow::CopyResult() {
    // Taken from the stored text rather than read back from the box, as a text document's plain
    // text turns non-breaking spaces into ordinary ones.
    QGuiApplication::clipboard()->setText(resultText_);
}

void SongWindow::SaveResult() {
    const QString chordPro = QStringLiteral("ChordPro (*.cho *.chopro)");
    QString filter;
    const QString path = AskFileName("SaveDialog", QStringLiteral("Сохранить песню"),
                                     {QStringLiteral("Текст (*.txt)"), chordPro}, &filter);
    if (path.isEmpty()) {
        return;
    }
    const music::Notation notation = reading_;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Either sign is enough: "song.cho" is written as ChordPro even under the text filter, and so
    // is a file of another suffix under the ChordPro filter.
    const bool asChordPro = filter == chordPro || suffix == u"cho" || suffix == u"chopro";
    QByteArray bytes =
        QByteArray::fromStdString(asChordPro ? music::ToChordPro(sheet_.text, notation) : sheet_.text);
    // The text has bare "\n" here, as the source box gives it, so each becomes a single "\r\n". It
    // must be done once only: a second pass would make "\r\r\n".
    if (crlf_) {
        bytes.replace("\n", "\r\n");
    }
    // An empty message means the file was written.
    if (const QString message = ladovik::song_file::Write(path, bytes); !message.isEmpty()) {
        Fail(message);
    }
}

ladovik::song_page::Content SongWindow::PrintedPage() const {
    // The page repeats the state of the last update. Its capo is the chosen fret when transposing
    // for one, otherwise the one the sheet itself gives, or 0.
    ladovik::song_page::Content page{
        sheet_,
        {reading_, static_cast<music::Accidentals>(spelling_->currentData().toInt())},
        std::nullopt,
        semitones_,
        modes_->checkedId() == static_cast<int>(Mode::Capo) ? capo_->value() : sheet_.capo.value_or(0)};
    if (songKey_) {
        // The key as it sounds after the shift by semitones_, worked out as in Describe; a song
        // without a key leaves it empty.
        page.key = music::Key{music::MovePitch(songKey_->tonic, semitones_), songKey_->minor};
    }
    return page;
}

QString SongWindow::PrintedTitle() const {
    // An untitled song takes the window's caption, so the file name suggested for its PDF is
    // "Песня.pdf".
    return sheet_.title.empty() ? QString::fromUtf8(Caption) : QString::fromStdString(sheet_.title);
}

void SongWindow::PrintResult() {
    ladovik::page_output::Print(this, PrintedTitle(), ladovik::song_page::Pages(PrintedPage()));
}

void SongWindow::SavePdf() {
    // The same pages as PrintResult sends to the printer, so paper and PDF show the same thing.
    ladovik::page_output::SavePdf(this, PrintedTitle() + QStringLiteral(".pdf"), PrintedTitle(),
                                  ladovik::song_page::Pages(PrintedPage()));
}

namespace ladovik::song_window {

void AddCommand(QMenu* menu, QWidget* owner) {
    QAction* action = menu->addAction(QStringLiteral("П&есня…"));
    action->setObjectName("SongCommand");
    // The handler needs one pointer that lasts from one call to the next, and a lambda cannot
    // change what it captured by value; the shared holder lets it. The QPointer inside turns null
    // if the window is destroyed, so a stale address is not used.
    auto window = std::make_shared<QPointer<SongWindow>>();
    Application::ConnectGuarded(action, &QAction::triggered, owner, [owner, window] {
        // Made at the first call only. Where 1024 by 600 is available, nine tenths is 922 by 540,
        // and the window's 1000 by 640 is cut to that.
        if (!*window) {
            *window = new SongWindow(owner);
            // No bigger than the screen has room for, at any scale.
            if (const QScreen* screen = owner->screen()) {
                (*window)->resize((*window)->size().boundedTo(screen->availableGeometry().size() * 9 / 10));
            }
            // Done after the resize, so the final size is centred, and only for a new window:
            // later calls leave it where the user put it.
            ladovik::window_style::PlaceCentred(*window);
        }
        ladovik::window_style::BringUp(*window);
    });
}

} // namespace ladovik::song_window
