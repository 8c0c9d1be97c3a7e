// kinetra-check-translations TS...: how far each translation is and what in it is wrong:
// the finished share, plural forms left empty, placeholders (%1, %n) that differ from
// the English, access keys (&) that collide within a context (one form, menu or window)
// where the English keys do not, and exercise instructions too long for their reading
// time. Exits with 1 when any file is unfinished or has a fault (scripts/check-translations.sh).
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>

namespace {

// One message as read from the file. readTs fills a single instance piece by piece and copies it
// into the list when the message element closes.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString extraComment;
    QString type; // "", "unfinished", "vanished", "obsolete"
    // Taken from the message element before its children are read, because it decides where the
    // text is: in the translation element itself or in its numerusform children.
    bool numerus = false;
    QStringList translations; // one, or the plural forms
};

// Vanished and obsolete messages are left out of the list, so the share and the checks cover just
// the messages still in use.
struct TsFile
{
    QString language;
    QList<Message> messages;
};

// Walks the XML token by token. The error is left untouched on success, so the caller passes an
// empty string and tests it afterwards. A malformed file gives an error with the line it stopped
// at.
TsFile readTs(const QString &path, QString &error)
{
    TsFile ts;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return ts;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS")
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            else if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message") {
                // A fresh message keeps an absent comment or translation from inheriting the
                // previous message's. The context name stands once, ahead of its messages, and is
                // copied into each.
                m = Message{};
                m.context = context;
                m.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source")
                m.source = xml.readElementText();
            else if (name == u"comment")
                m.comment = xml.readElementText();
            else if (name == u"extracomment")
                m.extraComment = xml.readElementText();
            else if (name == u"translation") {
                // The attribute has to be taken first, since readElementText moves the reader on
                // to the closing tag. On a plural message readElementText would raise an error at
                // the numerusform children, so those are left to the branch below.
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!m.numerus)
                    m.translations << xml.readElementText();
            } else if (name == u"numerusform")
                m.translations << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (m.type != u"vanished" && m.type != u"obsolete")
                ts.messages << m;
        }
    }
    if (xml.hasError())
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

// The placeholders of a text, each once: %1 ... %99, %L1, %n, %Ln.
QStringList placeholders(const QString &text)
{
    // Dropping the L makes %L1 and %1 the same placeholder, so a translation may differ in
    // localized number formatting. The list is sorted because a translation may reorder its
    // placeholders: "%2 of %1" and "%1 of %2" both give %1 %2.
    static const QRegularExpression re(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0).remove(u'L'));
    QStringList list(found.cbegin(), found.cend());
    list.sort();
    return list;
}

