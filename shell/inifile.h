// A plain INI file read and written the way the Windows profile functions do it:
// section and key names match without regard to case, the first of duplicate
// keys wins, and writing a key leaves every other line of the file as it was.
// A leading UTF-8 byte order mark is read as nothing and kept.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QByteArray &contents);

    // A missing file is an empty document; so is an unreadable one, with *readable false.
    static IniFile load(const QString &path, bool *readable = nullptr);

    std::optional<QString> value(const QString &section, const QString &key) const;
    int32_t integer(const QString &section, const QString &key, int32_t defaultValue) const;
    // Replaces the key's value in place, or adds the key at the end of its section,
    // adding the section at the end of the file when it is missing.
    void setValue(const QString &section, const QString &key, const QString &value);

    QByteArray contents() const;
    // Written to a new file renamed over the old one; throws KinetraError on failure.
    void save(const QString &path) const;

private:
    int findSection(const QString &section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString &key) const;

    QStringList m_lines;
    bool m_finalNewline = true;
    bool m_byteOrderMark = false;
};
