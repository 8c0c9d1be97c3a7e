/*
 * Loads the helper library at run time and checks its CONVERTDAT routine, which copies a source
 * file from a 1-based start into a new temporary file and writes that file's name into the
 * caller's buffer. Every such call goes through call(), which sorts the returned buffer into an
 * Outcome; verifyTempName() checks the name and the file behind it, and the tests compare the
 * bytes. init() restores TMPDIR and empties its directory before each row, so a test may change
 * the variable or count the files. TMPDIR must therefore name a directory whose contents may be
 * deleted.
 */
#include "diskfull.h"
#include "files.h"
#include "helperdll/kinetra.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <dlfcn.h>
#include <limits>
#include <sys/stat.h>

namespace {
constexpr int GuardLength = 64;
// Differs from both the blank fill and the NUL, so either of them written past the buffer shows.
constexpr char GuardByte = '\x5a';

QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // i * 7 alone repeats every 256 bytes; the i / 251 term shifts each stretch. Offset 0 holds 3
    // and offset 256 holds 4, so a copy that starts in the wrong place or repeats a block does not
    // match.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251 + 3) & 0xff);
    return bytes;
}

struct Outcome
{
    // Starts as neither 0 nor 1, the two results the tests expect.
    int result = -1;
    QString name;     // up to the NUL
    bool terminated;  // a NUL inside the 255 bytes
    bool restBlank;   // the bytes after the NUL are still the caller's blanks
    bool guardIntact; // nothing written past the 255 bytes
};
} // namespace

class TestHelperLibrary : public QObject
{
    Q_OBJECT

private:
    void *m_handle = nullptr;
    ConvertDatFunction m_convert = nullptr;
    QString m_tmp;
    QString m_sources;

    Outcome call(const QString &source, int32_t start)
    {
        QByteArray area(KINETRA_NAME_BUFFER_SIZE + GuardLength, GuardByte);
        // Only the buffer proper is blanked; the guard bytes behind it keep their own value, which
        // separates unused space from space that is not the routine's.
        std::fill_n(area.data(), KINETRA_NAME_BUFFER_SIZE, ' ');
        Outcome out;
        out.result = m_convert(QFile::encodeName(source).constData(), area.data(), start);
        const QByteArray buffer = area.left(KINETRA_NAME_BUFFER_SIZE);
        const qsizetype nul = buffer.indexOf('\0');
        out.terminated = nul >= 0;
        out.name = QFile::decodeName(buffer.left(nul));
        // A name of 254 characters puts the NUL at index 254 and leaves 255 - 254 - 1 = 0 blanks;
        // an empty name leaves 254.
        out.restBlank =
            nul >= 0 && buffer.mid(nul + 1) == QByteArray(KINETRA_NAME_BUFFER_SIZE - nul - 1, ' ');
        out.guardIntact = area.mid(KINETRA_NAME_BUFFER_SIZE) == QByteArray(GuardLength, GuardByte);
        return out;
    }

