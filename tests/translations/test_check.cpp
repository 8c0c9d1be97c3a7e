// The translation check (kinetra-check-translations) finds what is wrong in a translation,
// and the exercise strings kinetra-pack writes hold the texts exactly as the exercise
// files store them.
#include "content/stretchfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// exitCode stays -1 for a child that crashed, which matches neither result the rows expect (0 or
// 1).
struct Run
{
    int exitCode = -1;
    QString out;
};

// Blocks until the program ends, for a minute at most. A child that hangs or cannot be started
// ends the whole test program through qFatal, so callers need no check for that.
Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Access keys need this: the bare & of "&Save" would make the file unreadable as XML.
QByteArray xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// A translation file of the messages, each "context|source|translation" (plural forms
// split by "^", a leading "?" for unfinished, extracomment after a second "|").
QByteArray tsFile(const QString &language, const QStringList &messages)
{
    QByteArray ts =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" +
        language.toUtf8() + "\" sourcelanguage=\"en\">\n";
    for (const QString &m : messages) {
        // A fifth field, after the extracomment, becomes the comment element, the message's
        // disambiguation. The first two fields are read with [] and must be there; the translation
        // may be absent and is then empty.
        const QStringList f = m.split(u'|');
        QString translation = f.value(2);
        const bool unfinished = translation.startsWith(u'?');
        if (unfinished)
            translation.remove(0, 1);
        // The source decides whether there are plural forms, so a translation that lost its %n
        // still gets numerusform elements and can be found at fault.
        const bool numerus = f[1].contains(QLatin1String("%n"));
        // Each message gets a context element of its own. Two messages of frmOptions give two
        // elements of that name, and the check must join them to see an access key used twice.
        ts += "<context><name>" + xmlEscaped(f[0]) + "</name><message" + (numerus ? " numerus=\"yes\"" : "") +
              "><source>" + xmlEscaped(f[1]) + "</source>";
        if (f.size() > 4)
            ts += "<comment>" + xmlEscaped(f[4]) + "</comment>";
        if (f.size() > 3)
            ts += "<extracomment>" + xmlEscaped(f[3]) + "</extracomment>";
        ts += QByteArray("<translation") + (unfinished ? " type=\"unfinished\"" : "") + ">";
        // split keeps empty parts: "%n^%n^^%n^%n^%n" becomes six numerusform elements with the
        // third one empty.
        if (numerus)
            for (const QString &form : translation.split(u'^'))
                ts += "<numerusform>" + xmlEscaped(form) + "</numerusform>";
        else
            ts += xmlEscaped(translation);
        ts += "</translation></message></context>\n";
    }
    return ts + "</TS>\n";
}
} // namespace

class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void findsFaults_data();
    void findsFaults();
    void exerciseStrings();
};

