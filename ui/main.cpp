#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return Application::exec();
}
