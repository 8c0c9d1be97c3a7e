// Files replaced whole: the new contents go to a temporary file beside the old
// one, which takes the old one's name only after every byte has reached it.
// A write that fails leaves the old file as it was and nothing beside it.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

// For a caller that must have several files written out before any of them
// replaces its old version. Failures throw KinetraError with the text
// "Could not write the <what> <path>: <reason>".
class AtomicFile
{
public:
    explicit AtomicFile(const QString &path, const QString &what = QStringLiteral("file"));
    // Without commit() the new file is dropped.
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // The whole new contents; the old file stays in place.
    void write(const QByteArray &bytes);
    // The new file takes the old one's place.
    void commit();

private:
    std::unique_ptr<QSaveFile> m_file;
    QString m_what;
};

// Replaces the file at path with bytes, or leaves it as it was and throws
// KinetraError: "Could not write the <what> <path>: <reason>".
void WriteFileAtomically(const QString &path, const QByteArray &bytes,
                         const QString &what = QStringLiteral("file"));
