/*
 * Checks how IniFile reads, edits, loads and saves INI text, comparing raw bytes wherever the text
 * is written back. The table-driven tests come in pairs: a slot ending in _data declares columns
 * and adds named rows, and Qt Test then runs the slot without that ending once per row, which
 * fetches the columns by name. The reading and editing tests work on bytes in memory, while load
 * and saveReplacesTheFile use the disk. Those two each make a temporary folder of their own, so no
 * test relies on another's files or on the order of the slots.
 */
#include "shell/error.h"
#include "shell/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test finds the tests through the meta-object, so a new test must be a private slot and
// Q_OBJECT must stay. A data slot is tied to its test by name alone: renaming one of the pair
// without the other leaves the test without rows.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void integer_data();
    void integer();
    void unchangedContents_data();
    void unchangedContents();
    void setValue_data();
    void setValue();
    void load();
    void saveReplacesTheFile();
};

// Each row streams its values in the order of the columns and with exactly their types. Qt Test
// stores a plain literal as a QString, which suits section and key, but contents needs an explicit
// QByteArray.
void TestIniFile::value_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected"); // invalid when the key is missing

    QTest::newRow("a key of its section") << QByteArray("[Setup]\nSound=Yes\n") << "Setup"
                                          << "Sound" << QVariant("Yes");
    QTest::newRow("section and key names match in any case") << QByteArray("[SETUP]\nsound=No\n") << "Setup"
                                                             << "Sound" << QVariant("No");
    QTest::newRow("blanks around key, value and header are dropped")
        << QByteArray("  [ Setup ]  \n  Sound  =  Yes  \n") << "Setup"
        << "Sound" << QVariant("Yes");
    QTest::newRow("Windows line ends are not part of the value")
        << QByteArray("[Setup]\r\nSound=Yes\r\n") << "Setup"
        << "Sound" << QVariant("Yes");
    // QVariant("") is valid though its text is empty, so this row demands a present but empty
    // value. A default QVariant() stands for no value at all.
    QTest::newRow("an empty value is present, not missing") << QByteArray("[Setup]\nSound=\n") << "Setup"
                                                            << "Sound" << QVariant("");
    // Only the first equals sign splits the line: the key is Path and the value is a=b.
    QTest::newRow("a value may hold an equals sign") << QByteArray("[Setup]\nPath=a=b\n") << "Setup"
                                                     << "Path" << QVariant("a=b");
    QTest::newRow("the first of two equal keys wins")
        << QByteArray("[Setup]\nSound=No\nSOUND=Yes\n") << "Setup"
        << "Sound" << QVariant("No");
    // Equal sections are not merged. Sound stands only in the second [Setup], so looking it up
    // finds nothing.
    QTest::newRow("the first of two equal sections wins")
        << QByteArray("[Setup]\nInterval=5\n[Setup]\nSound=No\n") << "Setup"
        << "Sound" << QVariant();
    QTest::newRow("a key of another section is not found")
        << QByteArray("[Other]\nSound=No\n[Setup]\nInterval=5\n") << "Setup"
        << "Sound" << QVariant();
    QTest::newRow("a key after the section's end is not found")
        << QByteArray("[Setup]\nInterval=5\n[Other]\nSound=No\n") << "Setup"
        << "Sound" << QVariant();
    // The semicolon comments out its line even when blanks stand before it, as in the second
    // commented line here.
    QTest::newRow("a commented key is not found")
        << QByteArray("[Setup]\n;Sound=No\n  ; Sound=No\n") << "Setup"
        << "Sound" << QVariant();
    QTest::newRow("a line without an equals sign is no key") << QByteArray("[Setup]\nSound\n") << "Setup"
                                                             << "Sound" << QVariant();
    // A key above the first header belongs to no section, so asking for it in Setup must fail.
    QTest::newRow("a missing section") << QByteArray("Sound=Yes\n") << "Setup"
                                       << "Sound" << QVariant();
    QTest::newRow("an unclosed header is no section") << QByteArray("[Setup\nSound=Yes\n") << "Setup"
                                                      << "Sound" << QVariant();
    QTest::newRow("an empty file") << QByteArray() << "Setup"
                                   << "Sound" << QVariant();
    // Each byte becomes the one character with the same code. The last two bytes would be a single
    // letter in UTF-8, but must come back as two characters.
    QTest::newRow("bytes above 127 are kept one for one")
        << QByteArray("[Setup]\nName=K\xe4the \xc3\xa4\n") << "Setup"
        << "Name" << QVariant(QString::fromLatin1("K\xe4the \xc3\xa4"));
    QTest::newRow("a byte order mark before the first header hides no section")
        << QByteArray("\xef\xbb\xbf[Setup]\r\nSound=No\r\n") << "Setup"
        << "Sound" << QVariant("No");
    QTest::newRow("a byte order mark before the first key leaves it outside any section")
        << QByteArray("\xef\xbb\xbfSound=No\n[Setup]\nInterval=5\n") << "Setup"
        << "Sound" << QVariant();
    // The mark counts only at the very start of the file. Here it keeps its line from beginning
    // with a bracket, so no Setup section opens and Sound still belongs to Other.
    QTest::newRow("a byte order mark further on is part of its line")
        << QByteArray("[Other]\nA=1\n\xef\xbb\xbf[Setup]\nSound=No\n") << "Setup"
        << "Sound" << QVariant();
    QTest::newRow("a byte order mark alone is an empty file") << QByteArray("\xef\xbb\xbf") << "Setup"
                                                              << "Sound" << QVariant();
}

