// A session bus of the test's own: dbus-daemon started on a socket in a
// temporary directory, ended with the test.
#pragma once

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

// A helper process the test starts ends with the test, also when the test crashes: left
// behind, it would hold the test's output open and keep CTest waiting.
inline void EndWithTheTest(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

class PrivateBus
{
public:
    // Fails the running test when dbus-daemon cannot be started. With a serviceDir, the
    // bus starts the services of the activation files there (and only those), as a
    // session bus does those of the desktop.
    void start(const QString &serviceDir = QString())
    {
        QVERIFY(m_dir.isValid());
        EndWithTheTest(m_daemon);
        QString config = QStringLiteral("--session");
        if (!serviceDir.isEmpty()) {
            QFile file(m_dir.filePath(QStringLiteral("bus.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                      "<servicedir>%2</servicedir><policy context=\"default\">"
                                      "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                      "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                           .arg(m_dir.path().toHtmlEscaped(), serviceDir.toHtmlEscaped())
                           .toUtf8());
            file.close();
            config = QStringLiteral("--config-file=") + file.fileName();
        }
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--address=unix:dir=") + m_dir.path()});
        QVERIFY2(m_daemon.waitForStarted(10000), "dbus-daemon is not installed (scripts/install-deps.sh)");
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 20000);
        m_address = QString::fromLatin1(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        for (const QString &name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(5000);
            }
        }
    }

    QString address() const { return m_address; }
    // A connection of its own to the bus, by name; closed with the bus.
    QDBusConnection connect(const QString &name)
    {
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    // Directly in /tmp: a socket's path has room for about a hundred characters only.
    QTemporaryDir m_dir{QStringLiteral("/tmp/kinetra-bus-XXXXXX")};
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
