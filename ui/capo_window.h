// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "capo.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

// "Where do I put the capo, and what do I play": for the progression of the
// last run, the shapes and barres on every fret, and the diagrams of the
// chosen fret. Not modal; closing hides it.
class CapoWindow : public QDialog {
    Q_OBJECT

public:
    explicit CapoWindow(QWidget* parent = nullptr);

    // The progression as it should sound; the easiest fret is chosen.
    void ShowProgression(const ladovik::music::Progression& sounding);

    int ChosenFret() const;

public slots:
    void PrintClick();
    void PdfClick();

private:
    void BuildWindow();
    void BuildTable();
    void BuildNotes();
    void BuildDiagrams();
    void BuildButtons();
    void LayOut();
    void ConnectHandlers();

    void ShowDiagrams(int fret);

    ladovik::music::Progression sounding_;

    QLabel* soundingLabel_ = nullptr;
    QLabel* tableLabel_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* countRule_ = nullptr;
    QLabel* keyNote_ = nullptr;
    QLabel* diagramsLabel_ = nullptr;
    QScrollArea* diagramsArea_ = nullptr;
    QWidget* diagrams_ = nullptr;
    QGridLayout* diagramsGrid_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* close_ = nullptr;
};
