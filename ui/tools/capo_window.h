// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "capo.h"
#include "capo_advice.h"
#include "capo_page.h"

#include <QDialog>

class ChordChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class WrappedCellDelegate;

// "Where do I put the capo, and what do I play": for a progression, the
// shapes and the hard ones on every fret, and the diagrams of the chosen fret
// on the chosen instrument. Not modal; closing hides it. It sits beside the
// window it serves, and that window can come above it.
class CapoWindow : public QDialog {
    Q_OBJECT

public:
    explicit CapoWindow(QWidget* parent = nullptr);

    // The main window's progression as it should sound; the easiest fret is chosen.
    void ShowProgression(const ladovik::music::Progression& sounding);
    // A song's chords as they sound, written in the song's spelling.
    void ShowChords(const std::vector<ladovik::music::ChordSymbol>& chords,
                    ladovik::music::Spelling spelling);

    int ChosenFret() const;
    // The size that shows everything without scrolling; a screen may have room for less.
    QSize WholeSize() const;

public slots:
    void PrintClick();
    void PdfClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void BuildChoices();
    void BuildTable();
    void BuildNotes();
    void BuildDiagrams();
    void BuildButtons();
    void LayOut();
    void ConnectHandlers();

    void Refill();
    void FitColumns();
    void FitRows(int shapesWidth);
    int ShapesWidth() const;
    void ShowDiagrams(int fret);
    void InstrumentChosen();
    void ShowSoundHint(const QString& hint);
    void FitScrollBar();
    int WholeContentWidth() const;
    ladovik::capo_page::Content PageContent() const;

    ladovik::capo_page::Content content_;
    ladovik::music::CapoAdvice advice_;
    int fittedWidth_ = -1; // of the chords' column when the rows were last measured
    bool shown_ = false;   // laid out at least once: the table has a width of its own

    QScrollArea* scroll_ = nullptr;
    QLabel* soundingLabel_ = nullptr;
    QLabel* instrumentLabel_ = nullptr;
    QComboBox* instrument_ = nullptr;
    QCheckBox* leftHanded_ = nullptr;
    QLabel* tableLabel_ = nullptr;
    QTableWidget* table_ = nullptr;
    WrappedCellDelegate* cells_ = nullptr;
    QLabel* countRule_ = nullptr;
    QLabel* keyNote_ = nullptr;
    QLabel* diagramsLabel_ = nullptr;
    ChordChart* chart_ = nullptr;
    QPushButton* play_ = nullptr;
    QLabel* soundHint_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* close_ = nullptr;
};
