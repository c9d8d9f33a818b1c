// The yardstick of the start-up benchmark: a bare Qt program showing a
// QMainWindow of 600 x 469, nothing else.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(600, 469);
    window.show();
    return app.exec();
}
