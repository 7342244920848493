// Start-up of the program's windows against a bare QMainWindow with one menu:
// each built, shown and processed until its first paint, then destroyed.
// Runs on the offscreen platform unless a display is given.

#include "ratio_reporter.h"

#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/help_window.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>

#include <benchmark/benchmark.h>

namespace {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) { window.installEventFilter(this); }
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted_ = painted_ || event->type() == QEvent::Paint;
        return false;
    }

private:
    bool painted_ = false;
};

void ShowUntilPainted(QWidget& window) {
    const PaintWatch watch(window);
    window.show();
    while (!watch.Painted()) {
        QCoreApplication::processEvents();
    }
}

void BareWindow(benchmark::State& bench) {
    // As large as the main window, so both fill and send the same pixels.
    const QSize size = TForm1().size();
    for (auto _ : bench) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Menu"))->addAction(QStringLiteral("Quit"));
        window.resize(size);
        ShowUntilPainted(window);
    }
}

// As main() starts: the main window, then the two hidden windows.
void ProgramWindows(benchmark::State& bench) {
    for (auto _ : bench) {
        TForm1 form;
        TAboutBox help;
        TAboutBox1 about;
        form.SetSecondaryWindows(&help, &about);
        ShowUntilPainted(form);
    }
}

// The main window alone, to tell its share from the hidden windows'.
void MainWindow(benchmark::State& bench) {
    for (auto _ : bench) {
        TForm1 form;
        ShowUntilPainted(form);
    }
}

BENCHMARK(BareWindow)->Name("BareWindow/start_up")->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindow)->Name("MainWindow/start_up")->Unit(benchmark::kMicrosecond);
BENCHMARK(ProgramWindows)->Name("ProgramWindows/start_up")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application application(argc, argv);
    // The offscreen platform warns on every fixed-size window; keep the table readable.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support"))) {
            previous(type, context, message);
        }
    });
    return ladovik::bench::RunWithRatios(argc, argv,
                                         {{"MainWindow", "BareWindow"}, {"ProgramWindows", "BareWindow"}});
}
