// The bare Qt window bench/startup measures QUILLMAR against: a QMainWindow with one label, nothing
// else, shown the way QUILLMAR shows its main window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt 6 window with one label")));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