void TestIniFile::value()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    const std::optional<QString> v = IniFile(contents).value(section, key);
    QCOMPARE(v.has_value(), expected.isValid());
    // The comparison above leaves the function on a mismatch, so a value here means that one was
    // expected. Without this test the rows for missing keys would dereference an empty optional.
    if (v)
        QCOMPARE(*v, expected.toString());
}

void TestIniFile::integer_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("expected");

    QTest::newRow("a number") << QByteArray("[Setup]\nInterval=45\n") << 45;
    QTest::newRow("a number followed by letters") << QByteArray("[Setup]\nInterval=45abc\n") << 45;
    // A key that is present but has no digits yields 0, not the default of 30. The default is kept
    // for a key that is missing.
    QTest::newRow("a value without digits is 0") << QByteArray("[Setup]\nInterval=abc\n") << 0;
    QTest::newRow("an empty value is 0") << QByteArray("[Setup]\nInterval=\n") << 0;
    QTest::newRow("a negative number") << QByteArray("[Setup]\nInterval=-7\n") << -7;
    QTest::newRow("a missing key gives the default") << QByteArray("[Setup]\nSound=Yes\n") << 30;
    QTest::newRow("a byte order mark changes no number of the first section")
        << QByteArray("\xef\xbb\xbf[Setup]\nInterval=45abc\n") << 45;
}

void TestIniFile::integer()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, expected);
    // The default of 30 differs from the result of each row whose key is present, so falling back
    // to it by mistake cannot go unnoticed.
    QCOMPARE(IniFile(contents).integer("Setup", "Interval", 30), expected);
}

// Parsing and writing back without an edit must give the same bytes, so a user's comments, spacing
// and line ends survive. The rows pick details that are easily lost on the way.
void TestIniFile::unchangedContents_data()
{
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("an empty file") << QByteArray();
    QTest::newRow("sections, comments and blank lines")
        << QByteArray("; mine\n\n[A]\nx = 1\n\n[Setup]\nSound=No\n");
    QTest::newRow("Windows line ends") << QByteArray("[Setup]\r\nSound=No\r\n");
    QTest::newRow("no line end after the last line") << QByteArray("[Setup]\nSound=No");
    // These bytes would be damaged by decoding them as UTF-8 and encoding them again.
    QTest::newRow("bytes that are no UTF-8") << QByteArray("[Setup]\nName=\xe4\xff\x80\n");
    // The length is needed because the constructor would otherwise stop at the NUL. It counts 8
    // bytes for the header line, 5 for the key with its equals sign and 4 for the rest, 17 in all,
    // and must be adapted if the text changes.
    QTest::newRow("a NUL byte") << QByteArray("[Setup]\nName=a\0b\n", 17);
    QTest::newRow("a single line end") << QByteArray("\n");
    QTest::newRow("a byte order mark stays") << QByteArray("\xef\xbb\xbf[Setup]\r\nSound=No\r\n");
    QTest::newRow("a byte order mark alone stays") << QByteArray("\xef\xbb\xbf");
    QTest::newRow("a byte order mark and a line end stay") << QByteArray("\xef\xbb\xbf\n");
}

void TestIniFile::unchangedContents()
{
    QFETCH(QByteArray, contents);
    QCOMPARE(IniFile(contents).contents(), contents);
}

