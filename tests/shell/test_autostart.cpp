// Start at log-in: the entry written and removed, read back from the file alone,
// and an Exec line that a session starts Kinetra from, whatever its path.
#include "shell/autostart.h"
#include "shell/error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The Exec value split back into arguments, as a session reads it: the string
// escapes first, then the quoting, then the doubled '%'.
QStringList execArguments(const QString &value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar c = value[++i];
            unescaped += c == u's' ? QChar(u' ') : c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
        } else {
            unescaped += value[i];
        }
    }
    QStringList args;
    QString arg;
    bool quoted = false, any = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < unescaped.size())
                arg += unescaped[++i];
            else if (c == u'"')
                quoted = false;
            else
                arg += c;
        } else if (c == u'"') {
            quoted = any = true;
        } else if (c == u' ') {
            if (any || !arg.isEmpty())
                args << arg;
            arg.clear();
            any = false;
        } else {
            arg += c;
        }
    }
    if (any || !arg.isEmpty())
        args << arg;
    for (QString &a : args)
        a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return args;
}

QString entryLine(const QByteArray &entry, const QString &key)
{
    for (const QByteArray &line : entry.split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QDir(m_config.path()).removeRecursively();
    }

    void theEntryLivesInTheConfigurationsAutostartDirectory()
    {
        QCOMPARE(AutostartPath(), m_config.path() + QStringLiteral("/autostart/kinetra.desktop"));
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        const QString home = QDir::homePath();
        QCOMPARE(AutostartPath(), home + QStringLiteral("/.config/autostart/kinetra.desktop"));
        SetAutostart(true, QStringLiteral("/usr/bin/kinetra"));
        QVERIFY(QFile::exists(home + QStringLiteral("/.config/autostart/kinetra.desktop")));
        QVERIFY(AutostartEnabled());
        SetAutostart(false, QString());
        QVERIFY(!QFile::exists(home + QStringLiteral("/.config/autostart/kinetra.desktop")));
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void onWritesTheEntryAndOffRemovesIt()
    {
        QVERIFY(!AutostartEnabled());
        SetAutostart(true, QStringLiteral("/usr/bin/kinetra"));
        QVERIFY(AutostartEnabled());
        const QByteArray entry = readAll(AutostartPath());
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QCOMPARE(entryLine(entry, QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entryLine(entry, QStringLiteral("Exec")), QStringLiteral("/usr/bin/kinetra -STARTUP"));
        // Nothing beside it: the write went through a temporary file renamed into place.
        QCOMPARE(QDir(QFileInfo(AutostartPath()).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("kinetra.desktop")});
        SetAutostart(true, QStringLiteral("/opt/kinetra/kinetra"));
        QCOMPARE(entryLine(readAll(AutostartPath()), QStringLiteral("Exec")),
                 QStringLiteral("/opt/kinetra/kinetra -STARTUP"));
        SetAutostart(false, QString());
        QVERIFY(!QFile::exists(AutostartPath()));
        QVERIFY(!AutostartEnabled());
        // Off when already off is no failure.
        SetAutostart(false, QString());
        QVERIFY(!AutostartEnabled());
    }

    void aFileDeletedByHandReadsAsOffAndStaysAway()
    {
        SetAutostart(true, QStringLiteral("/usr/bin/kinetra"));
        QVERIFY(QFile::remove(AutostartPath()));
        QVERIFY(!AutostartEnabled());
        QVERIFY(!AutostartEnabled());
        QVERIFY(!QFile::exists(AutostartPath()));
    }

    void anEntrySwitchedOffInsideReadsAsOff_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("an entry of ours is on") << AutostartEntry(QStringLiteral("/usr/bin/kinetra")) << true;
        QTest::newRow("Hidden=true is off") << QByteArray("[Desktop Entry]\nType=Application\nExec=kinetra "
                                                          "-STARTUP\nHidden=true\n")
                                            << false;
        QTest::newRow("the session settings' switch off is off")
            << QByteArray("[Desktop Entry]\nExec=kinetra -STARTUP\nX-GNOME-Autostart-enabled=false\n")
            << false;
        QTest::newRow("Hidden in another group counts for nothing")
            << QByteArray("[Desktop Entry]\nExec=kinetra -STARTUP\n[Desktop Action x]\nHidden=true\n")
            << true;
    }

    void anEntrySwitchedOffInsideReadsAsOff()
    {
        QFETCH(QByteArray, text);
        QVERIFY(QDir().mkpath(QFileInfo(AutostartPath()).absolutePath()));
        QFile f(AutostartPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        QTEST(AutostartEnabled(), "enabled");
    }

    void aWriteThatFailsIsReported()
    {
        // A file where the autostart directory should be.
        QVERIFY(QDir().mkpath(m_config.path()));
        QFile blocker(m_config.path() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(KinetraError, SetAutostart(true, QStringLiteral("/usr/bin/kinetra")));
        QVERIFY(!AutostartEnabled());
    }

    void theExecLineStartsTheProgramWithItsSwitch_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("an installed program as it is") << "/usr/bin/kinetra"
                                                       << "/usr/bin/kinetra -STARTUP";
        QTest::newRow("a build tree path with spaces is quoted")
            << "/home/ann/my builds/kinetra"
            << "\"/home/ann/my builds/kinetra\" -STARTUP";
        QTest::newRow("quotes, dollars and backquotes are escaped inside the quotes")
            << "/tmp/a\"b$c`d/kinetra"
            << "\"/tmp/a\\\\\"b\\\\$c\\\\`d/kinetra\" -STARTUP";
        QTest::newRow("a backslash is escaped by the quoting and again as a string")
            << "/tmp/back\\slash/kinetra"
            << "\"/tmp/back\\\\\\\\slash/kinetra\" -STARTUP";
        QTest::newRow("a percent sign is doubled") << "/tmp/100%/kinetra"
                                                   << "/tmp/100%%/kinetra -STARTUP";
    }

    void theExecLineStartsTheProgramWithItsSwitch()
    {
        QFETCH(QString, program);
        const QByteArray entry = AutostartEntry(program);
        const QString exec = entryLine(entry, QStringLiteral("Exec"));
        QTEST(exec, "exec");
        QCOMPARE(execArguments(exec), (QStringList{program, QStringLiteral("-STARTUP")}));

        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            return;
        SetAutostart(true, program);
        QProcess validate;
        validate.start(validator, {AutostartPath()});
        QVERIFY(validate.waitForFinished(30000));
        const QByteArray output = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && !output.contains("error"), output.constData());
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
