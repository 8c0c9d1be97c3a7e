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

// A string value as a session reads it, its escapes undone.
QString unescapedString(const QString &value)
{
    // One pass, in which an escape takes two characters of the value and gives one. An escape not
    // in the list gives its second character, so two backslashes become one and a backslash before
    // a quote leaves the quote.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar c = value[++i];
            unescaped += c == u's' ? QChar(u' ') : c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
        } else {
            unescaped += value[i];
        }
    }
    return unescaped;
}

// The Exec value split back into arguments, as a session reads it: the string
// escapes first, then the quoting, then the doubled '%'.
QStringList execArguments(const QString &value)
{
    // The two layers must come off in this order. In the file, a path part a"b stands as a, two
    // backslashes, a quote and b; the string pass leaves one backslash before the quote, and the
    // quoting pass below then takes that quote as a plain character.
    const QString unescaped = unescapedString(value);
    QStringList args;
    QString arg;
    // The flag any remembers that a quote was opened, so that "" still counts as an argument,
    // though an empty one.
    bool quoted = false, any = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            // Inside quotes a backslash makes the next character literal, which keeps an escaped
            // quote from closing the argument. Outside quotes a backslash is an ordinary
            // character.
            if (c == u'\\' && i + 1 < unescaped.size())
                arg += unescaped[++i];
            else if (c == u'"')
                quoted = false;
            else
                arg += c;
        } else if (c == u'"') {
            // Opening a quote does not end the argument in progress: a"b c" gives the single
            // argument ab c.
            quoted = any = true;
        } else if (c == u' ') {
            // Several spaces in a row add no empty arguments.
            if (any || !arg.isEmpty())
                args << arg;
            arg.clear();
            any = false;
        } else {
            arg += c;
        }
    }
    // The last argument has no space after it to push it onto the list.
    if (any || !arg.isEmpty())
        args << arg;
    // Done after splitting, on finished arguments, so /tmp/100%%/kinetra becomes
    // /tmp/100%/kinetra. A single '%' is left alone.
    for (QString &a : args)
        a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return args;
}