// The access key of a text, lower case, or a null character.
QChar accessKey(const QString &text)
{
    // The bound leaves out a lone & at the very end, which has no letter to mark. A doubled && is
    // a literal ampersand and is stepped over whole: "Cut && &Paste" gives p, "R&&D" gives none.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Matches by prefix, so regional codes such as zh_TW count too. These languages put no spaces
// between words, which makes a word count meaningless.
bool readsByCharacters(const QString &language)
{
    return language.startsWith(u"ja") || language.startsWith(u"zh");
}

// The reading time an exercise's instructions give ("Reading time: 10.5 s"), or 0.
double readingSeconds(const Message &m)
{
    // The time is looked for in the translator's extra comment, not in the source text. Most
    // messages have none, and the 0 then switches the length check off.
    static const QRegularExpression re(QStringLiteral("Reading time: ([0-9.]+) s"));
    const QRegularExpressionMatch match = re.match(m.extraComment);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

QString quoted(const QString &text)
{
    QString t = text;
    t.replace(u'\n', QStringLiteral("\\n"));
    // 57 characters and three dots keep a shortened text at 60. Line breaks are escaped first so
    // that a fault stays on one line.
    if (t.size() > 60)
        t = t.left(57) + QStringLiteral("...");
    return u'"' + t + u'"';
}

int check(const QString &path)
{
    QString error;
    const TsFile ts = readTs(path, error);
    const QString name = QFileInfo(path).fileName();
    if (!error.isEmpty()) {
        std::printf("%s: cannot be read: %s\n", qPrintable(name), qPrintable(error));
        return 1;
    }
    qsizetype finished = 0;
    QStringList faults;
    // context -> key -> the English sources whose translations use it
    QMap<QString, QMap<QChar, QStringList>> keys;
    QMap<QString, QMap<QChar, QSet<QChar>>> englishKeys;
    for (const Message &m : ts.messages) {
        // Finished means no type mark and no empty text, plural forms included. A message without
        // any translation is not finished either.
        const bool done = m.type.isEmpty() && !m.translations.isEmpty() &&
                          std::none_of(m.translations.cbegin(), m.translations.cend(),
                                       [](const QString &t) { return t.isEmpty(); });
        if (done)
            ++finished;
        const QString where = m.context + u' ' + quoted(m.source);
        // Messages marked unfinished are skipped here: they already lower the finished share, and
        // empty forms are to be expected in them.
        if (m.numerus && m.type.isEmpty()) {
            const auto empty = std::count_if(m.translations.cbegin(), m.translations.cend(),
                                             [](const QString &t) { return t.isEmpty(); });
            if (empty > 0)
                faults << QStringLiteral("plural forms missing (%1 of %2 empty): %3")
                              .arg(empty)
                              .arg(m.translations.size())
                              .arg(where);
        }
        const QStringList english = placeholders(m.source);
        for (const QString &t : m.translations) {
            // Empty texts are reported through the share or the plural check. QT_LAYOUT_DIRECTION
            // is translated as LTR or RTL, a setting and not a text.
            if (t.isEmpty() || m.source == u"QT_LAYOUT_DIRECTION")
                continue;
            if (placeholders(t) != english)
                faults << QStringLiteral("placeholders %1 for the English %2: %3 -> %4")
                              .arg(placeholders(t).join(u' '), english.join(u' '), where, quoted(t));
            const QChar key = accessKey(t);
            const QChar englishKey = accessKey(m.source);
            if (!englishKey.isNull() && key.isNull())
                faults << QStringLiteral("no access key (&) where the English has one: %1 -> %2")
                              .arg(where, quoted(t));
            if (!key.isNull()) {
                // A source is listed once per key, so plural forms of one message sharing a key do
                // not collide with each other.
                QStringList &users = keys[m.context][key];
                if (!users.contains(m.source))
                    users << m.source;
                // A null English key goes into the set as well. It counts as a key of its own, so
                // a source without a key beside one with &S makes two.
                englishKeys[m.context][key].insert(englishKey);
            }
        }
        const double seconds = readingSeconds(m);
        if (done && seconds > 0) {
            const QString &t = m.translations.first();
            const bool characters = readsByCharacters(ts.language);
            const qsizetype length =
                characters ? std::count_if(t.cbegin(), t.cend(),
                                           [](QChar c) { return !c.isSpace() && !c.isPunct(); })
                           : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
            // The pace is 500 characters or 200 words a minute, rounded down: 10 s allow 83
            // characters or 33 words. Spaces and punctuation are not counted as characters.
            const qsizetype allowed = qsizetype(std::floor(seconds / 60 * (characters ? 500 : 200)));
            if (length > allowed)
                faults << QStringLiteral("too long to read in %1 s: %2 %3, at most %4: %5 %6")
                              .arg(seconds)
                              .arg(length)
                              .arg(characters ? QStringLiteral("characters") : QStringLiteral("words"))
                              .arg(allowed)
                              .arg(m.context, m.comment);
        }
    }
    for (auto c = keys.cbegin(); c != keys.cend(); ++c)
        for (auto k = c.value().cbegin(); k != c.value().cend(); ++k)
            // A collision the English already has is the form's, not the translation's.
            if (k.value().size() > 1 && englishKeys[c.key()][k.key()].size() > 1) {
                QStringList sources;
                for (const QString &s : k.value())
                    sources << quoted(s);
                faults << QStringLiteral("access key &%1 used twice in %2: %3")
                              .arg(k.key(), c.key(), sources.join(QStringLiteral(", ")));
            }
    const qsizetype total = ts.messages.size();
    // A file without messages counts as complete. The share is cut to a tenth below, not rounded:
    // 1999 of 2000 is 99.95 and prints as 99.9, so 100 is never shown for an unfinished file.
    const double share = total == 0 ? 100 : 100.0 * double(finished) / double(total);
    std::printf("%s (%s): %lld of %lld finished (%s %%), %lld fault%s\n", qPrintable(name),
                qPrintable(ts.language), static_cast<long long>(finished), static_cast<long long>(total),
                qPrintable(QString::number(std::floor(share * 10) / 10)),
                static_cast<long long>(faults.size()), faults.size() == 1 ? "" : "s");
    for (const QString &f : std::as_const(faults))
        std::printf("  %s\n", qPrintable(f));
    return finished == total && faults.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fputs("usage: kinetra-check-translations FILE.ts...\n", stderr);
        return 2;
    }
    // Results are combined instead of stopping at the first bad file, so one run reports on every
    // file named.
    int status = 0;
    for (const QString &file : files)
        status |= check(file);
    return status;
}