void TestCheck::findsFaults_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("summary"); // the report's first line after the file name
    QTest::addColumn<QString>("fault");   // a fault line it must hold, or empty for none
    // The seconds in this text set the limit of the length rows: 6 s allow 20 words, or 50
    // characters in Japanese and Chinese.
    const QString reading = QStringLiteral("Exercise 02's instructions. Reading time: 6 s: ...");

    QTest::newRow("complete and sound")
        << "de"
        << QStringList{"frmOptions|&Save|&Speichern", "frmOptions|&Cancel|&Abbrechen",
                       "BreakCycle|in %n minute(s)|in %n Minute^in %n Minuten"}
        << "3 of 3 finished (100 %), 0 faults"
        << "";
    // An empty translation counts as not finished just as a marked one does: Cancel has the
    // leading "?", Help has nothing, which leaves 1 of 3. Neither is a fault.
    QTest::newRow("unfinished counts against the share")
        << "de"
        << QStringList{"frmOptions|&Save|&Speichern", "frmOptions|Cancel|?Abbrechen", "frmOptions|Help|"}
        << "1 of 3 finished (33.3 %), 0 faults"
        << "";
    // Arabic has six plural forms. One empty form is a fault and also keeps the message from
    // counting as finished, though it is not marked unfinished.
    QTest::newRow("a plural form left empty")
        << "ar" << QStringList{"BreakCycle|in %n minute(s)|%n^%n^^%n^%n^%n"}
        << "0 of 1 finished (0 %), 1 fault"
        << "plural forms missing (1 of 6 empty)";
    QTest::newRow("a placeholder lost")
        << "fr" << QStringList{"Tray|Next break at %1 (%2)|Prochaine pause (%2)"}
        << "1 of 1 finished (100 %), 1 fault"
        << "placeholders %2 for the English %1 %2";
    // The forms are checked one by one: the second has %n, the first does not. Two blanks follow
    // "placeholders" because the list of those found is empty.
    QTest::newRow("%n lost in a plural form")
        << "de" << QStringList{"BreakCycle|in %n minute(s)|in einer Minute^in %n Minuten"}
        << "1 of 1 finished (100 %), 1 fault"
        << "placeholders  for the English %n";
    QTest::newRow("placeholders in another order are fine")
        << "ja" << QStringList{"Tray|%1 of %2|%2 の %1"} << "1 of 1 finished (100 %), 0 faults"
        << "";
    QTest::newRow("access keys collide in a form")
        << "de" << QStringList{"frmOptions|&Save|&Speichern", "frmOptions|S&ound|&Signalton"}
        << "2 of 2 finished (100 %), 1 fault"
        << "access key &s used twice in frmOptions";
    QTest::newRow("the same key in two forms is fine")
        << "de" << QStringList{"frmOptions|&Save|&Speichern", "frmDone|S&ound|&Signalton"}
        << "2 of 2 finished (100 %), 0 faults"
        << "";
    // P is the key of all three English texts, so the two German texts that share it add no new
    // collision.
    QTest::newRow("a collision the English has is not the translation's")
        << "de" << QStringList{"Tray|&Pause|&Pause", "Tray|&Preferences|&Einstellungen", "Tray|&Play|&Play"}
        << "3 of 3 finished (100 %), 0 faults"
        << "";
    QTest::newRow("&& is no access key")
        << "fr" << QStringList{"frmOptions|&Save|&Enregistrer", "frmOptions|&Sound|Son && &bruit"}
        << "2 of 2 finished (100 %), 0 faults"
        << "";
    QTest::newRow("an access key dropped")
        << "es" << QStringList{"frmOptions|&Save|Guardar"} << "1 of 1 finished (100 %), 1 fault"
        << "no access key (&) where the English has one";
    // Two words and eighteen numerals make 20 words, exactly the limit for 6 s. The next row adds
    // two and is over it.
    QTest::newRow("instructions within their reading time")
        << "de"
        << QStringList{"Exercise|Sit tall and tilt|Sitz aufrecht eins zwei drei vier fünf sechs sieben acht "
                       "neun zehn "
                       "elf zwölf dreizehn vierzehn fünfzehn sechzehn siebzehn achtzehn|" +
                       reading + "|KINTRA02 instructions"}
        << "1 of 1 finished (100 %), 0 faults"
        << "";
    QTest::newRow("instructions too long to read")
        << "de"
        << QStringList{"Exercise|Sit tall and tilt|Sitz aufrecht eins zwei drei vier fünf sechs sieben acht "
                       "neun zehn "
                       "elf zwölf dreizehn vierzehn fünfzehn sechzehn siebzehn achtzehn neunzehn zwanzig|" +
                       reading + "|KINTRA02 instructions"}
        << "1 of 1 finished (100 %), 1 fault"
        << "too long to read in 6 s: 22 words, at most 20";
    // The text is 51 kana and a full stop, yet 51 are reported: the full stop is left out of the
    // count. The next row has 50 characters, exactly the limit.
    QTest::newRow("Japanese counts characters")
        << "ja"
        << QStringList{"Exercise|Sit tall|" + QString(51, QChar(0x3042)) + QStringLiteral("。") + "|" +
                       reading + "|KINTRA02 instructions"}
        << "1 of 1 finished (100 %), 1 fault"
        << "too long to read in 6 s: 51 characters, at most 50";
    QTest::newRow("Chinese within its characters")
        << "zh_CN"
        << QStringList{"Exercise|Sit tall|" + QString(50, QChar(0x4e00)) + "|" + reading +
                       "|KINTRA02 instructions"}
        << "1 of 1 finished (100 %), 0 faults"
        << "";
}

