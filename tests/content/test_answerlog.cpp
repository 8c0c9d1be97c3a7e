#include "content/answerlog.h"
#include "content/programstate.h"
#include "diskfull.h"
#include "fakes.h"
#include "files.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {
int16_t int16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

int32_t int32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}
} // namespace

class TestAnswerLog : public QObject
{
    Q_OBJECT

private:
    QString m_program;
    QString m_write;
    FakeClock m_clock;

private slots:
    void init()
    {
        ResetProgramState();
        const QString root = qEnvironmentVariable("KINETRA_TEST_ROOT");
        m_program = root + QStringLiteral("/program");
        m_write = root + QStringLiteral("/write");
        QDir(m_program).removeRecursively();
        QDir(m_write).removeRecursively();
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(QDir().mkpath(m_write));
        ProgramDir = m_program;
        WriteDir = m_write;
        m_clock.set(QDateTime(QDate(2026, 3, 2), QTime(13, 45, 10)));
    }

    void threeAnswersGiveThreeRecords()
    {
        LogAnswer(m_clock, 1);
        m_clock.advanceSeconds(60);
        LogAnswer(m_clock, 4);
        m_clock.advanceSeconds(300);
        LogAnswer(m_clock, 6);

        const QByteArray log = readFile(m_write + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(log.size(), 24);
        QCOMPARE(int16At(log, 6), int16_t(1));
        QCOMPARE(int16At(log, 14), int16_t(4));
        QCOMPARE(int16At(log, 22), int16_t(6));
        QCOMPARE(int32At(log, 2), 13 * 3600 + 45 * 60 + 10);
        QCOMPARE(int32At(log, 10), 13 * 3600 + 46 * 60 + 10);
        QCOMPARE(int32At(log, 18), 13 * 3600 + 51 * 60 + 10);
        QCOMPARE(int16At(log, 0), Date2Num(QDate(2026, 3, 2)));
    }

    void recordsDayAndTime_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("seconds");

        QTest::newRow("the first day of the count at midnight")
            << QDateTime(QDate(1980, 1, 1), QTime(0, 0)) << 1 << 0;
        QTest::newRow("a morning") << QDateTime(QDate(1980, 1, 2), QTime(9, 5, 7)) << 2
                                   << 9 * 3600 + 5 * 60 + 7;
        QTest::newRow("noon") << QDateTime(QDate(1980, 2, 1), QTime(12, 0)) << 32 << 43200;
        QTest::newRow("the last second of a leap day")
            << QDateTime(QDate(1980, 2, 29), QTime(23, 59, 59)) << 60 << 86399;
    }

    void recordsDayAndTime()
    {
        QFETCH(QDateTime, when);
        QFETCH(int, day);
        QFETCH(int, seconds);
        m_clock.set(when);
        LogAnswer(m_clock, 7);
        const QByteArray log = readFile(m_write + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(log.size(), 8);
        QCOMPARE(int(int16At(log, 0)), day);
        QCOMPARE(int32At(log, 2), seconds);
        QCOMPARE(int16At(log, 6), int16_t(7));
    }

    void appendsAfterTheLastByte()
    {
        const QString path = m_write + QStringLiteral("/KINETRA.STT");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("abc");
        }
        LogAnswer(m_clock, 3);
        LogAnswer(m_clock, 3); // the same second twice: two equal records
        const QByteArray log = readFile(path);
        QCOMPARE(log.size(), 3 + 16);
        QCOMPARE(log.left(3), QByteArray("abc"));
        QCOMPARE(log.mid(3, 8), log.mid(11, 8));
        QCOMPARE(int16At(log, 3 + 6), int16_t(3));
    }

    void writesWhereTheWriteDirectoryIs_data()
    {
        QTest::addColumn<bool>("writeDirSet");
        QTest::newRow("in the write directory") << true;
        QTest::newRow("in the program directory while no write directory is set") << false;
    }

    void writesWhereTheWriteDirectoryIs()
    {
        QFETCH(bool, writeDirSet);
        if (!writeDirSet)
            WriteDir.clear();
        LogAnswer(m_clock, 1);
        const QString used = writeDirSet ? m_write : m_program;
        const QString other = writeDirSet ? m_program : m_write;
        QCOMPARE(AnswerLogPath(), used + QStringLiteral("/KINETRA.STT"));
        QCOMPARE(readFile(used + QStringLiteral("/KINETRA.STT")).size(), 8);
        QVERIFY(!QFile::exists(other + QStringLiteral("/KINETRA.STT")));
    }

    void aFailedOpenNamesTheFile_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("the write directory is missing") << QStringLiteral("missing");
        QTest::newRow("the log's name is taken by a directory") << QStringLiteral("dir");
    }

    void aFailedOpenNamesTheFile()
    {
        QFETCH(QString, blocker);
        if (blocker == QStringLiteral("missing"))
            WriteDir = m_write + QStringLiteral("/gone");
        else
            QVERIFY(QDir(m_write).mkdir(QStringLiteral("KINETRA.STT")));
        try {
            LogAnswer(m_clock, 1);
            QFAIL("no error");
        } catch (const KinetraError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("KINETRA.STT")), qPrintable(e.text()));
        }
    }

    void aShortWriteLeavesNoPartialRecord()
    {
        LogAnswer(m_clock, 1);
        const QString path = m_write + QStringLiteral("/KINETRA.STT");
        QCOMPARE(QFileInfo(path).size(), 8);

        QString message;
        {
            // A file size limit 4 bytes past the end: the record's write stops halfway.
            const DiskFull full(12);
            QVERIFY(full.active());
            try {
                LogAnswer(m_clock, 4);
            } catch (const KinetraError &e) {
                message = e.text();
            }
        }

        QVERIFY2(message.contains(QStringLiteral("KINETRA.STT")), qPrintable(message));
        QCOMPARE(QFileInfo(path).size(), 8);
        LogAnswer(m_clock, 6);
        const QByteArray log = readFile(path);
        QCOMPARE(log.size(), 16);
        QCOMPARE(int16At(log, 14), int16_t(6));
    }
};

QTEST_GUILESS_MAIN(TestAnswerLog)
#include "test_answerlog.moc"
