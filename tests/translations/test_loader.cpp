// The user's language: which translation file the loader takes for which languages, that
// English and the C locale open none, and that the program itself starts in the user's
// language, Arabic mirrored.
#include "app/translations.h"
#include "shell/translation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
const QString FixtureDir = QStringLiteral(KINETRA_FIXTURE_DIR);

// A pre-routine takes no arguments and returns nothing, so its result reaches childMain through
// this variable. It stays false when the routine was not added.
bool gInstalled = false;

// As the program does: the translation installed into the application object as it is made.
void installAtConstruction()
{
    gInstalled = InstallTranslations(FixtureDir);
}

// A child run of this test program: the program's start-up for FixtureDir under the
// environment given (the translation installed as the application object is made, then
// the layout direction set from it), what it installed printed one item a line.
int childMain(int argc, char *argv[])
{
    // The routine must be added before the application object is made, since Qt runs it during
    // that construction. Where no other language is wanted it is not added at all, which is why
    // the English and C rows can expect no file lookup.
    if (OtherLanguageWanted())
        qAddPreRoutine(installAtConstruction);
    QApplication app(argc, argv);
    // Set after construction, when the pre-routine has run. Without a translation the direction is
    // left at Qt's default.
    if (Translated())
        QApplication::setLayoutDirection(TranslatedLayoutDirection());
    // environment() looks for these lines word for word, newline included. The "qt" line asks for
    // a text of Qt's own, which shows whether Qt's translation came along.
    std::printf("installed=%d\ntranslated=%d\ngreeting=%s\ndirection=%s\nqt=%s\n", int(gInstalled),
                int(Translated()), qPrintable(QCoreApplication::translate("LoaderTest", "Greeting")),
                QApplication::layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr",
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}

struct Run
{
    QString out;
    QString trace; // the files the child looked for or opened, when traced
};

// The locale variables of the row and nothing else of the kind.
QProcessEnvironment localeEnvironment(const QStringList &variables)
{
    // The rest of the environment is kept, as the child may need its display and library paths.
    // The four locale variables are taken out even where the row sets none, so the language of the
    // machine cannot decide a row.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString &v : variables)
        env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    return env;
}

// Runs the program under the row's locale and returns its standard output, with the strace log
// when trace is set. The log goes to a file of its own, so it does not mix with the output, and is
// read before the temporary directory is deleted on return.
Run runTraced(const QString &program, const QStringList &args, const QStringList &variables, bool trace)
{
    QTemporaryDir dir;
    const QString traceFile = dir.filePath(QStringLiteral("trace"));
    QProcess p;
    QProcessEnvironment env = localeEnvironment(variables);
    if (trace) {
        // The leak check of a sanitizer build cannot run under ptrace and would end the child
        // before its buffered output is written.
        QStringList asan = env.value(QStringLiteral("ASAN_OPTIONS")).split(u':', Qt::SkipEmptyParts);
        asan << QStringLiteral("detect_leaks=0");
        env.insert(QStringLiteral("ASAN_OPTIONS"), asan.join(u':'));
    }
    p.setProcessEnvironment(env);
    // -f follows the child's threads and processes too, and the -e list names calls that open a
    // file or ask whether it is there, so a lookup that finds nothing shows as well.
    if (trace)
        p.start(QStringLiteral(KINETRA_STRACE),
                QStringList{QStringLiteral("-f"), QStringLiteral("-e"),
                            QStringLiteral("trace=open,openat,stat,lstat,newfstatat,statx,access,faccessat"),
                            QStringLiteral("-o"), traceFile, program} +
                    args);
    else
        p.start(program, args);
    if (!p.waitForFinished(60000))
        qFatal("the child did not finish");
    Run r{QString::fromUtf8(p.readAllStandardOutput()), {}};
    QFile f(traceFile);
    if (trace && f.open(QIODevice::ReadOnly))
        r.trace = QString::fromUtf8(f.readAll());
    return r;
}

// The lines of the trace that name a translation file.
QStringList translationLookups(const QString &trace)
{
    QStringList lines;
    for (const QString &line : trace.split(u'\n'))
        if (line.contains(QLatin1String("/kinetra_")) || line.contains(QLatin1String("/qtbase_")))
            lines << line;
    return lines;
}

// Having strace is not enough, as a container may forbid ptrace. So it is tried on /bin/true, and
// anything but exit code 0 within ten seconds makes the tests go without a trace.
bool canTrace()
{
    if (QString::fromLatin1(KINETRA_STRACE).isEmpty())
        return false;
    QProcess p;
    p.start(QStringLiteral(KINETRA_STRACE),
            {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("/bin/true")});
    return p.waitForFinished(10000) && p.exitCode() == 0;
}
} // namespace

