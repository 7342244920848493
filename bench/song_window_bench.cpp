// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The song window with a 300- and a 3,000-line sheet, on the offscreen platform:
// one turn of the shift (up one, then two, in turn) until the window has painted
// the new result, its chords in colour, against a bare QTextEdit of the same size
// painting the same text. Each checks the text it shows at the end against the
// sheet transposed here.

#include "song_window.h"

#include "sheet.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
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

QString Transposed(const std::string& sheet, int semitones) {
    ladovik::music::SheetOptions options;
    options.semitones = semitones;
    return QString::fromStdString(ladovik::music::TransposeSheet(sheet, options).text);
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
    if (window.Transposing() || window.ResultText() != Transposed(sheet, semitones) ||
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
