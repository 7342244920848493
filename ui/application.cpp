#include "application.h"

#include <ladovik/version.h>

#include <QFont>
#include <QMessageBox>

#include <csignal>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("ladovik"));
    setApplicationVersion(QString::fromUtf8(ladovik::Version));
    // Lets the desktop match the window with its menu entry and icon.
    setDesktopFileName(QString::fromUtf8(ladovik::DesktopId));
    // Under a file-size limit a save then fails with the error box instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Linux has no alias for this face; without one it falls to DejaVu Sans,
    // which is much wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QString Application::Title() {
    return QString::fromUtf8(ladovik::ProductName);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(error);
    }
    return true;
}

void Application::ShowError(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, Title(), QString::fromUtf8(error.what()), QMessageBox::Ok,
                    activeWindow());
    box.exec();
}
