// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// For the start-up benchmark's children only: once a window has painted for
// the first time, write the peak memory so far ("VmHWM <KiB>") to file
// descriptor 3, which startup_bench opens for them, and quit.

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <fstream>
#include <string>

namespace ladovik::bench {

inline constexpr int ReportDescriptor = 3;

inline std::string PeakMemoryLine() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return "VmHWM " + std::to_string(std::stol(line.substr(6))) + "\n";
        }
    }
    return "VmHWM unknown\n";
}

// Watches every event of the application for the first paint of the window
// named `windowName`.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(const QString& windowName)
        : QObject(QCoreApplication::instance()), windowName_(windowName) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == windowName_) {
            QCoreApplication::instance()->removeEventFilter(this);
            // A zero timer runs after this paint has been flushed to the screen.
            QTimer::singleShot(0, [] {
                const std::string line = PeakMemoryLine();
                const bool sent =
                    write(ReportDescriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
                QCoreApplication::exit(sent ? 0 : 1);
            });
        }
        return false;
    }

private:
    QString windowName_;
};

} // namespace ladovik::bench
