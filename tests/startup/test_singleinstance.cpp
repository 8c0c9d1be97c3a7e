// One copy per user: the second start signals the first and ends.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "shortdir.h"

#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QString probe() const { return QStringLiteral(KINETRA_INSTANCE_PROBE); }

    QProcess *start(const QString &dir, const QStringList &extra = {})
    {
        auto *p = new QProcess(this);
        p->start(probe(), QStringList{dir} + extra);
        return p;
    }

private slots:
    void twoCopiesStartedTogetherLeaveOne()
    {
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir dir(ShortDirTemplate());
            QProcess *a = start(dir.path());
            QProcess *b = start(dir.path());
            QVERIFY(a->waitForFinished(10000));
            QVERIFY(b->waitForFinished(10000));
            const QString outA = QString::fromLatin1(a->readAllStandardOutput());
            const QString outB = QString::fromLatin1(b->readAllStandardOutput());
            const QString both = outA + outB;
            QCOMPARE(both.count(QStringLiteral("primary")), 1);
            QCOMPARE(both.count(QStringLiteral("secondary")), 1);
            // The running copy was told about the second start.
            QVERIFY2(both.contains(QStringLiteral("activated")), qPrintable(both));
        }
    }

    void theSecondCopyTouchesNoFile()
    {
        QTemporaryDir dir(ShortDirTemplate());
        QProcess *first = start(dir.path());
        QVERIFY(first->waitForReadyRead(5000));
        QCOMPARE(first->readLine().trimmed(), QByteArray("primary"));
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QFileInfo socket(dir.filePath(QStringLiteral("kinetra.socket")));
        const QDateTime modified = socket.lastModified();

        QProcess *second = start(dir.path());
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("secondary"));
        // The running copy may already have ended and taken its socket along;
        // nothing new may have appeared, and the socket was not replaced.
        for (const QString &entry :
             QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY2(before.contains(entry), qPrintable(entry));
        socket.refresh();
        if (socket.exists())
            QCOMPARE(QFileInfo(socket.filePath()).lastModified(), modified);
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(first->readAllStandardOutput().contains("activated"));
    }

    void aStaleSocketDoesNotStopTheNextStart()
    {
        QTemporaryDir dir(ShortDirTemplate());
        QProcess *crashed = start(dir.path(), {QStringLiteral("crash")});
        QVERIFY(crashed->waitForFinished(5000));
        QVERIFY(crashed->exitStatus() == QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("kinetra.socket"))));

        QProcess *next = start(dir.path());
        QVERIFY(next->waitForReadyRead(5000));
        QCOMPARE(next->readLine().trimmed(), QByteArray("primary"));
        next->kill();
        next->waitForFinished(5000);
    }

    void aDirectoryTooDeepForASocketIsNamedInTheMessage()
    {
        QTemporaryDir base(ShortDirTemplate());
        // 106 bytes of socket path still work; one more does not.
        const QString socketName = QStringLiteral("/kinetra.socket");
        for (const int length : {106, 107, 140}) {
            const QString dir =
                base.path() + QLatin1Char('/') +
                QString(length - base.path().size() - 1 - socketName.size(), QLatin1Char('d'));
            QVERIFY(QDir().mkpath(dir));
            QProcess *p = start(dir, {QStringLiteral("crash")});
            QVERIFY(p->waitForFinished(5000));
            const QString out = QString::fromLocal8Bit(p->readAllStandardOutput());
            if (length <= 106) {
                QCOMPARE(out.trimmed(), QStringLiteral("primary"));
                continue;
            }
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 2);
            QVERIFY2(out.contains(QStringLiteral("is too long for a local socket")), qPrintable(out));
            QVERIFY2(out.contains(dir + socketName), qPrintable(out));
            // Nothing was left in the directory: no lock, no socket.
            QVERIFY(QDir(dir).isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot));
        }
    }

    // The socket is the user's alone; and should its directory and the socket be opened
    // to everyone, another user's program that sends the signal still activates nothing.
    void onlyTheUsersOwnCopiesAreHeard()
    {
        QTemporaryDir dir(ShortDirTemplate());
        QProcess *first = start(dir.path());
        QVERIFY(first->waitForReadyRead(5000));
        QCOMPARE(first->readLine().trimmed(), QByteArray("primary"));
        const QString socketPath = dir.filePath(QStringLiteral("kinetra.socket"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(socketPath).permissions() & others, QFile::Permissions());

        if (geteuid() == 0) {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
            QVERIFY(QFile::setPermissions(socketPath, QFile::Permissions(0x7777)));
            const QByteArray path = QFile::encodeName(socketPath);
            const pid_t other = fork();
            if (other == 0) {
                // As the user "nobody": connect, send the signal, wait for the hang-up.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                memcpy(address.sun_path, path.constData(), size_t(path.size()));
                if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                    _exit(4);
                const char line[] = "blahblahblah\n";
                // The running copy may hang up before the line is sent: that is its answer too.
                if (send(fd, line, sizeof line - 1, MSG_NOSIGNAL) != ssize_t(sizeof line - 1) &&
                    errno != EPIPE && errno != ECONNRESET)
                    _exit(5);
                char ignored[16];
                while (read(fd, ignored, sizeof ignored) > 0) {
                }
                _exit(0);
            }
            int status = -1;
            QCOMPARE(waitpid(other, &status, 0), other);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
        }
        // Had the stranger's signal been taken, the running copy would have ended and this
        // start would be the running one.
        QProcess *second = start(dir.path());
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("secondary"));
        QVERIFY(first->waitForFinished(5000));
        QCOMPARE(first->readAllStandardOutput().count("activated"), 1);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