    // A failed check returns from this function only. The test is marked as failed, but its caller
    // runs on.
    static void verifyTempName(const Outcome &out, const QString &dir)
    {
        QVERIFY(out.terminated);
        QVERIFY(out.restBlank);
        QVERIFY(out.guardIntact);
        // The directory is escaped, so that a dot or plus sign in its path stands for itself.
        const QRegularExpression form(u'^' + QRegularExpression::escape(dir) +
                                      QStringLiteral("/KNT[A-Za-z0-9]{6}\\.tmp$"));
        QVERIFY2(form.match(out.name).hasMatch(), qPrintable(out.name));
        struct stat info;
        QCOMPARE(stat(QFile::encodeName(out.name).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        // Only the owner may read and write; the mask takes in the set-id and sticky bits, so
        // those must be off too.
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
    }

    // A directory path of exactly that many characters below the test's temporary directory.
    QString dirOfLength(int length) const
    {
        // The length must exceed that of this base, which initTestCase() makes sure of.
        // temporaryDirectory() recognises these paths by the same "/long" beginning.
        const QString base = m_tmp + QStringLiteral("/long");
        return base + QString(length - base.size(), u'd');
    }

private slots:
    void initTestCase()
    {
        m_handle = dlopen(KINETRA_HELPER_FILE, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_handle, dlerror());
        m_convert = reinterpret_cast<ConvertDatFunction>(dlsym(m_handle, "CONVERTDAT"));
        QVERIFY(m_convert);
        // Cleaned of any trailing slash, because the expected names are built as this path plus
        // "/KNT".
        m_tmp = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
        QVERIFY(!m_tmp.isEmpty());
        m_sources = qEnvironmentVariable("KINETRA_TEST_ROOT") + QStringLiteral("/sources");
        QVERIFY(QDir().mkpath(m_sources));
        QVERIFY2(m_tmp.size() + 10 < 240, "the test root is too deep for the buffer cases");
    }

    void init()
    {
        // temporaryDirectory() changes or unsets the variable, so it is set again for each row.
        qputenv("TMPDIR", QFile::encodeName(m_tmp));
        QDir(m_tmp).removeRecursively();
        QVERIFY(QDir().mkpath(m_tmp));
    }

    void cleanupTestCase()
    {
        // Runs even when initTestCase() failed, in which case there may be no handle to close.
        if (m_handle)
            dlclose(m_handle);
    }

    void exportsOnlyItsTwoRoutines()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                        QStringLiteral(KINETRA_HELPER_FILE)});
        QVERIFY(nm.waitForFinished());
        QCOMPARE(nm.exitCode(), 0);
        QSet<QString> symbols;
        // The symbol's name is the last field of each line that nm prints.
        for (const QString &line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n'))
            if (!line.trimmed().isEmpty())
                symbols << line.section(u' ', -1);
        QCOMPARE(symbols, (QSet<QString>{QStringLiteral("CONVERTDAT"), QStringLiteral("WEP")}));

        auto wep = reinterpret_cast<int16_t (*)(int16_t)>(dlsym(m_handle, "WEP"));
        QVERIFY(wep);
        QCOMPARE(wep(0), int16_t(1));
    }

    void copiesFromStartToEnd_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("start");
        // Equals the start, raised to at least 1, minus 1, and is at most the size: start 1095
        // gives 1094, -7 gives 0, and 10001 on 10000 bytes gives 10000, where nothing is left to
        // copy.
        QTest::addColumn<int>("firstCopied"); // 0-based offset of the first byte expected in the copy

