// snwatcher: the tests' StatusNotifierWatcher as a program of its own, for the
// benchmark's row with a tray host. Runs on the session bus until killed; prints
// "ready" once the name is taken and each item's name as it registers.
#include "snwatcher.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    StatusNotifierWatcher watcher;
    if (!watcher.start(QDBusConnection::sessionBus())) {
        std::fprintf(stderr, "snwatcher: cannot take the watcher's name on the session bus\n");
        return 1;
    }
    QObject::connect(&watcher, &StatusNotifierWatcher::StatusNotifierItemRegistered, [](const QString &item) {
        std::printf("item %s\n", qPrintable(item));
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
