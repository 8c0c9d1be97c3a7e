// Built beside a libkinetra.so that lacks CONVERTDAT.
#include "content/convertdat.h"
#include "shell/error.h"

#include <QTest>

class TestHelperNoSymbol : public QObject
{
    Q_OBJECT

private slots:
    void aMissingRoutineIsAClearError_data()
    {
        QTest::addColumn<int>("call");
        QTest::newRow("the first call") << 1;
        // Both rows run in one process, so this one shows that the error comes again after a first
        // attempt has failed.
        QTest::newRow("a later call") << 2;
    }

    void aMissingRoutineIsAClearError()
    {
        try {
            QByteArray buffer(255, ' ');
            ConvertDAT(QStringLiteral("KINTRA01.DAT"), buffer, 1095);
            QFAIL("no error");
        } catch (const KinetraError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("libkinetra.so")), qPrintable(e.text()));
            // The routine's name tells this failure from that of a library not found, whose
            // message names the library as well.
            QVERIFY2(e.text().contains(QStringLiteral("CONVERTDAT")), qPrintable(e.text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestHelperNoSymbol)
#include "test_helpernosymbol.moc"
