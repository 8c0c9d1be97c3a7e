// The real program's command line in the user's language: a translation beside a copy
// of the program (made here with lrelease from a few German messages) speaks every
// message of the command line, the very first ones included (a bad argument, an unknown
// switch), in German; in the C locale the same run says today's English.
#include "realprogram.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A few messages of the command line, in German.
const char GermanMessages[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>StatisticsCommand</name>
<message><source>--records goes with --csv</source><translation>--records gehört zu --csv</translation></message>
<message><source>--days needs a whole number of days, 1 or more, not '%1'</source><translation>--days braucht eine ganze Zahl von Tagen, 1 oder mehr, nicht '%1'</translation></message>
<message><source>unknown switch %1; kinetra --help lists the switches</source><translation>unbekannter Schalter %1; kinetra --help nennt die Schalter</translation></message>
</context>
<context><name>ControlCommand</name>
<message><source>--json goes with --status</source><translation>--json gehört zu --status</translation></message>
</context>
</TS>
)";
} // namespace

// The translation is built once in initTestCase(), and each row of firstMessages_data() then runs
// the copied program as a separate process. Only the child's environment and arguments differ
// between rows.
class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // Holds the program copy, the .ts source and the translations folder. QTemporaryDir removes
    // them when the test object goes, so they last through every row.
    QTemporaryDir m_dir;
    QString m_program;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CopyProgram(m_dir.path(), &m_program);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("translations")));
        const QString ts = m_dir.filePath(QStringLiteral("de.ts"));
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length leaves out the literal's closing NUL, which write() does not send. Both sides
        // count bytes, not characters, so the two-byte ö in "gehört" matches.
        QVERIFY(file.write(GermanMessages) == qint64(sizeof GermanMessages - 1));
        // Closing flushes the buffered text to disk; lrelease, a separate process, could otherwise
        // read an empty or cut-off file.
        file.close();
        QProcess lrelease;
        lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                       {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                        m_dir.filePath(QStringLiteral("translations/kinetra_de.qm"))});
        // This is also false when lrelease could not be started, and errorString() then gives the
        // reason.
        QVERIFY2(lrelease.waitForFinished(60000), qPrintable(lrelease.errorString()));
        QCOMPARE(lrelease.exitCode(), 0);
    }

    // The same four argument lists run under both locales with the German file in place, so the C
    // rows also show that the locale decides, not the file's presence.
    void firstMessages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        const QStringList records{QStringLiteral("--statistics"), QStringLiteral("--records")};
        // 0 is just below the smallest accepted value, 1, and comes back in the message in place
        // of %1.
        const QStringList days{QStringLiteral("--statistics"), QStringLiteral("--window"),
                               QStringLiteral("--days"), QStringLiteral("0")};
        // This message is in the ControlCommand context; the other three are in StatisticsCommand,
        // so both contexts are covered.
        const QStringList json{QStringLiteral("--json"), QStringLiteral("--skip")};
        const QStringList unknown{QStringLiteral("--bogus")};
        QTest::newRow("German: --records without --csv")
            << "de_DE.UTF-8" << records << 2 << QStringLiteral("kinetra: --records gehört zu --csv\n");
        QTest::newRow("German: the window's --days")
            << "de_DE.UTF-8" << days << 2
            << QStringLiteral("kinetra: --days braucht eine ganze Zahl von Tagen, 1 oder mehr, nicht '0'\n");
        QTest::newRow("German: --json with --skip")
            << "de_DE.UTF-8" << json << 2 << QStringLiteral("kinetra: --json gehört zu --status\n");
        QTest::newRow("German: an unknown switch")
            << "de_DE.UTF-8" << unknown << 2
            << QStringLiteral("kinetra: unbekannter Schalter --bogus; kinetra --help nennt die Schalter\n");
        QTest::newRow("C: --records without --csv")
            << "C.UTF-8" << records << 2 << QStringLiteral("kinetra: --records goes with --csv\n");
        QTest::newRow("C: the window's --days")
            << "C.UTF-8" << days << 2
            << QStringLiteral("kinetra: --days needs a whole number of days, 1 or more, not '0'\n");
        QTest::newRow("C: --json with --skip")
            << "C.UTF-8" << json << 2 << QStringLiteral("kinetra: --json goes with --status\n");
        QTest::newRow("C: an unknown switch")
            << "C.UTF-8" << unknown << 2
            << QStringLiteral("kinetra: unknown switch --bogus; kinetra --help lists the switches\n");
    }
    void firstMessages()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, said);
        QProcess kinetra;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so one left from the
        // caller's session could override the row's locale. Without the two display variables the
        // child is pointed at no screen, and the messages have to come without one.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
        kinetra.setProcessEnvironment(env);
        kinetra.start(m_program, arguments);
        QVERIFY(kinetra.waitForFinished(60000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(kinetra.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kinetra.exitCode(), code);
        const QString err = QString::fromUtf8(kinetra.readAllStandardError());
        // Nothing may precede the expected text, and its closing newline pins the whole first
        // line; further lines may follow.
        QVERIFY2(err.startsWith(said), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
