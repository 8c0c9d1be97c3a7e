// Where the program's own files are found: beside the program in a build tree or
// an unpacked copy, in the package directory once installed; and where its
// writes go in each case.
#include "app/programlocation.h"
#include "app/startup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

// Builds small directory trees of empty files and checks which directory LocateProgram() picks,
// whether it counts as packaged, and what ChooseWriteDir() then makes of that flag. init() runs
// before each data row and leaves a tree holding nothing but bin, so a row sees only the files it
// lists itself.
class TestProgramLocation : public QObject
{
    Q_OBJECT

private:
    QString m_root;

    // A failed QVERIFY returns from this helper only; the calling test is marked as failed but
    // runs on.
    void touch(const QString &path)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }

private slots:
    void init()
    {
        m_root = qEnvironmentVariable("KINETRA_TEST_ROOT") + QStringLiteral("/tree");
        // A bin/libkinetra.so left by an earlier row would make the installed row resolve to bin
        // instead of lib/kinetra.
        QDir(m_root).removeRecursively();
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/bin")));
    }

    void findsTheProgramFiles_data()
    {
        QTest::addColumn<QStringList>("files"); // relative to the tree; bin holds the program
        QTest::addColumn<QString>("expected");  // relative to the tree
        QTest::addColumn<bool>("packaged");

        QTest::newRow("a build tree: the helper library beside the program")
            << QStringList{"bin/libkinetra.so", "bin/KINTRA01.DAT"} << "bin" << false;
        QTest::newRow("a build tree: the record file beside the program")
            << QStringList{"bin/KINETRA.DAT"} << "bin" << false;
        QTest::newRow("installed: nothing beside the program, the package directory present")
            << QStringList{"lib/kinetra/libkinetra.so", "lib/kinetra/KINTRA01.DAT"} << "lib/kinetra" << true;
        QTest::newRow("files beside the program win over a package directory")
            << QStringList{"bin/libkinetra.so", "lib/kinetra/libkinetra.so"} << "bin" << false;
        QTest::newRow("neither: the program directory, as before") << QStringList{} << "bin" << false;
    }

    void findsTheProgramFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QFETCH(bool, packaged);
        for (const QString &file : files)
            touch(m_root + u'/' + file);
        // The package directory is given relative to the program's: <root>/bin with ../lib/kinetra
        // means <root>/lib/kinetra. The comparison below is of plain strings, so the result must
        // come back without the "..".
        const ProgramLocation location =
            LocateProgram(m_root + QStringLiteral("/bin"), QStringLiteral("../lib/kinetra"));
        QCOMPARE(location.dir, m_root + u'/' + expected);
        QCOMPARE(location.packaged, packaged);
    }

    void theCompiledInPackageDirectoryIsRelative()
    {
        const QString packageDir = QStringLiteral(KINETRA_PACKAGE_DIR);
        // Being relative, it follows the program's directory when the installed tree is moved; an
        // absolute path would tie it to one place.
        QVERIFY2(QDir::isRelativePath(packageDir), qPrintable(packageDir));
        QVERIFY2(packageDir.endsWith(QStringLiteral("/kinetra")), qPrintable(packageDir));
    }

    void aPackageDirectoryIsNeverWritten_data()
    {
        QTest::addColumn<bool>("packaged");
        QTest::addColumn<bool>("toProgramDir");
        QTest::newRow("a writable program directory of a build tree") << false << true;
        // Even a user who may write there (root) leaves the system's files alone.
        QTest::newRow("a writable package directory") << true << false;
    }

    void aPackageDirectoryIsNeverWritten()
    {
        QFETCH(bool, packaged);
        QFETCH(bool, toProgramDir);
        const QString programDir = m_root + QStringLiteral("/lib/kinetra");
        // The directory is created for both rows, so the packaged flag alone decides between them.
        QVERIFY(QDir().mkpath(programDir));
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/kinetra");
        QCOMPARE(ChooseWriteDir(programDir, packaged), toProgramDir ? programDir : data);
        // Choosing the data directory must also leave it existing, as the test creates only
        // programDir itself.
        if (!toProgramDir)
            QVERIFY(QFileInfo(data).isDir());
    }
};

QTEST_GUILESS_MAIN(TestProgramLocation)
#include "test_programlocation.moc"