class TestLoader : public QObject
{
    Q_OBJECT

private slots:
    void fileForLanguages_data();
    void fileForLanguages();
    void environment_data();
    void environment();
    void programInTheUsersLanguage_data();
    void programInTheUsersLanguage();
};

// files are the languages that have a file in the directory, languages the user's wishes in order
// of preference, expected the language of the file taken, or empty for none.
void TestLoader::fileForLanguages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("expected");
    const QStringList all{QStringLiteral("de"), QStringLiteral("pt_BR"), QStringLiteral("pt"),
                          QStringLiteral("zh_CN"), QStringLiteral("ar")};
    QTest::newRow("German of Germany takes de") << all << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("Brazilian before plain Portuguese")
        << all << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // pt-PT and pt-Latn-PT have no file, so the search comes to plain pt. The row below has just
    // pt_BR, and another region's file is not taken in its place.
    QTest::newRow("Portugal falls back to pt") << all << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "pt";
    QTest::newRow("Portugal without pt has none") << QStringList{"pt_BR"} << QStringList{"pt-PT", "pt"} << "";
    // zh-Hans-CN loses its script and becomes zh_CN. In the row below, zh-TW and zh-Hant-TW have
    // no file, and plain zh does not reach for zh_CN.
    QTest::newRow("script dropped for zh_CN") << all << QStringList{"zh-Hans-CN", "zh"} << "zh_CN";
    QTest::newRow("Taiwan has no zh_CN") << all << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "";
    QTest::newRow("a language without a file, then one with")
        << all << QStringList{"it-IT", "it", "ar-EG", "ar"} << "ar";
    // The program's own texts are English, so a user who puts English first is served without a
    // file, even though German follows and has one.
    QTest::newRow("English first stops the search") << all << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("English between stops it too") << all << QStringList{"it", "en", "de"} << "";
    QTest::newRow("an English file is never taken")
        << QStringList{"en", "en_US"} << QStringList{"en-US", "en"} << "";
    QTest::newRow("C") << all << QStringList{"C"} << "";
    QTest::newRow("no languages") << all << QStringList{} << "";
}

void TestLoader::fileForLanguages()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, languages);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString &lang : files) {
        QFile f(dir.filePath(QStringLiteral("kinetra_%1.qm").arg(lang)));
        // Empty files will do, because the choice is made without regard to what they hold.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A directory of that name is no translation file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kinetra_ja.qm")));
    const QString found = TranslationFileFor(languages, dir.path());
    QCOMPARE(found,
             expected.isEmpty() ? QString() : dir.filePath(QStringLiteral("kinetra_%1.qm").arg(expected)));
    // With ja added last, the answer must stay the same. A row that found a file stops before ja,
    // a row with English or C ends its search there, and the others come to ja and must pass over
    // the directory.
    QCOMPARE(TranslationFileFor(languages + QStringList{QStringLiteral("ja")}, dir.path()),
             expected.isEmpty() && !languages.contains(u"C") && !languages.join(u' ').contains(u"en")
                 ? QString()
                 : found);
}

