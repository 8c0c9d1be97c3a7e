// One start of the program as far as the single-instance rule goes:
// instanceprobe DIR [crash]. Prints "primary" or "secondary"; a primary then
// waits up to 5 s for a second copy's signal and prints "activated". When
// the socket cannot be set up it prints the message and exits with 2.
#include "app/singleinstance.h"
#include "shell/error.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    try {
        if (!instance.claim()) {
            std::puts("secondary");
            return 0;
        }
    } catch (const KinetraError &e) {
        std::puts(e.what());
        return 2;
    }
    std::puts("primary");
    std::fflush(stdout);
    if (argc > 2)
        std::abort(); // leaves a stale socket behind, as a crash would
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, [] {
        std::puts("activated");
        QCoreApplication::quit();
    });
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    return app.exec();
}
