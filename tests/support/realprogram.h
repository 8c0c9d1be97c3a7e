// The real program for the tests that run it: a copy of the built program directory
// of the test's own (the program writes its record file beside itself), and an X
// display of the test's own to run it on.
#pragma once

#include "privatebus.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// Copies the program, the helper library and the bundled content into dir; program
// is the copied program's path. Fails the running test when a file cannot be copied.
inline void CopyProgram(const QString &dir, QString *program)
{
    const QDir build(QStringLiteral(KINETRA_PROGRAM_DIR));
    const QDir to(dir);
    QVERIFY(QDir().mkpath(to.path()));
    QStringList files{QStringLiteral("kinetra"), QStringLiteral("libkinetra.so"),
                      QStringLiteral("KINETRA.DAT"), QStringLiteral("KINETRA.HLP")};
    files += build.entryList({QStringLiteral("KINTRA??.DAT"), QStringLiteral("SPLASH?.DAT")}, QDir::Files);
    for (const QString &f : files)
        QVERIFY2(QFile::copy(build.filePath(f), to.filePath(f)), qPrintable(f));
    *program = to.filePath(QStringLiteral("kinetra"));
}

// Xvfb (24-bit) on a display number it picks itself, ended with the test.
class PrivateDisplay
{
public:
    // Fails the running test when Xvfb cannot be started.
    void start()
    {
        EndWithTheTest(m_xvfb);
        // Xvfb writes the number of the display it took to the descriptor named.
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QVERIFY2(m_xvfb.waitForStarted(10000), "Xvfb is not installed (scripts/install-deps.sh)");
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 20000);
        m_name = u':' + QString::fromLatin1(m_xvfb.readLine().trimmed());
    }
    ~PrivateDisplay()
    {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            if (!m_xvfb.waitForFinished(5000)) {
                m_xvfb.kill();
                m_xvfb.waitForFinished(5000);
            }
        }
    }

    // As DISPLAY names it: ":99".
    QString name() const { return m_name; }

private:
    QProcess m_xvfb;
    QString m_name;
};