        const int max = std::numeric_limits<int32_t>::max();
        const int min = std::numeric_limits<int32_t>::min();
        QTest::newRow("start 1 copies the whole file") << 10000 << 1 << 0;
        QTest::newRow("start at the length copies the last byte") << 10000 << 10000 << 9999;
        QTest::newRow("start one past the length gives an empty file") << 10000 << 10001 << 10000;
        QTest::newRow("start far past the length gives an empty file") << 10000 << 2000000000 << 10000;
        QTest::newRow("the largest start gives an empty file") << 10000 << max << 10000;
        QTest::newRow("a tail of 8192 bytes, two full blocks") << 1094 + 8192 << 1095 << 1094;
        QTest::newRow("a tail of 4097 bytes, a block and one byte") << 1094 + 4097 << 1095 << 1094;
        QTest::newRow("a tail of exactly one block") << 1094 + 4096 << 1095 << 1094;
        QTest::newRow("an exercise file without animation gives an empty file") << 1094 << 1095 << 1094;
        QTest::newRow("an empty source gives an empty file") << 0 << 1 << 0;
        QTest::newRow("start 0 is taken as 1") << 500 << 0 << 0;
        QTest::newRow("a negative start is taken as 1") << 500 << -7 << 0;
        QTest::newRow("the smallest start is taken as 1") << 500 << min << 0;
    }

    void copiesFromStartToEnd()
    {
        QFETCH(int, size);
        QFETCH(int, start);
        QFETCH(int, firstCopied);
        const QByteArray source = pattern(size);
        const QString path = m_sources + QStringLiteral("/source.dat");
        writeFile(path, source);

        const Outcome out = call(path, start);
        QCOMPARE(out.result, 1);
        verifyTempName(out, m_tmp);
        QCOMPARE(readFile(out.name), source.mid(firstCopied));
        QCOMPARE(readFile(path), source); // the source is left as it was
    }

    void unreadableSourceLeavesAnEmptyNamedFile_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("a missing source") << QStringLiteral("no-such-file.dat");
        QTest::newRow("a directory as source") << QStringLiteral(".");
        QTest::newRow("an empty source path") << QString();
    }

    void unreadableSourceLeavesAnEmptyNamedFile()
    {
        QFETCH(QString, source);
        // The empty path is passed as it is; joined to the directory it would name the directory,
        // which is the row before.
        const Outcome out = call(source.isEmpty() ? source : m_sources + u'/' + source, 1);
        QCOMPARE(out.result, 0);
        verifyTempName(out, m_tmp);
        QCOMPARE(QFileInfo(out.name).size(), 0);
    }

    void eachCallMakesItsOwnFile()
    {
        const QByteArray source = pattern(5000);
        const QString path = m_sources + QStringLiteral("/source.dat");
        writeFile(path, source);

        const Outcome first = call(path, 1001);
        const Outcome second = call(path, 1001);
        QCOMPARE(first.result, 1);
        QCOMPARE(second.result, 1);
        QVERIFY(first.name != second.name);
        QCOMPARE(readFile(first.name), source.mid(1000));
        QCOMPARE(readFile(second.name), source.mid(1000));
        // The count is exact because init() emptied the directory; the source lies elsewhere.
        QCOMPARE(QDir(m_tmp).entryList(QDir::Files).size(), 2);
    }

    void aFailedWriteIsReported()
    {
        const QByteArray source = pattern(10000);
        const QString path = m_sources + QStringLiteral("/source.dat");
        // Written before the limit is in force, since its 10000 bytes would exceed it.
        writeFile(path, source);

        Outcome out;
        {
            // A file size limit halfway through the copy: the write fails with EFBIG.
            const DiskFull full(5000);
            QVERIFY(full.active());
            out = call(path, 1);
        }

        QCOMPARE(out.result, 0);
        verifyTempName(out, m_tmp); // the partial file stays, the caller's to delete
        QCOMPARE(readFile(out.name), source.left(5000));
    }

    void temporaryDirectory_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("expectedDir"); // empty: no file, empty name, result 0

        QTest::newRow("without TMPDIR the file goes to /tmp") << false << QString() << QStringLiteral("/tmp");
        QTest::newRow("an empty TMPDIR means /tmp") << true << QString() << QStringLiteral("/tmp");
        // Data functions run after initTestCase(), so m_tmp is already set here.
        QTest::newRow("a trailing slash is not doubled") << true << m_tmp + QStringLiteral("//") << m_tmp;
        // 240 + "/KNT" + 6 + ".tmp" = 254 characters and the NUL: the last name that fits.
        QTest::newRow("a directory of 240 characters just fits")
            << true << dirOfLength(240) << dirOfLength(240);
        // One character more makes a name of 255, which with its NUL needs 256 bytes.
        QTest::newRow("a directory of 241 characters does not fit") << true << dirOfLength(241) << QString();
        QTest::newRow("a directory of 250 characters does not fit") << true << dirOfLength(250) << QString();
        QTest::newRow("a directory that does not exist gives no file")
            << true << m_tmp + QStringLiteral("/missing") << QString();
    }

    void temporaryDirectory()
    {
        QFETCH(bool, set);
        QFETCH(QString, tmpdir);
        QFETCH(QString, expectedDir);
        const QByteArray source = pattern(3000);
        const QString path = m_sources + QStringLiteral("/source.dat");
        writeFile(path, source);
        // Makes only the directories of a given length; the missing one has to stay missing.
        if (tmpdir.startsWith(m_tmp + QStringLiteral("/long")))
            QVERIFY(QDir().mkpath(tmpdir));
        if (set)
            qputenv("TMPDIR", QFile::encodeName(tmpdir));
        else
            qunsetenv("TMPDIR");

        const Outcome out = call(path, 1);
        // A file in /tmp is beyond the reach of init(). The guard removes it even when a check
        // below returns early.
        const auto removeFromTmp = qScopeGuard([&] {
            if (expectedDir == QStringLiteral("/tmp") && !out.name.isEmpty())
                QFile::remove(out.name);
        });
        if (expectedDir.isEmpty()) {
            QCOMPARE(out.result, 0);
            QVERIFY(out.terminated);
            QCOMPARE(out.name, QString());
            QVERIFY(out.restBlank);
            QVERIFY(out.guardIntact);
            // The directories that are too long do exist, and no file may be left behind in them.
            if (QFileInfo(tmpdir).isDir())
                QCOMPARE(QDir(tmpdir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        } else {
            QCOMPARE(out.result, 1);
            verifyTempName(out, expectedDir);
            if (expectedDir != QStringLiteral("/tmp"))
                QCOMPARE(readFile(out.name), source);
        }
    }
};

QTEST_GUILESS_MAIN(TestHelperLibrary)
#include "test_helperlibrary.moc"
