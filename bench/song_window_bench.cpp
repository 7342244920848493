// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The song window with a 300- and a 3,000-line sheet, on the offscreen platform:
// one turn of the shift (up one, then two, in turn) until the window has painted
// the new result, its chords in colour and their diagrams, against a bare
// QTextEdit of the same size painting the same text. Each checks the text it
// shows at the end against the sheet transposed here, and the window its
// result's text and the chart's first chord too.

#include "chord_chart.h"
#include "chord_diagram.h"
#include "song_window.h"

#include "sheet.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int SheetLines = 20; // of the test sheet repeated

std::string Sheet(int lines) {
    std::ifstream file(LADOVIK_SHEETS_DIR "/russian.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string sheet;
    for (int i = 0; i < lines / SheetLines; ++i) {
        sheet += text.str();
    }
    return sheet;
}

ladovik::music::Sheet TransposedSheet(const std::string& sheet, int semitones) {
    ladovik::music::SheetOptions options;
    options.semitones = semitones;
    return ladovik::music::TransposeSheet(sheet, options);
}

QString Transposed(const std::string& sheet, int semitones) {
    return QString::fromStdString(TransposedSheet(sheet, semitones).text);
}

// The sheet's first chord, as written in it.
QString FirstChord(const ladovik::music::Sheet& sheet) {
    const ladovik::music::ChordSpan& first = sheet.chords.at(0);
    return QString::fromStdString(sheet.text.substr(first.offset, first.length));
}

void ShiftTurned(benchmark::State& bench, int lines) {
    const std::string sheet = Sheet(lines);
    SongWindow window;
    window.resize(1000, 700);
    window.show();
    QGuiApplication::clipboard()->setText(QString::fromStdString(sheet));
    window.findChild<QPushButton*>("PasteButton")->click();
    auto* shift = window.findChild<QSpinBox*>("Shift");
    int semitones = 2;
    for (auto _ : bench) {
        semitones = 3 - semitones;
        shift->setValue(semitones);
        QApplication::processEvents(); // layout and paint
    }
    const ladovik::music::Sheet expected = TransposedSheet(sheet, semitones);
    const QString text = QString::fromStdString(expected.text);
    const auto* chart = window.findChild<ChordChart*>("Chart");
    if (window.Transposing() || window.ResultText() != text ||
        window.findChild<QPlainTextEdit*>("Result")->toPlainText() != text || chart->Diagrams().isEmpty() ||
        chart->Diagrams().constFirst()->Shown().name != FirstChord(expected) ||
        std::count(sheet.begin(), sheet.end(), '\n') != lines) {
        bench.SkipWithError("wrong result");
    }
}

void PlainTextShown(benchmark::State& bench, int lines) {
    const std::string sheet = Sheet(lines);
    const QString texts[] = {Transposed(sheet, 1), Transposed(sheet, 2)};
    QTextEdit edit;
    edit.setReadOnly(true);
    edit.setLineWrapMode(QTextEdit::NoWrap);
    edit.resize(500, 600);
    edit.show();
    int semitones = 2;
    for (auto _ : bench) {
        semitones = 3 - semitones;
        edit.setPlainText(texts[semitones - 1]);
        QApplication::processEvents();
    }
    if (edit.toPlainText() != texts[semitones - 1]) {
        bench.SkipWithError("wrong text");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    for (const int lines : {300, 3000}) {
        const std::string size = "/" + std::to_string(lines) + "_lines";
        benchmark::RegisterBenchmark(("PlainTextShown" + size).c_str(), PlainTextShown, lines)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ShiftTurned" + size).c_str(), ShiftTurned, lines)
            ->Unit(benchmark::kMillisecond);
    }
    return ladovik::bench::RunWithRatios(argc, argv, {{"ShiftTurned", "PlainTextShown"}});
}
