// Built beside its own copy of libkinetra.so, with the program's copy also on the
// library search path: the copy beside the program must be the one bound.
#include "content/convertdat.h"
#include "content/stretchfile.h"
#include "files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <dlfcn.h>

namespace {
// Asks the loader whether a library is already part of this process. RTLD_NOLOAD keeps dlopen from
// loading it, so asking does not change the answer.
bool isLoaded(const QString &libraryFile)
{
    void *handle = dlopen(QFile::encodeName(libraryFile).constData(), RTLD_NOW | RTLD_NOLOAD);
    // A handle got this way still counts as a reference, so it is given back.
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}
} // namespace

class TestConvertDat : public QObject
{
    Q_OBJECT

private:
    QString m_tmp;
    QString m_root;

private slots:
    void initTestCase()
    {
        // Cleaned of trailing slashes, since the tests put "/" and a name after it and compare the
        // result as text.
        m_tmp = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
        m_root = qEnvironmentVariable("KINETRA_TEST_ROOT");
    }

    void init()
    {
        // One test points TMPDIR at a longer directory, so it is set back before each test. The
        // directory is emptied too, or files of an earlier test would remain in it.
        qputenv("TMPDIR", QFile::encodeName(m_tmp));
        QDir(m_tmp).removeRecursively();
        QVERIFY(QDir().mkpath(m_tmp));
    }

    void bindsTheLibraryBesideTheProgramFirst()
    {
        const QString source = m_root + QStringLiteral("/source.bin");
        writeFile(source, "0123456789");
        QByteArray buffer(255, ' ');
        // The position counts from 1: with 4, three bytes are skipped and the copy begins at the
        // "3".
        QCOMPARE(ConvertDAT(source, buffer, 4), int16_t(1));

        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/libkinetra.so");
        QVERIFY(isLoaded(beside));
        QVERIFY(!isLoaded(QStringLiteral(KINETRA_PROGRAM_DIR "/libkinetra.so")));
        // The name ends at the first zero byte; what follows in the buffer is no part of it.
        const QString name = QFile::decodeName(buffer.left(buffer.indexOf('\0')));
        QCOMPARE(readFile(name), QByteArray("3456789"));
    }

    void aShortBufferIsWidenedFirst()
    {
        const QString source = m_root + QStringLiteral("/source.bin");
        writeFile(source, "abc");
        QByteArray buffer(8, ' ');
        QCOMPARE(ConvertDAT(source, buffer, 1), int16_t(1));
        QCOMPARE(buffer.size(), 255);
        // The zero byte lies past the 8 bytes first given, so the name needed the widened buffer.
        QVERIFY(buffer.indexOf('\0') > 8);
    }

    void extractsTheAnimation_data()
    {
        QTest::addColumn<QByteArray>("animation");
        QTest::addColumn<bool>("present");
        QTest::newRow("an exercise with an animation") << QByteArray(20000, 'a') + "end" << true;
        QTest::newRow("an exercise of exactly the head gives an empty file") << QByteArray() << true;
        QTest::newRow("a missing exercise file gives an empty file") << QByteArray() << false;
    }

    void extractsTheAnimation()
    {
        QFETCH(QByteArray, animation);
        QFETCH(bool, present);
        const QString exercise = m_root + QStringLiteral("/KINTRA01.DAT");
        // init() does not empty m_root, so the previous row's file would still be there for the
        // row that needs it missing.
        QFile::remove(exercise);
        if (present)
            writeFile(exercise, EncodeStretchHead(QStringLiteral("Neck"), QStringLiteral("Tilt."), 100, 10) +
                                    animation);

        const QString path = ExtractAnimation(exercise);
        const QRegularExpression form(u'^' + QRegularExpression::escape(m_tmp) +
                                      QStringLiteral("/KNT[A-Za-z0-9]{6}\\.tmp$"));
        QVERIFY2(form.match(path).hasMatch(), qPrintable(path));
        QCOMPARE(readFile(path), animation);
    }

    void aTemporaryDirectoryTooLongGivesAnEmptyPath()
    {
        // The directory comes to 246 characters, whatever the length of m_tmp up to 245. "/KNT",
        // six characters and ".tmp" add 14, and a name of 260 does not fit the buffer of 255.
        const QString dir = m_tmp + u'/' + QString(245 - m_tmp.size(), u'x');
        QVERIFY(QDir().mkpath(dir));
        qputenv("TMPDIR", QFile::encodeName(dir));
        const QString exercise = m_root + QStringLiteral("/KINTRA02.DAT");
        writeFile(exercise, EncodeStretchHead(QStringLiteral("Back"), QString(), 100, 10) + "anim");
        QCOMPARE(ExtractAnimation(exercise), QString());
        // The call that gives no path must not leave a copy behind either.
        QVERIFY(QDir(dir).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestConvertDat)
#include "test_convertdat.moc"
