// A form built in its English sizes, fitted to another language: a caption too long for
// its control widens the control, moves what stands to its right and grows the form by as
// much; a wrapped text grows downwards; a right-to-left language mirrors the places. In
// English nothing moves, whatever the captions.
#include "formlayout.h"
#include "forms/formparts.h"
#include "shell/translation.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A fixed-size form: a button with room for "OK", another to its right, a label below
// both and a frame holding a button; every control 10 px from the form's edges.
struct SmallForm
{
    QDialog form;
    QPushButton *first = new QPushButton(QStringLiteral("&OK"), &form);
    QPushButton *beside = new QPushButton(QStringLiteral("&No"), &form);
    QLabel *below = new QLabel(QStringLiteral("Below"), &form);
    QWidget *frame = new QWidget(&form);
    QPushButton *inFrame = new QPushButton(QStringLiteral("&In"), frame);

    SmallForm()
    {
        form.setFixedSize(200, 150);
        first->setGeometry(10, 10, 80, 30);
        beside->setGeometry(110, 10, 80, 30);
        below->setGeometry(10, 50, 180, 20);
        frame->setGeometry(10, 80, 180, 60);
        inFrame->setGeometry(10, 10, 60, 30);
    }
};

QString tooLong()
{
    return QStringLiteral("A &caption far longer than its button was drawn for");
}

} // namespace

class TestFormLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetTranslated(false);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void englishKeepsEveryPlace()
    {
        SmallForm f;
        f.first->setText(tooLong());
        ArrangeForLanguage(&f.form);
        QCOMPARE(f.first->geometry(), QRect(10, 10, 80, 30));
        QCOMPARE(f.beside->geometry(), QRect(110, 10, 80, 30));
        QCOMPARE(f.form.size(), QSize(200, 150));
    }

    void aLongCaptionWidensItsControlAndTheForm()
    {
        SetTranslated(true);
        SmallForm f;
        f.first->setText(tooLong());
        ArrangeForLanguage(&f.form);
        QVERIFY(f.first->width() > 80);
        const int dx = f.first->width() - 80;
        QCOMPARE(f.first->pos(), QPoint(10, 10));
        // The caption fits now (the layout check finds nothing of the button's); the one
        // beside keeps its gap, the form its margin.
        QStringList faults;
        layoutdetail::checkButton(f.first, QStringLiteral("first"), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(f.beside->geometry(), QRect(110 + dx, 10, 80, 30));
        QCOMPARE(f.form.width(), 200 + dx);
        QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
        // What stands below, not beside, stays.
        QCOMPARE(f.below->geometry(), QRect(10, 50, 180, 20));
        QCOMPARE(f.frame->geometry(), QRect(10, 80, 180, 60));
    }

    void aLongCaptionInAFrameGrowsTheFrameAndTheForm()
    {
        SetTranslated(true);
        SmallForm f;
        f.inFrame->setText(tooLong());
        ArrangeForLanguage(&f.form);
        const int dx = f.inFrame->width() - 60;
        QVERIFY(dx > 0);
        // The frame keeps its right margin, the form its own.
        QCOMPARE(f.frame->width(), 180 + dx);
        QCOMPARE(f.form.width(), f.frame->x() + f.frame->width() + 10);
    }

    void aWrappedTextGrowsDownwards()
    {
        SetTranslated(true);
        SmallForm f;
        f.below->setWordWrap(true);
        f.below->setText(QStringLiteral("A sentence that a translation made long enough to take "
                                        "three or four lines of this narrow label"));
        ArrangeForLanguage(&f.form);
        QVERIFY(f.below->height() > 20);
        QCOMPARE(f.below->height(), f.below->heightForWidth(f.below->width()));
        const int dy = f.below->height() - 20;
        QCOMPARE(f.frame->pos(), QPoint(10, 80 + dy));
        QCOMPARE(f.form.height(), 150 + dy);
        QCOMPARE(f.first->geometry(), QRect(10, 10, 80, 30));
    }

    // Right to left: each control at its mirrored place in its parent, a frame's controls
    // within the frame; what a layout places is left to the layout.
    void rightToLeftMirrorsThePlaces()
    {
        SetTranslated(true);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        SmallForm f;
        auto *laidOut = new QWidget(&f.form);
        laidOut->setGeometry(0, 0, 1, 1);
        laidOut->hide();
        auto *row = new QHBoxLayout(laidOut);
        auto *managed = new QPushButton(QStringLiteral("M"));
        row->addWidget(managed);
        managed->setGeometry(3, 4, 20, 10);
        ArrangeForLanguage(&f.form);
        QCOMPARE(f.first->geometry(), QRect(110, 10, 80, 30));
        QCOMPARE(f.beside->geometry(), QRect(10, 10, 80, 30));
        QCOMPARE(f.below->geometry(), QRect(10, 50, 180, 20));
        QCOMPARE(f.frame->geometry(), QRect(10, 80, 180, 60));
        QCOMPARE(f.inFrame->geometry(), QRect(110, 10, 60, 30));
        QCOMPARE(managed->geometry(), QRect(3, 4, 20, 10));
        QCOMPARE(f.form.size(), QSize(200, 150));
    }

    void rightToLeftMirrorsAfterGrowing()
    {
        SetTranslated(true);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        SmallForm f;
        f.first->setText(tooLong());
        ArrangeForLanguage(&f.form);
        const int width = f.form.width();
        QVERIFY(width > 200);
        // The grown first button stands at the right edge, the one beside it at the left.
        QCOMPARE(f.first->x() + f.first->width(), width - 10);
        QCOMPARE(f.beside->x(), 10);
    }
};

QTEST_MAIN(TestFormLanguage)
#include "test_formlanguage.moc"
