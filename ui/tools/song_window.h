// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_chart.h"
#include "instrument.h"
#include "notation_guess.h"
#include "sheet.h"
#include "song_page.h"

#include <QFutureWatcher>
#include <QMainWindow>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class ResultEdit;
class SongPlayControls;
class QSpinBox;
class QTextDocument;
class QTimer;

// The song window: a whole song sheet, its lyrics and chords, transposed as the
// user turns the shift, with the result to copy, save, print or save as PDF.
// Not modal; nothing in it is kept between runs. A main window of its own, so a
// screen reader meets it as a frame, as it does the program's main window.
class SongWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit SongWindow(QWidget* parent = nullptr);

    // The transposed sheet, each line with the ending it came with.
    QString ResultText() const { return resultText_; }
    // The sheet as opened, pasted or typed, exactly.
    QString SheetText();
    // Whether a transposition is still on its way to the result.
    bool Transposing() const;

public slots:
    void OpenFile();
    void PasteText();
    void CopyResult();
    void SaveResult();
    void PrintResult();
    void SavePdf();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Mode { Shift, Key, Capo };
    struct Request;
    struct Transposition;
    struct Given;

    void BuildWindow();
    void BuildSource();
    void BuildChoosers();
    void BuildResult();
    void BuildButtons();
    void BuildLayout();
    void SetTabOrder();
    void ConnectHandlers();

    void Choose(Mode mode);
    void SetSheet(const QString& text);
    void SourceEdited();
    void KeepEndings(int position, int removed, int added);
    void Update();
    // Done with any transposition still on its way, for what is copied or saved.
    void Settle();
    Request MakeRequest();
    static std::shared_ptr<Transposition> Transpose(const Request& request);
    void Show(Transposition& done);
    void Render();
    void FillKeys(bool songKeyFirst);
    // The song's notation and key: as chosen, or found from the text.
    void FillSongKeys();
    QString Describe() const;
    std::optional<int> GivenCapo() const; // as the text has it
    // The diagrams of the result's chords, each once, in the order they first come.
    void ShowChart();
    const ladovik::music::Instrument& ChosenInstrument() const;
    // The diagram of the chord under the result's cursor.
    void MarkChordAtCursor();
    void OpenCapo();
    // The chart's chords as they sound.
    std::vector<ladovik::music::ChordSymbol> SoundingChords() const;
    // The result for paper, and the name it goes by there.
    ladovik::song_page::Content PrintedPage() const;
    QString PrintedTitle() const;
    // `suggested`, for a save: the folder and name offered, its suffix that of the filter chosen.
    QString AskFileName(const char* name, const QString& caption, const QStringList& filters,
                        QString* chosenFilter = nullptr, const QString& suggested = {});
    void Save();
    void Fail(const QString& message);

    QLabel* sourceLabel_ = nullptr;
    QPlainTextEdit* source_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* pasteButton_ = nullptr;

    QButtonGroup* modes_ = nullptr;
    QRadioButton* shiftMode_ = nullptr;
    QSpinBox* shift_ = nullptr;
    QRadioButton* keyMode_ = nullptr;
    QComboBox* targetKey_ = nullptr;
    QRadioButton* capoMode_ = nullptr;
    QSpinBox* capo_ = nullptr;
    QLabel* notationLabel_ = nullptr;
    QComboBox* notation_ = nullptr;
    QLabel* spellingLabel_ = nullptr;
    QComboBox* spelling_ = nullptr;
    QLabel* songKeyLabel_ = nullptr;
    QComboBox* songKeyChoice_ = nullptr; // the song's key: found, or one of the 24
    QLabel* instrumentLabel_ = nullptr;
    QComboBox* instrument_ = nullptr;
    QCheckBox* leftHanded_ = nullptr;
    QPushButton* capoButton_ = nullptr; // the capo window for the song's chords

    QLabel* resultLabel_ = nullptr;
    ResultEdit* result_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* chartLabel_ = nullptr;
    ChordChart* chart_ = nullptr;
    QScrollArea* chartScroll_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    SongPlayControls* playControls_ = nullptr; // «Проиграть»

    ladovik::music::Sheet sheet_;                                         // the result
    std::optional<ladovik::music::Key> songKey_;                          // of the text as given
    std::shared_ptr<const Given> given_;                                  // the text read as it is
    ladovik::music::Notation reading_ = ladovik::music::Notation::German; // as chosen or found
    std::string readText_;                                                // the text `found_` is of
    std::optional<ladovik::music::NotationChoice> found_;                 // when it was found
    int semitones_ = 0;
    QString resultText_;
    std::vector<ChordChart::Chord> charted_; // the chart's chords, each once, as read from the result
    std::vector<int> chartOfSpan_;           // for each of sheet_.chords, -1 if unread
    std::vector<int> chartOfHeard_;          // for each chord «Проиграть» plays
    QString text_;                           // the sheet, exactly; the source box only shows it
    bool sourceEdited_ = false;              // typed into since text_ was taken from it
    bool settingSource_ = false;
    int usualEnding_ = 0; // of the sheet's lines, for a line typed
    QString openedPath_;  // the song's own file, to save beside it
    QTimer* typingPause_ = nullptr;
    QFutureWatcher<std::shared_ptr<Transposition>> transposing_;
    bool again_ = false; // asked for while one was on its way
    int requested_ = 0;
    bool saving_ = false;
    bool closeAfterSave_ = false;
    bool updating_ = false;
};

namespace ladovik::song_window {

// Adds "Песня…" to `menu`; the window is made on first use, owned by `owner`.
void AddCommand(QMenu* menu, QWidget* owner);

} // namespace ladovik::song_window
