// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// The capo window's first opening on the offscreen platform: made, filled
// with a progression, shown and painted, against a bare dialog showing a
// twelve-row table of the same cells. Each checks what it shows.

#include "capo_window.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Am/Dm/E/C/G as the main window's core reads it.
const ladovik::music::Progression Sounding{{1, true}, {6, true}, {8, false}, {4, false}, {11, false}};

void CapoWindowOpened(benchmark::State& bench) {
    QString shown;
    for (auto _ : bench) {
        auto window = std::make_unique<CapoWindow>();
        window->ShowProgression(Sounding);
        window->resize(window->WholeSize());
        window->show();
        QApplication::processEvents(); // layout and paint
        shown = window->findChild<QTableWidget*>("CapoTable")
                    ->item(0, 3)
                    ->data(Qt::AccessibleTextRole)
                    .toString();
    }
    if (shown != QStringLiteral("Am/Dm/E/C/G")) {
        bench.SkipWithError("wrong table");
    }
}

void BareDialog(benchmark::State& bench) {
    QString shown;
    for (auto _ : bench) {
        auto window = std::make_unique<QDialog>();
        auto* table = new QTableWidget(12, 4, window.get());
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 4; ++column) {
                table->setItem(row, column, new QTableWidgetItem(QStringLiteral("Am/Dm/E/C/G")));
            }
        }
        (new QVBoxLayout(window.get()))->addWidget(table);
        window->show();
        QApplication::processEvents();
        shown = table->item(0, 3)->text();
    }
    if (shown != QStringLiteral("Am/Dm/E/C/G")) {
        bench.SkipWithError("wrong table");
    }
}

BENCHMARK(BareDialog)->Name("BareDialog/12_rows")->Unit(benchmark::kMillisecond);
BENCHMARK(CapoWindowOpened)->Name("CapoWindowOpened/12_rows")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return ladovik::bench::RunWithRatios(argc, argv, {{"CapoWindowOpened", "BareDialog"}});
}