// All rows undergo the same edit, Sound=No in Setup, and differ only in the file it meets. The
// after column holds the whole file, so a change to any other line fails too.
void TestIniFile::setValue_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("an empty file gets the section") << QByteArray() << QByteArray("[Setup]\nSound=No\n");
    // The line is written anew: the key takes the caller's spelling, the blanks around the equals
    // sign go, and so does "; loud", which was part of the old value.
    QTest::newRow("a value is replaced in its own line")
        << QByteArray("[Setup]\nInterval=5\nsound = Yes ; loud\nCurrentStretch=2\n")
        << QByteArray("[Setup]\nInterval=5\nSound=No\nCurrentStretch=2\n");
    // The new key joins the last line with text in its section, so the blank lines keep separating
    // it from the next header.
    QTest::newRow("a missing key goes before the blank lines that end its section")
        << QByteArray("[Setup]\nInterval=5\n\n\n[Other]\nSound=Yes\n")
        << QByteArray("[Setup]\nInterval=5\nSound=No\n\n\n[Other]\nSound=Yes\n");
    QTest::newRow("a missing key goes into the first of two equal sections")
        << QByteArray("[Setup]\nInterval=5\n[setup]\nSound=Yes\n")
        << QByteArray("[Setup]\nInterval=5\nSound=No\n[setup]\nSound=Yes\n");
    QTest::newRow("only the first of two equal keys is replaced")
        << QByteArray("[Setup]\nSound=Yes\nSound=Yes\n") << QByteArray("[Setup]\nSound=No\nSound=Yes\n");
    QTest::newRow("a commented key is left and the key added")
        << QByteArray("[Setup]\n;Sound=Yes\n") << QByteArray("[Setup]\n;Sound=Yes\nSound=No\n");
    QTest::newRow("a missing section follows a blank line")
        << QByteArray("[Other]\nA=1\n") << QByteArray("[Other]\nA=1\n\n[Setup]\nSound=No\n");
    QTest::newRow("a missing section after a blank line gets no second one")
        << QByteArray("[Other]\nA=1\n\n") << QByteArray("[Other]\nA=1\n\n[Setup]\nSound=No\n");
    QTest::newRow("Windows line ends are kept for the new lines too")
        << QByteArray("[Setup]\r\nInterval=5\r\n") << QByteArray("[Setup]\r\nInterval=5\r\nSound=No\r\n");
    QTest::newRow("a file without a last line end stays without one")
        << QByteArray("[Setup]\nSound=Yes") << QByteArray("[Setup]\nSound=No");
    QTest::newRow("a byte order mark stays in front and its section is written in place")
        << QByteArray("\xef\xbb\xbf[Setup]\nSound=Yes\n") << QByteArray("\xef\xbb\xbf[Setup]\nSound=No\n");
    // The blank separator line, the header and the key all take the file's Windows line ends, and
    // the mark is not repeated before the new section.
    QTest::newRow("a byte order mark stays in front of a file that gets the section")
        << QByteArray("\xef\xbb\xbf[Other]\r\nA=1\r\n")
        << QByteArray("\xef\xbb\xbf[Other]\r\nA=1\r\n\r\n[Setup]\r\nSound=No\r\n");
}

void TestIniFile::setValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    IniFile ini(before);
    ini.setValue("Setup", "Sound", "No");
    QCOMPARE(ini.contents(), after);
    // Reading the value back shows that the edit reached the place where value() looks, even when
    // a second equal key or section follows.
    QCOMPARE(ini.value("Setup", "Sound"), std::optional<QString>("No"));
}

void TestIniFile::load()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Starts as false so that the first check proves that load set it.
    bool readable = false;
    // A file that does not exist counts as readable and empty, so a first start without settings
    // is no error.
    const IniFile missing = IniFile::load(dir.filePath("Kinetra.INI"), &readable);
    QVERIFY(readable);
    QCOMPARE(missing.contents(), QByteArray());

    const QByteArray text("[Setup]\r\nSound=No\r\n");
    QFile f(dir.filePath("Kinetra.INI"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    // Closing writes out what QFile still buffers; load opens the file by itself and could
    // otherwise see less than the full text.
    f.close();
    const IniFile present = IniFile::load(f.fileName(), &readable);
    QVERIFY(readable);
    QCOMPARE(present.contents(), text);

    QVERIFY(QDir(dir.path()).mkdir("folder.INI"));
    // A folder can't be read as a file. The contents are empty just as for a missing file, so only
    // the flag, still true from the step before, tells the two apart.
    const IniFile folder = IniFile::load(dir.filePath("folder.INI"), &readable);
    QVERIFY(!readable);
    QCOMPARE(folder.contents(), QByteArray());
}

void TestIniFile::saveReplacesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Kinetra.INI");

    IniFile ini(QByteArray("[Setup]\nSound=Yes\n"));
    // The first save has to create the file and the second one to replace it.
    ini.save(path);
    ini.setValue("Setup", "Sound", "No");
    ini.save(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Setup]\nSound=No\n"));
    // Hidden files are listed as well, so a temporary file left behind by either save would show
    // up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kinetra.INI"});

    // A folder where the file should go cannot be replaced by a file.
    QVERIFY(QDir(dir.path()).mkdir("folder.INI"));
    try {
        ini.save(dir.filePath("folder.INI"));
        // Reached only if save returns normally; the expected path leaves through the exception.
        // The error text must then name the path, so that a user can tell which file failed.
        QFAIL("saving over a folder did not fail");
    } catch (const KinetraError &e) {
        QVERIFY2(e.text().contains(dir.filePath("folder.INI")), qPrintable(e.text()));
    }
    // The failed save must leave the folder as it was.
    QVERIFY(QFileInfo(dir.filePath("folder.INI")).isDir());
}

// Builds a main function without a GUI application, so the tests run without a display. The moc
// include after it is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
