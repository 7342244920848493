#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/help_window.h"

#include <QIcon>

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    Application::setWindowIcon(QIcon(QStringLiteral(":/icons/ladovik.xpm")));
    TForm1 Form1;
    TAboutBox AboutBox;
    TAboutBox1 AboutBox1;
    Form1.SetSecondaryWindows(&AboutBox, &AboutBox1);
    Form1.show();
    return Application::exec();
}
