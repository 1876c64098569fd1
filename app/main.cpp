#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VELTO");
    QMainWindow finestra;
    finestra.setWindowTitle("VELTO");
    finestra.showMaximized();
    return app.exec();
}
