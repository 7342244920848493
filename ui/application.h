#pragma once

#include <QApplication>

// The application object: start-up settings, and the standard error box for
// an error that escapes an event handler.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Caption of the error box.
    static QString Title();

    // Every event, and so every handler, passes through here.
    bool notify(QObject* receiver, QEvent* event) override;

    static void ShowError(const QString& text);
};