void TestLoader::environment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("greeting"); // empty: nothing installed, no file looked for
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("lookedFor"); // whether a translation file is looked for at all

    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << ""
                                  << "ltr" << false;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << ""
                            << "ltr" << false;
    // Under the C locale LANGUAGE is ignored, so the German file is not looked for.
    QTest::newRow("LANG=C, LANGUAGE=de") << QStringList{"LANG=C", "LANGUAGE=de"} << ""
                                         << "ltr" << false;
    // LC_ALL goes before LC_MESSAGES, and that before LANG; the rows that set two of them rest on
    // this order.
    QTest::newRow("LC_ALL=POSIX over LANG=de") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=POSIX"} << ""
                                               << "ltr" << false;
    QTest::newRow("nothing set") << QStringList{} << ""
                                 << "ltr" << false;
    QTest::newRow("en_US, an English file beside") << QStringList{"LANG=en_US.UTF-8"} << ""
                                                   << "ltr" << false;
    QTest::newRow("LANGUAGE=en:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << ""
                                    << "ltr" << false;
    QTest::newRow("LANG=de_DE") << QStringList{"LANG=de_DE.UTF-8"} << "Hallo"
                                << "ltr" << true;
    QTest::newRow("LC_MESSAGES=de over LANG=en")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << "Hallo"
        << "ltr" << true;
    QTest::newRow("LANGUAGE=it:de") << QStringList{"LANG=it_IT.UTF-8", "LANGUAGE=it:de"} << "Hallo"
                                    << "ltr" << true;
    QTest::newRow("LC_ALL=ar_EG mirrors") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=ar_EG.UTF-8"}
                                          << QString::fromUtf8("مرحبا") << "rtl" << true;
    QTest::newRow("LANG=pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << QString::fromUtf8("Olá") << "ltr"
                                << true;
    QTest::newRow("LANG=zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << QString::fromUtf8("你好") << "ltr"
                                << true;
    // The one row where a file is looked for and none is installed. The trace must show lookups
    // but no successful open.
    QTest::newRow("LANG=fr_FR, no French file") << QStringList{"LANG=fr_FR.UTF-8"} << ""
                                                << "ltr" << true;
}

void TestLoader::environment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, greeting);
    QFETCH(QString, direction);
    QFETCH(bool, lookedFor);
    const bool traced = canTrace();
    // This same executable is the child. A process of its own is needed because the locale comes
    // from the environment and the pre-routine runs as the application object is made.
    const Run r =
        runTraced(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")}, variables, traced);
    const bool installed = !greeting.isEmpty();
    QVERIFY2(r.out.contains(QStringLiteral("installed=%1\ntranslated=%1\n").arg(int(installed))),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(
                 QStringLiteral("greeting=%1\n").arg(installed ? greeting : QStringLiteral("Greeting"))),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("direction=%1\n").arg(direction)), qPrintable(r.out));
    // Qt's own translation comes with the program's: the standard buttons.
    const bool qtGerman =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
    if (greeting == u"Hallo" && qtGerman)
        QVERIFY2(r.out.contains(QStringLiteral("qt=Abbrechen\n")), qPrintable(r.out));
    if (!installed)
        QVERIFY2(r.out.contains(QStringLiteral("qt=Cancel\n")), qPrintable(r.out));
    if (!traced)
        return;
    const QStringList lookups = translationLookups(r.trace);
    // English and C: not a single translation file looked for, let alone opened; a
    // language without one: looked for, none opened.
    QVERIFY2(lookups.isEmpty() != lookedFor, qPrintable(lookups.join(u'\n')));
    // A lookup that failed ends in ENOENT, and stat or access lines just ask about a file, so an
    // open call without ENOENT is taken as the file opened. Qt's qtbase files are left out.
    const bool opened = std::any_of(lookups.cbegin(), lookups.cend(), [](const QString &line) {
        return line.contains(QLatin1String("open")) && line.contains(QLatin1String("kinetra_")) &&
               !line.contains(QLatin1String("ENOENT"));
    });
    QCOMPARE(opened, installed);
}

void TestLoader::programInTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"}
                             << "No breaks recorded yet (no answer log at ";
    QTest::newRow("C") << QStringList{"LANG=C"} << "No breaks recorded yet (no answer log at ";
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "Noch keine Pausen (";
}

// The program itself: the statistics command, which makes its own application object,
// speaks the language of a translation in its program directory.
void TestLoader::programInTheUsersLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("kinetra"));
    // The copy gets a directory of its own where German is the one translation, so the English and
    // C rows show that it is not taken although it is there.
    QVERIFY(QFile::copy(QStringLiteral(KINETRA_PROGRAM), program));
    QVERIFY(QFile::copy(QStringLiteral(KINETRA_PROGRAM_DIR "/KINETRA.DAT"),
                        dir.filePath(QStringLiteral("KINETRA.DAT"))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("translations")));
    QVERIFY(QFile::copy(FixtureDir + QStringLiteral("/translations/kinetra_de.qm"),
                        dir.filePath(QStringLiteral("translations/kinetra_de.qm"))));
    const Run r = runTraced(program, {QStringLiteral("--statistics")}, variables, false);
    QVERIFY2(r.out.startsWith(expected), qPrintable(r.out));
}

int main(int argc, char *argv[])
{
    // This has to come before a QApplication is made: childMain must first add its pre-routine and
    // then make its own.
    if (argc == 2 && qstrcmp(argv[1], "--child") == 0)
        return childMain(argc, argv);
    QApplication app(argc, argv);
    TestLoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_loader.moc"
