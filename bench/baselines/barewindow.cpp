// The least a start-up to a window does with Qt: an application and an empty
// main window titled with the first argument, shown, until it is closed.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QApplication::arguments().value(1));
    window.show();
    return application.exec();
}
