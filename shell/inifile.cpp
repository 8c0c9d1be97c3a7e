/*
 * Holds an INI document as its raw lines and searches them anew on each call, so there is no
 * parsed copy to keep in step. A lookup finds the section's header, then the key among the lines
 * up to the next header; setValue takes the same path to choose between replacing, inserting and
 * appending. Changes stay in memory until save.
 */
#include "shell/inifile.h"

#include "shell/atomicfile.h"
#include "shell/numbers.h"

#include <QCoreApplication>
#include <QFile>

namespace {
constexpr QByteArrayView ByteOrderMark("\xef\xbb\xbf");

// The file is kept byte for byte: one character per byte.
QString header(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0)
            return t.mid(1, close - 1).trimmed();
    }
    return QString();
}
// Needed beside header(), which gives empty text both for "[]" and for a line that is no header.
bool isHeader(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(u'[') && t.indexOf(u']') > 0;
}
// The key of a "key=value" line, or empty for any other line.
QString keyOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u';'))
        return QString();
    const qsizetype eq = t.indexOf(u'=');
    return eq > 0 ? t.left(eq).trimmed() : QString();
}
} // namespace

IniFile::IniFile(const QByteArray &contents)
{
    if (contents.isEmpty())
        return;
    // An editor's UTF-8 byte order mark would make the first line no header; it is
    // read as nothing and written back as it was. Alone it stays the file's one line.
    QByteArrayView body(contents);
    if (contents.size() > ByteOrderMark.size() && contents.startsWith(ByteOrderMark)) {
        m_byteOrderMark = true;
        body = body.sliced(ByteOrderMark.size());
    }
    // Latin-1 maps each byte to one character and back. Splitting "a\nb\n" gives "a", "b" and an
    // empty piece, which is removed below and remembered as m_finalNewline. With CRLF files the
    // '\r' stays at the end of each line.
    m_lines = QString::fromLatin1(body).split(u'\n');
    m_finalNewline = contents.endsWith('\n');
    if (m_finalNewline)
        m_lines.removeLast();
}

IniFile IniFile::load(const QString &path, bool *readable)
{
    QFile f(path);
    // Opening also fails for a missing file; the second test keeps that ordinary case apart from a
    // file that is there but cannot be read.
    const bool ok = f.open(QIODevice::ReadOnly) || !f.exists();
    if (readable)
        *readable = ok;
    return f.isOpen() ? IniFile(f.readAll()) : IniFile();
}

int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (isHeader(m_lines[i]) && header(m_lines[i]).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The index just past the section's last line: the next header, or the number of lines for the
// last section.
int IniFile::sectionEnd(int headerLine) const
{
    int i = headerLine + 1;
    while (i < m_lines.size() && !isHeader(m_lines[i]))
        ++i;
    return i;
}

int IniFile::findKey(int headerLine, const QString &key) const
{
    const int end = sectionEnd(headerLine);
    for (int i = headerLine + 1; i < end; ++i)
        if (keyOf(m_lines[i]).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const int h = findSection(section);
    if (h < 0)
        return std::nullopt;
    const int k = findKey(h, key);
    if (k < 0)
        return std::nullopt;
    const QString &line = m_lines[k];
    // Cut at the first '=' only, so "a=b=c" gives "b=c". Trimming also takes off the '\r' of a
    // CRLF line.
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

int32_t IniFile::integer(const QString &section, const QString &key, int32_t defaultValue) const
{
    const auto v = value(section, key);
    return v ? IniInteger(*v) : defaultValue;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // The first line decides the line ending for everything added here; an empty document gets
    // plain '\n'.
    const bool crlf = !m_lines.isEmpty() && m_lines.first().endsWith(u'\r');
    const QString eol = crlf ? QStringLiteral("\r") : QString();
    const QString line = key + u'=' + value + eol;
    int h = findSection(section);
    if (h < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(eol);
        m_lines.append(u'[' + section + u']' + eol);
        m_lines.append(line);
        return;
    }
    const int k = findKey(h, key);
    if (k >= 0) {
        m_lines[k] = line;
        return;
    }
    // Steps back over blank lines so that the new key joins the others. With the header at 0, a
    // key at 1, a blank at 2 and the next header at 3, it goes in at 2 and the blank still parts
    // the sections. The header itself is never passed.
    int insertAt = sectionEnd(h);
    while (insertAt - 1 > h && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, line);
}

QByteArray IniFile::contents() const
{
    QByteArray out = m_byteOrderMark ? ByteOrderMark.toByteArray() : QByteArray();
    out += m_lines.join(u'\n').toLatin1();
    if (!m_lines.isEmpty() && m_finalNewline)
        out += '\n';
    return out;
}

void IniFile::save(const QString &path) const
{
    WriteFileAtomically(path, contents(),
                        QCoreApplication::translate("Settings", "settings file",
                                                    "named in \"Could not write the settings file <path>\""));
}
