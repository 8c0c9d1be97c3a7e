// The temporary directory as the helper library uses it: whether it can take a
// file, and the removal of the files an earlier run left behind.
#include "content/convertdat.h"
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class TestTempFiles : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    QString m_dir;

    // Returns the path as built from m_dir, so a test can compare it as text with what the removal
    // reports.
    QString make(const QString &name, const QByteArray &bytes = "GIF89a")
    {
        QString path = QDir(m_dir).filePath(name);
        writeFile(path, bytes);
        return path;
    }

private slots:
    void init()
    {
        m_root = qEnvironmentVariable("KINETRA_TEST_ROOT");
        // Without the variable, m_dir would be the relative path "stale", and the next lines would
        // delete and make a directory of that name in the working directory. The check returns
        // before that happens.
        QVERIFY2(!m_root.isEmpty(), "run through cmake/run-test.sh");
        m_dir = QDir(m_root).filePath(QStringLiteral("stale"));
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
    }

    void cleanup()
    {
        // Entries can be removed only from a directory its owner may write and enter, so those
        // rights are set before the removal.
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(m_dir).removeRecursively();
    }

    void onlyTheUsersOwnLeftoverFilesAreRemoved()
    {
        // The name form is "KNT", six letters or digits and ".tmp". The names below each miss it
        // by one thing: five or seven characters, another case, a hyphen, or something before or
        // after.
        const QString stale = make(QStringLiteral("KNTa1B2c3.tmp"));
        const QString staleDigits = make(QStringLiteral("KNT000000.tmp"));
        const QString kept = make(QStringLiteral("KNTkeep01.tmp"));
        // Names the helper library never makes.
        const QStringList otherNames{
            make(QStringLiteral("KNTabc12.tmp")),   make(QStringLiteral("KNTabc1234.tmp")),
            make(QStringLiteral("kntabc123.tmp")),  make(QStringLiteral("KNTabc123.TMP")),
            make(QStringLiteral("KNTab-123.tmp")),  make(QStringLiteral("KNTabc123.tmp~")),
            make(QStringLiteral("XKNTabc123.tmp")), make(QStringLiteral("other.tmp")),
        };
        // A link in the name form, to a file of the user's that must survive, and a dangling one.
        const QString target = QDir(m_root).filePath(QStringLiteral("linked-target"));
        // The target lies outside the cleaned directory, and its content is read at the end: a
        // removal that followed the link would take this file away.
        writeFile(target, "precious");
        const QString link = QDir(m_dir).filePath(QStringLiteral("KNTlink01.tmp"));
        QVERIFY(QFile::link(target, link));
        const QString dangling = QDir(m_dir).filePath(QStringLiteral("KNTlink02.tmp"));
        QVERIFY(QFile::link(QDir(m_root).filePath(QStringLiteral("nothing-here")), dangling));
        const QString directory = QDir(m_dir).filePath(QStringLiteral("KNTdir000.tmp"));
        // A directory in the name form must stay, and the file inside it shows that the removal
        // does not go down into directories.
        QVERIFY(QDir().mkpath(directory));
        const QString inDirectory = QDir(directory).filePath(QStringLiteral("KNTinner1.tmp"));
        writeFile(inDirectory, "x");

        // The running copy's file is named with a path spelt another way.
        const QString keptSpelt = m_dir + QStringLiteral("//./KNTkeep01.tmp");
        // The kept name must match though its path has "//./" in it, so comparing the texts is not
        // enough. The empty entry stands for no file and must do no harm.
        QStringList removed = RemoveStaleAnimationFiles(m_dir, {keptSpelt, QString()});
        // The order of a directory listing is not fixed, so both lists are sorted before they are
        // compared.
        removed.sort();
        QStringList expected{stale, staleDigits};
        expected.sort();
        QCOMPARE(removed, expected);
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(!QFileInfo::exists(staleDigits));
        QVERIFY(QFileInfo::exists(kept));
        for (const QString &path : otherNames)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // isSymLink looks at the link itself. exists() follows it and would call the dangling link
        // absent even while it is there.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(dangling).isSymLink());
        QCOMPARE(readFile(target), QByteArray("precious"));
        QVERIFY(QFileInfo(directory).isDir());
        QVERIFY(QFileInfo::exists(inDirectory));
    }

    void anotherUsersFileIsLeftAlone()
    {
        // Only root may give a file away, so under an ordinary user this test is skipped and not
        // failed.
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        const passwd *nobody = ::getpwnam("nobody");
        if (!nobody)
            QSKIP("no user nobody on this system");
        const QString theirs = make(QStringLiteral("KNTtheirs.tmp"));
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        const QString mine = make(QStringLiteral("KNTmine01.tmp"));
        // Both names have the right form, so the owner alone decides which file goes.
        QCOMPARE(RemoveStaleAnimationFiles(m_dir, {}), QStringList{mine});
        QVERIFY(QFileInfo::exists(theirs));
    }

    void aFileTheHelperMadeHasTheNameForm()
    {
        const QString source = QDir(m_root).filePath(QStringLiteral("source.bin"));
        writeFile(source, "0123456789");
        // The helper takes its directory from TMPDIR, so the file it makes lands where the removal
        // will look.
        qputenv("TMPDIR", QFile::encodeName(m_dir));
        const QString made = ExtractAnimation(source);
        QVERIFY(QFileInfo(made).isFile());
        // Named as in use, the file stays; the same call without that name then removes it.
        // Together they show that the name form is the one the helper really makes.
        QCOMPARE(RemoveStaleAnimationFiles(m_dir, {made}), QStringList());
        QVERIFY(QFileInfo::exists(made));
        QCOMPARE(RemoveStaleAnimationFiles(m_dir, {}),
                 QStringList{QDir(m_dir).filePath(QFileInfo(made).fileName())});
        QVERIFY(!QFileInfo::exists(made));
    }

    void aMissingDirectoryRemovesNothing()
    {
        QCOMPARE(RemoveStaleAnimationFiles(QDir(m_root).filePath(QStringLiteral("no-such-dir")), {}),
                 QStringList());
        // Not the working directory in its place.
        const QString here = QDir(QDir::currentPath()).filePath(QStringLiteral("KNTwork01.tmp"));
        // A file in the name form in the working directory, where an empty path could lead.
        writeFile(here, "x");
        // QDir takes an empty path for the current directory, so an empty argument has to end the
        // removal before a directory is listed.
        QCOMPARE(RemoveStaleAnimationFiles(QString(), {}), QStringList());
        QVERIFY(QFileInfo::exists(here));
        QFile::remove(here);
    }

    void theHelpersDirectoryIsNamedEvenWhenItIsMissing_data()
    {
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::addColumn<QString>("expected");
        // The empty array makes the test unset the variable, since unset and set to nothing are
        // different cases.
        QTest::newRow("unset") << QByteArray() << "/tmp";
        QTest::newRow("a missing directory") << QByteArray("/no/such/dir") << "/no/such/dir";
        QTest::newRow("trailing slashes") << QByteArray("/no/such/dir//") << "/no/such/dir";
    }
    void theHelpersDirectoryIsNamedEvenWhenItIsMissing()
    {
        QFETCH(QByteArray, tmpdir);
        const QByteArray saved = qgetenv("TMPDIR");
        if (tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
        const QString dir = HelperTempDir();
        // Put back before the comparison, which returns on failure and would leave the changed
        // value to the tests that follow.
        qputenv("TMPDIR", saved);
        QTEST(dir, "expected");
    }

    void whyTheDirectoryCannotTakeAFile_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("reason");
        // True where the case rests on permission bits. Root is not held back by them, so the row
        // is skipped for root.
        QTest::addColumn<bool>("rootCanWrite");
        QTest::newRow("it does not exist")
            << QStringLiteral("no-such-dir") << QStringLiteral("does not exist") << false;
        QTest::newRow("it is a file")
            << QStringLiteral("a-file") << QStringLiteral("is not a directory") << false;
        QTest::newRow("it is read-only")
            << QStringLiteral("read-only") << QStringLiteral("cannot be written") << true;
        QTest::newRow("it can take a file") << QStringLiteral("writable") << QString() << false;
    }
    void whyTheDirectoryCannotTakeAFile()
    {
        QFETCH(QString, dir);
        QFETCH(QString, reason);
        QFETCH(bool, rootCanWrite);
        if (rootCanWrite && ::geteuid() == 0)
            QSKIP("root writes into a read-only directory");
        writeFile(QDir(m_dir).filePath(QStringLiteral("a-file")), "x");
        QVERIFY(QDir().mkpath(QDir(m_dir).filePath(QStringLiteral("read-only"))));
        // Read and enter rights without the right to write: the directory can be listed, but no
        // file can be made in it.
        QVERIFY(QFile::setPermissions(QDir(m_dir).filePath(QStringLiteral("read-only")),
                                      QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(QDir(m_dir).filePath(QStringLiteral("writable"))));

        const QString path = QDir(m_dir).filePath(dir);
        const QString problem = TempDirProblem(path);
        if (reason.isEmpty()) {
            // An empty answer means that there is no problem.
            QCOMPARE(problem, QString());
        } else {
            // The message must give the path followed by the reason, and also name TMPDIR, the
            // variable by which the user can choose another directory.
            QVERIFY2(problem.contains(path + u' ' + reason), qPrintable(problem));
            QVERIFY2(problem.contains(QStringLiteral("TMPDIR")), qPrintable(problem));
        }
        QFile::setPermissions(QDir(m_dir).filePath(QStringLiteral("read-only")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(TestTempFiles)
#include "test_tempfiles.moc"
