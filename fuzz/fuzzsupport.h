// Shared by the fuzz targets: a scratch directory of their own for the files
// they write, and a check that aborts with a message libFuzzer reports.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// A directory that lives as long as the fuzzer: $TMPDIR/kinetra-fuzz-<pid>.
inline QString FuzzScratchDir()
{
    // Never destroyed: the exit handler that removes it runs after the destructors of
    // statics made before it was registered, this one among them.
    static const QString *const dir = [] {
        auto *d = new QString(
            QDir::temp().filePath(QStringLiteral("kinetra-fuzz-%1").arg(QCoreApplication::applicationPid())));
        QDir().mkpath(*d);
        std::atexit([] { QDir(FuzzScratchDir()).removeRecursively(); });
        return d;
    }();
    return *dir;
}

inline void WriteWholeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(f.write(data) == data.size());
}
