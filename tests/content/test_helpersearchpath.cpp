// Built where no libkinetra.so is beside it, with the program directory on the
// library search path: the binding must find the library there.
#include "content/convertdat.h"

#include <QFile>
#include <QTest>

#include <dlfcn.h>

class TestHelperSearchPath : public QObject
{
    Q_OBJECT

private slots:
    void findsTheLibraryOnTheSearchPath()
    {
        const QString source = qEnvironmentVariable("KINETRA_TEST_ROOT") + QStringLiteral("/source.bin");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("xyz");
        file.close();

        QByteArray buffer(255, ' ');
        QCOMPARE(ConvertDAT(source, buffer, 2), int16_t(1));
        void *handle = dlopen(KINETRA_PROGRAM_DIR "/libkinetra.so", RTLD_NOW | RTLD_NOLOAD);
        QVERIFY(handle);
        dlclose(handle);

        QFile copy(QFile::decodeName(buffer.left(buffer.indexOf('\0'))));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("yz"));
    }
};

QTEST_GUILESS_MAIN(TestHelperSearchPath)
#include "test_helpersearchpath.moc"
