#include "application.h"

#include <ladovik/version.h>

#include <QFont>
#include <QMessageBox>

#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("ladovik"));
    setApplicationVersion(QString::fromUtf8(ladovik::Version));
    // Linux has no alias for this face; without one it falls to DejaVu Sans,
    // which is much wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QString Application::Title() { return QString::fromUtf8(ladovik::ProductName); }

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    }
    return true;
}

void Application::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok, activeWindow());
    box.exec();
}
