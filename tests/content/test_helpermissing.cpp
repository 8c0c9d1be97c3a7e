// Built where no libkinetra.so is beside it and run with an empty library search
// path: the binding must fail with a message, not crash.
#include "content/convertdat.h"
#include "shell/error.h"

#include <QTest>

class TestHelperMissing : public QObject
{
    Q_OBJECT

private slots:
    void aMissingLibraryIsAClearError_data()
    {
        QTest::addColumn<bool>("throughExtract");
        QTest::newRow("the first call") << false;
        QTest::newRow("a later call tries again") << false;
        QTest::newRow("extracting an animation") << true;
    }

    void aMissingLibraryIsAClearError()
    {
        QFETCH(bool, throughExtract);
        try {
            if (throughExtract) {
                ExtractAnimation(QStringLiteral("KINTRA01.DAT"));
            } else {
                QByteArray buffer(255, ' ');
                ConvertDAT(QStringLiteral("KINTRA01.DAT"), buffer, 1095);
            }
            QFAIL("no error");
        } catch (const KinetraError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("libkinetra.so")), qPrintable(e.text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestHelperMissing)
#include "test_helpermissing.moc"
