// The real busy sources against fixtures: a fake /proc tree for the camera, a private
// session bus with a notifications service of the test's own, no sound server.
#include "platform/busy.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <unistd.h>

namespace {
// The notifications service as a desktop offers it, answering from its own thread so
// that the blocking question from the main thread gets its answer.
class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ inhibited)
public:
    std::atomic<bool> value{false};
    bool inhibited() const { return value; }
};

// Makes <root>/<pid>/fd/<n> links to the given targets.
void addProcess(const QString &root, const QString &pid, const QStringList &targets)
{
    QVERIFY(QDir().mkpath(root + '/' + pid + "/fd"));
    int n = 0;
    for (const QString &target : targets)
        QVERIFY(QFile::link(target, QStringLiteral("%1/%2/fd/%3").arg(root, pid).arg(n++)));
}
} // namespace

class TestBusySources : public QObject
{
    Q_OBJECT

private slots:
    void cameraHeldOpen_data()
    {
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no process holds a camera")
            << QStringList{"/dev/null", "/dev/pts/3", "socket:[1234]"} << QString();
        QTest::newRow("a process holds /dev/video0 open")
            << QStringList{"/dev/null", "/dev/video0"} << QStringLiteral("camera in use");
        QTest::newRow("/dev/video12 as well")
            << QStringList{"/dev/video12"} << QStringLiteral("camera in use");
        QTest::newRow("a file named like a camera elsewhere is none")
            << QStringList{"/home/u/dev/video0", "/dev/videos/x"} << QString();
        QTest::newRow("a media device that is not a camera") << QStringList{"/dev/media0"} << QString();
    }

    void cameraHeldOpen()
    {
        QFETCH(QStringList, targets);
        QFETCH(QString, reason);
        QTemporaryDir proc;
        QVERIFY(proc.isValid());
        addProcess(proc.path(), QStringLiteral("1"), {QStringLiteral("/dev/null")});
        addProcess(proc.path(), QStringLiteral("4242"), targets);
        // Entries that are no process are passed over.
        QVERIFY(QDir().mkpath(proc.path() + "/self-like"));
        QFile(proc.path() + "/uptime").open(QIODevice::WriteOnly);
        QCOMPARE(CameraInUse(proc.path()).busyReason(), reason);
    }

    void cameraSourceWithoutProcTreeIsNotBusy()
    {
        QCOMPARE(CameraInUse(QStringLiteral("/nonexistent/proc")).busyReason(), QString());
    }

    // On the real /proc: this process opening a fake device matched by the glob.
    void cameraOnTheRealProcTree()
    {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        const QString device = dev.filePath(QStringLiteral("video7"));
        QFile f(device);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString glob = dev.path() + QStringLiteral("/video*");
        QCOMPARE(CameraInUse(QStringLiteral("/proc"), glob).busyReason(), QStringLiteral("camera in use"));
        f.close();
        QCOMPARE(CameraInUse(QStringLiteral("/proc"), glob).busyReason(), QString());
    }

    void notificationsInhibited()
    {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(5000))
            QSKIP("dbus-daemon is not installed (scripts/install-deps.sh)");
        QTRY_VERIFY(daemon.canReadLine());
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        {
            QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("client"));
            QVERIFY(client.isConnected());
            NotificationsInhibited source(client);
            QCOMPARE(source.busyReason(), QString()); // no one offers the service

            QThread thread;
            Notifications service;
            service.moveToThread(&thread);
            thread.start();
            QDBusConnection serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("service"));
            QVERIFY(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                              QDBusConnection::ExportAllProperties));
            QVERIFY(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
            QCOMPARE(source.busyReason(), QString());
            service.value = true;
            QCOMPARE(source.busyReason(), QStringLiteral("do not disturb"));
            service.value = false;
            QCOMPARE(source.busyReason(), QString());

            serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            service.value = true;
            QCOMPARE(source.busyReason(), QString());
            serviceBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            thread.quit();
            thread.wait();
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(5000));
    }

    void notificationsWithoutABusAreNotBusy()
    {
        QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("disabled:"), QStringLiteral("none"));
        QCOMPARE(NotificationsInhibited(none).busyReason(), QString());
    }

    void microphoneWithoutASoundServerIsNotBusy()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        QCOMPARE(MicrophoneInUse().busyReason(), QString());
    }

    void theFirstReasonOfAnySourceCounts()
    {
        struct Fixed final : IBusy
        {
            QString r;
            explicit Fixed(QString reason) : r(std::move(reason)) {}
            QString busyReason() const override { return r; }
        };
        std::vector<std::unique_ptr<IBusy>> sources;
        sources.push_back(std::make_unique<Fixed>(QString()));
        sources.push_back(std::make_unique<Fixed>(QStringLiteral("camera in use")));
        sources.push_back(std::make_unique<Fixed>(QStringLiteral("microphone in use")));
        QCOMPARE(AnyBusy(std::move(sources)).busyReason(), QStringLiteral("camera in use"));
        QCOMPARE(AnyBusy({}).busyReason(), QString());
    }
};

QTEST_GUILESS_MAIN(TestBusySources)
#include "test_busysources.moc"
