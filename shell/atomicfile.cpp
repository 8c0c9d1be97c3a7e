#include "shell/atomicfile.h"

#include "shell/error.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cerrno>

namespace {
KinetraError writeError(const QString &what, const QString &path, const QString &reason)
{
    return KinetraError(
        QCoreApplication::translate("AtomicFile", "Could not write the %1 %2: %3").arg(what, path, reason));
}
} // namespace

AtomicFile::AtomicFile(const QString &path, const QString &what)
    : m_file(std::make_unique<QSaveFile>(path)), m_what(what)
{
}

AtomicFile::~AtomicFile() = default;

void AtomicFile::write(const QByteArray &bytes)
{
    if (!m_file->open(QIODevice::WriteOnly))
        throw writeError(m_what, m_file->fileName(), m_file->errorString());
    const qint64 written = m_file->write(bytes);
    if (written < 0)
        throw writeError(m_what, m_file->fileName(), m_file->errorString());
    // Qt's commit() reports success after a write the disk cut short and puts the cut
    // file in place, so the flush is checked here. A cut-short write leaves no error
    // text on the file, only in errno.
    if (written != bytes.size() || !m_file->flush())
        throw writeError(m_what, m_file->fileName(), qt_error_string(errno));
}

void AtomicFile::commit()
{
    if (!m_file->commit())
        throw writeError(m_what, m_file->fileName(), m_file->errorString());
}

void WriteFileAtomically(const QString &path, const QByteArray &bytes, const QString &what)
{
    AtomicFile file(path, what);
    file.write(bytes);
    file.commit();
}
