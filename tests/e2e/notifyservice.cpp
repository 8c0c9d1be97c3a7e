// A desktop's notification service for the end-to-end scenarios: it owns
// org.freedesktop.Notifications on the session bus and offers its Inhibited property
// (the desktop's do-not-disturb), true while the file named on the command line exists.
// Prints "ready" once it is on the bus; runs until it is ended.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QFileInfo>
#include <QObject>
#include <cstdio>

class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ inhibited)
public:
    explicit Notifications(QString switchFile) : m_switch(std::move(switchFile)) {}
    bool inhibited() const { return QFileInfo::exists(m_switch); }

private:
    QString m_switch;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: notifyservice SWITCH_FILE\n");
        return 2;
    }
    Notifications service(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                            QDBusConnection::ExportAllProperties) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "notifyservice: cannot offer the service: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "notifyservice.moc"
