// The INI reader on arbitrary bytes: lookups, and a write of one key that must
// leave every other line of the file byte for byte as it was.
#include "fuzzsupport.h"

#include "shell/inifile.h"

#include <QStringList>

namespace {
// Names the document itself uses, so that replacing as well as adding is reached.
void namesIn(const QByteArray &bytes, QStringList &sections, QStringList &keys)
{
    for (const QByteArray &raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            if (close > 1)
                sections << QString::fromLatin1(line.mid(1, close - 1).trimmed());
        } else if (const qsizetype eq = line.indexOf('='); eq > 0 && !line.startsWith(';')) {
            keys << QString::fromLatin1(line.left(eq).trimmed());
        }
    }
}

// Names a key can be written under and read back: no line breaks, brackets, '=' or
// surrounding blanks, not a comment.
bool writable(const QString &name)
{
    if (name.isEmpty() || name != name.trimmed() || name.startsWith(u';') || name.startsWith(u'['))
        return false;
    for (const QChar c : name)
        if (c == u'\n' || c == u'\r' || c == u'=' || c == u']' || c == u'[')
            return false;
    return true;
}

QList<QByteArray> linesOf(const QByteArray &contents)
{
    QList<QByteArray> lines = contents.split('\n');
    if (contents.endsWith('\n'))
        lines.removeLast();
    return lines;
}

// The new document is the old one with one line replaced, or with the key line (and
// perhaps a blank line and a section header before it) inserted.
void checkOnlyTheKeyChanged(const QByteArray &before, const QByteArray &after, const QByteArray &keyLine)
{
    const QList<QByteArray> a = linesOf(before);
    const QList<QByteArray> b = linesOf(after);
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    const qsizetype removed = a.size() - prefix - suffix;
    const qsizetype added = b.size() - prefix - suffix;
    FUZZ_CHECK(removed <= 1);
    FUZZ_CHECK(added <= 3);
    bool keySeen = false;
    for (qsizetype i = prefix; i < prefix + added; ++i) {
        QByteArray line = b[i];
        if (line.endsWith('\r'))
            line.chop(1);
        keySeen = keySeen || line == keyLine;
        FUZZ_CHECK(line == keyLine || line.isEmpty() || (line.startsWith('[') && line.endsWith(']')));
    }
    FUZZ_CHECK(keySeen || (added == 0 && removed == 0));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const IniFile ini(bytes);
    FUZZ_CHECK(ini.contents() == bytes);

    QStringList sections{QStringLiteral("Setup")};
    QStringList keys{QStringLiteral("Interval"), QStringLiteral("Sound")};
    namesIn(bytes, sections, keys);
    sections.removeDuplicates();
    keys.removeDuplicates();
    // A few names and writes, so that one input with thousands of keys stays quick.
    sections = sections.mid(0, 6);
    keys = keys.mid(0, 8);
    int writes = 0;
    for (const QString &section : std::as_const(sections)) {
        for (const QString &key : std::as_const(keys)) {
            const std::optional<QString> v = ini.value(section, key);
            const int32_t n = ini.integer(section, key, -7);
            FUZZ_CHECK(v.has_value() || n == -7);
            if (!writable(section) || !writable(key) || ++writes > 16)
                continue;
            IniFile edited = ini;
            edited.setValue(section, key, QStringLiteral("42"));
            FUZZ_CHECK(edited.value(section, key) == QStringLiteral("42"));
            FUZZ_CHECK(edited.integer(section, key, 0) == 42);
            checkOnlyTheKeyChanged(bytes, edited.contents(), (key + QStringLiteral("=42")).toLatin1());
        }
    }
    return 0;
}
