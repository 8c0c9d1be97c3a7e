// The least a Qt Widgets program of Kinetra's kind can cost: one window on screen and
// one 10-second timer that wakes it, nothing else. The benchmarks measure Kinetra against it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(533, 381);
    window.show();

    // The tick only counts: waking up is the cost being measured, not painting.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&ticks] { ++ticks; });
    timer.start(10000);
    return QApplication::exec();
}
