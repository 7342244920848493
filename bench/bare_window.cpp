// The floor for the start-up memory of ladovik: a bare QMainWindow with one
// menu, shown until it is closed.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Menu"))->addAction(QStringLiteral("Quit"));
    window.show();
    return QApplication::exec();
}