// Gives the first line of that key in the whole text, whatever group it stands in, with its
// escapes still in place. The '=' and the match at the line's start keep Exec from finding
// TryExec. A key that is not there gives a null string.
QString entryLine(const QByteArray &entry, const QString &key)
{
    for (const QByteArray &line : entry.split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

// A file that cannot be opened reads as empty, so a missing entry shows up as a failed comparison
// in the caller.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The tests share one configuration directory and the environment variable that points to it. Qt
// Test runs init before each test and each data row, so none of them depends on what an earlier
// one left.
class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_config.isValid());
        // Set afresh each time, which also repairs the variable when the test that unsets it stops
        // at a failed check before restoring it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // Removes the directory itself as well, so SetAutostart has to create the whole path, and
        // a test that writes the entry by hand must call mkpath first.
        QDir(m_config.path()).removeRecursively();
    }

    void theEntryLivesInTheConfigurationsAutostartDirectory()
    {
        QCOMPARE(AutostartPath(), m_config.path() + QStringLiteral("/autostart/kinetra.desktop"));
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        // Without the variable the path falls back to .config under the home directory.
        qunsetenv("XDG_CONFIG_HOME");
        const QString home = QDir::homePath();
        QCOMPARE(AutostartPath(), home + QStringLiteral("/.config/autostart/kinetra.desktop"));
        SetAutostart(true, QStringLiteral("/usr/bin/kinetra"));
        QVERIFY(QFile::exists(home + QStringLiteral("/.config/autostart/kinetra.desktop")));
        QVERIFY(AutostartEnabled());
        // Switching off needs no program, hence the empty string.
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
        // The group header has to be the very first line, with nothing before it.
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QCOMPARE(entryLine(entry, QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entryLine(entry, QStringLiteral("Exec")), QStringLiteral("/usr/bin/kinetra -STARTUP"));
        QCOMPARE(entryLine(entry, QStringLiteral("TryExec")), QStringLiteral("/usr/bin/kinetra"));
        // Nothing beside it: the write went through a temporary file renamed into place.
        QCOMPARE(QDir(QFileInfo(AutostartPath()).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("kinetra.desktop")});
        // Switching on again with another program replaces the entry instead of keeping the old
        // path.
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
        // Asked twice, because reading the state must neither remember the earlier answer nor
        // write the file back.
        QVERIFY(!AutostartEnabled());
        QVERIFY(!QFile::exists(AutostartPath()));
    }

    void anEntrySwitchedOffInsideReadsAsOff_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("enabled");
        // The program's own text goes through the same reading as the foreign ones, so writer and
        // reader are held to agree.
        QTest::newRow("an entry of ours is on") << AutostartEntry(QStringLiteral("/usr/bin/kinetra")) << true;
        QTest::newRow("Hidden=true is off") << QByteArray("[Desktop Entry]\nType=Application\nExec=kinetra "
                                                          "-STARTUP\nHidden=true\n")
                                            << false;
        QTest::newRow("the session settings' switch off is off")
            << QByteArray("[Desktop Entry]\nExec=kinetra -STARTUP\nX-GNOME-Autostart-enabled=false\n")
            << false;
        // Keys count up to the next group header; the Hidden here belongs to the action's group.
        QTest::newRow("Hidden in another group counts for nothing")
            << QByteArray("[Desktop Entry]\nExec=kinetra -STARTUP\n[Desktop Action x]\nHidden=true\n")
            << true;
    }

    void anEntrySwitchedOffInsideReadsAsOff()
    {
        QFETCH(QByteArray, text);
        // Opening a file for writing does not create its parent directories, and init has removed
        // them.
        QVERIFY(QDir().mkpath(QFileInfo(AutostartPath()).absolutePath()));
        QFile f(AutostartPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closing flushes the text; AutostartEnabled reads the file by its path, not through this
        // object.
        f.close();
        QTEST(AutostartEnabled(), "enabled");
    }

    void aWriteThatFailsIsReported()
    {
        // A file where the autostart directory should be.
        QVERIFY(QDir().mkpath(m_config.path()));
        // With a plain file under that name the directory cannot be made, whatever rights the test
        // runs with.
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
        // Each of the three characters gets a backslash from the quoting, and the string escaping
        // doubles that backslash, so the file holds two before each.
        QTest::newRow("quotes, dollars and backquotes are escaped inside the quotes")
            << "/tmp/a\"b$c`d/kinetra"
            << "\"/tmp/a\\\\\"b\\\\$c\\\\`d/kinetra\" -STARTUP";
        // One backslash in the path becomes two by the quoting and four by the string escaping;
        // execArguments goes from four to two to one.
        QTest::newRow("a backslash is escaped by the quoting and again as a string")
            << "/tmp/back\\slash/kinetra"
            << "\"/tmp/back\\\\\\\\slash/kinetra\" -STARTUP";
        // Doubling alone does not call for quotes. This row tests the text from AutostartEntry;
        // SetAutostart refuses such a path, as the refusal table below expects.
        QTest::newRow("a percent sign is doubled") << "/tmp/100%/kinetra"
                                                   << "/tmp/100%%/kinetra -STARTUP";
    }

    void theExecLineStartsTheProgramWithItsSwitch()
    {
        QFETCH(QString, program);
        const QByteArray entry = AutostartEntry(program);
        const QString exec = entryLine(entry, QStringLiteral("Exec"));
        QTEST(exec, "exec");
        // The exact text was compared above; this checks that it also means the right thing,
        // giving back the path as one argument and the switch as a second.
        QCOMPARE(execArguments(exec), (QStringList{program, QStringLiteral("-STARTUP")}));
        // TryExec names the program file itself: not quoted, no '%' doubled.
        QCOMPARE(unescapedString(entryLine(entry, QStringLiteral("TryExec"))), program);

        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // The validator is optional: without it the row passes on the comparisons above.
        if (validator.isEmpty())
            return;
        // The text as it is; whether SetAutostart writes it is the refusal test's part.
        QVERIFY(QDir().mkpath(QFileInfo(AutostartPath()).absolutePath()));
        QFile file(AutostartPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(entry), entry.size());
        file.close();
        QProcess validate;
        validate.start(validator, {AutostartPath()});
        QVERIFY(validate.waitForFinished(30000));
        const QByteArray output = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && !output.contains("error"), output.constData());
    }

    // A path the entry can hold is quoted so that a GLib-based session starts the program
    // from it; one it cannot hold is refused with the reason, and no entry is written.
    void aSessionStartsTheEntryOrItIsRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("refusal"); // empty: the entry is written
        QTest::newRow("spaces") << "my builds" << QString();
        QTest::newRow("double quotes") << "a \"b\"" << QString();
        QTest::newRow("a single quote") << "it's" << QString();
        QTest::newRow("a backslash") << "back\\slash" << QString();
        QTest::newRow("a dollar sign") << "$HOME" << QString();
        QTest::newRow("backquotes") << "`id`" << QString();
        QTest::newRow("shell operators") << "a;b&c|d<e>f" << QString();
        QTest::newRow("globs, a hash and a tilde") << "*?#~(x)" << QString();
        // Refused although Exec could carry it doubled, as the table above shows.
        QTest::newRow("a percent sign") << "100%"
                                        << "a percent sign";
        QTest::newRow("a percent sign before a letter") << "%u"
                                                        << "a percent sign";
        QTest::newRow("a carriage return") << "a\rb"
                                           << "a carriage return";
        QTest::newRow("a line break") << "a\nb"
                                      << "a line break";
        QTest::newRow("a tab") << "a\tb"
                               << "a control character";
        // The letter after the escape must not be a hexadecimal digit, or C++ would read it as
        // part of the character's number; hence z and not b.
        QTest::newRow("another control character") << "a\x01z"
                                                   << "a control character";
        QTest::newRow("delete") << "a\x7fz"
                                << "a control character";
    }

    void aSessionStartsTheEntryOrItIsRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, refusal);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString program = root.filePath(folder + QStringLiteral("/kinetra"));
        if (!refusal.isEmpty()) {
            try {
                SetAutostart(true, program);
                // Reached when SetAutostart returns without throwing, which would mean the path
                // was accepted.
                QFAIL("The entry was written.");
            } catch (const KinetraError &e) {
                QVERIFY2(e.text().contains(refusal), qPrintable(e.text()));
                QVERIFY2(e.text().contains(QStringLiteral("log-in")), qPrintable(e.text()));
                // The message has to name the path, except when the folder holds a control
                // character; then the raw path is not asked for.
                if (!folder.contains(QRegularExpression(QStringLiteral("\\p{Cc}"))))
                    QVERIFY2(e.text().contains(program), qPrintable(e.text()));
            }
            QVERIFY(!QFile::exists(AutostartPath()));
            QVERIFY(!AutostartEnabled());
            return;
        }
        // The program does not exist yet, so writing the entry must not depend on finding it.
        SetAutostart(true, program);
        QVERIFY(AutostartEnabled());
        QCOMPARE(execArguments(entryLine(readAll(AutostartPath()), QStringLiteral("Exec"))),
                 (QStringList{program, QStringLiteral("-STARTUP")}));
        QCOMPARE(unescapedString(entryLine(readAll(AutostartPath()), QStringLiteral("TryExec"))), program);

        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        // The checks above have already run by now; what is skipped is the launch by GLib's own
        // reader.
        if (gio.isEmpty())
            QSKIP("No gio to launch the entry with.");
        // The program notes how it was started.
        const QString ran = root.filePath(QStringLiteral("ran"));
        QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes its own path and its arguments, one to a line, to a temporary name and
        // then renames it. The wait below looks for the file's existence alone, so it must not
        // appear half written. The path of the result is put in single quotes for the shell, with
        // any quote inside it written as '\''.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" " +
                     QFile::encodeName(ran).replace('\'', "'\\''").prepend('\'').append('\'') + "\n");
        script.close();
        // A newly created file is not executable, and the launch needs it to be.
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        // GLib loads no entry whose TryExec it cannot find, so this launch reads it too.
        QProcess launch;
        launch.start(gio, {QStringLiteral("launch"), AutostartPath()});
        QVERIFY(launch.waitForFinished(30000));
        QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
        // The launch command may end before the started program has written its note, so this
        // polls instead of checking once.
        QTRY_VERIFY(QFile::exists(ran));
        // The first line shows that the path arrived whole, the second that the switch came as an
        // argument of its own and that nothing followed it.
        QCOMPARE(QString::fromUtf8(readAll(ran)), program + QStringLiteral("\n-STARTUP\n"));
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