void TestCheck::findsFaults()
{
    QFETCH(QString, language);
    QFETCH(QStringList, messages);
    QFETCH(QString, summary);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kinetra_%1.ts").arg(language));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tsFile(language, messages));
    f.close();
    const Run r = run(QStringLiteral(KINETRA_CHECK_TRANSLATIONS), {path});
    const QString firstLine = r.out.section(u'\n', 0, 0);
    QCOMPARE(firstLine, QStringLiteral("kinetra_%1.ts (%1): %2").arg(language, summary));
    if (!fault.isEmpty())
        QVERIFY2(r.out.contains(QStringLiteral("\n  ") + fault), qPrintable(r.out));
    // 0 needs both a full share and no faults: "(33.3 %), 0 faults" must end with 1, as must "(100
    // %), 1 fault".
    QCOMPARE(r.exitCode, summary.contains(QLatin1String("(100 %), 0 faults")) ? 0 : 1);
}

// For every bundled exercise file: its title and instructions, exactly as it stores them
// (blanks at the end removed), as a string literal lupdate reads, with the slot's
// disambiguation; the escapes of the literal undone give the text back.
void TestCheck::exerciseStrings()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("exercises.cpp"));
    const Run r = run(QStringLiteral(KINETRA_PACK),
                      {QStringLiteral("strings"), QStringLiteral(KINETRA_SOURCE_DIR "/data/exercises"), out});
    QCOMPARE(r.exitCode, 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The literal may hold escaped quotes, so a backslash takes the character after it along and
    // the match ends at the first bare quote. The captures are literal, exercise number and slot.
    static const QRegularExpression entry(
        QStringLiteral("QT_TRANSLATE_NOOP3\\(\"Exercise\", \"((?:[^\"\\\\]|\\\\.)*)\", \"KINTRA(\\d\\d) "
                       "(title|instructions)\"\\)"));
    QMap<QString, QString> found;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString literal = m.captured(1);
        // Just the quote and the backslash are undone. An escape of another kind would stay in the
        // text and fail the comparison with the stored one.
        literal.replace(QLatin1String("\\\""), QLatin1String("\""))
            .replace(QLatin1String("\\\\"), QLatin1String("\\"));
        // The key is number and slot, such as "02 title". A repeated entry overwrites the earlier
        // one, so the count below is of distinct entries.
        found.insert(m.captured(2) + u' ' + m.captured(3), literal);
    }
    const QDir program(QStringLiteral(KINETRA_PROGRAM_DIR));
    const QStringList files = program.entryList({QStringLiteral("KINTRA??.DAT")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    QCOMPARE(found.size(), files.size() * 2);
    for (const QString &file : files) {
        QFile dat(program.filePath(file));
        QVERIFY(dat.open(QIODevice::ReadOnly));
        const StretchRecord stored = DecodeStretchHead(dat.read(HeadLength));
        // Six letters come before the number: "KINTRA02.DAT" gives "02".
        const QString number = file.mid(6, 2);
        QCOMPARE(found.value(number + QStringLiteral(" title")), Stripped(stored.Title));
        QCOMPARE(found.value(number + QStringLiteral(" instructions")), Stripped(stored.Instructions));
        QVERIFY(!Stripped(stored.Title).endsWith(u' '));
    }
    // Every instructions entry tells the translator its reading time.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("Reading time: [0-9.]+ s"))), files.size());
}

QTEST_GUILESS_MAIN(TestCheck)
#include "test_check.moc"
