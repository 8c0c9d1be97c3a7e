// The animation player: playing and stopping, the progress through a loop, the
// speed, letting go of the file, focus.
#include "controls/animationplayer.h"
#include "gifmaker.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs AnimationPlayer against small GIFs written to a temporary directory and judges it by its
// frameChanged signals and its getters. Qt Test calls init before and cleanup after each data row,
// so m_dir is fresh each time and file names can be used again. The _data functions fill tables
// whose rows the function of the same name fetches. Timing is measured against a second player or
// a number of frames instead of the wall clock, and processHolds reads /proc, which ties the
// checks on letting go of a file to Linux.
class TestAnimationPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void framesAdvanceOnlyWhilePlaying();
    void progressWalksTheLoopInFifths();
    void progressIsFiveWhenNothingPlays_data();
    void progressIsFiveWhenNothingPlays();
    void keepsLoopingAnAnimationWithoutLoopExtension();
    void speedFollowsPlaybackParameter_data();
    void speedFollowsPlaybackParameter();
    void emptyFileNameLetsGoOfTheFile();
    void newFilePlaysAtOnceWhenPlayingIsOn();
    void focusRaisesGotFocus();
    void scalesToFitKeepingAspect();
    void drawsANearlyFittingPicturePixelForPixel_data();
    void drawsANearlyFittingPicturePixelForPixel();

private:
    QString makeGif(const QString &name, const QByteArray &bytes);
    QTemporaryDir *m_dir = nullptr;
};

void TestAnimationPlayer::init()
{
    // QTemporaryDir replaces the X's with random characters, so test runs side by side do not
    // share a directory.
    m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/player-XXXXXX"));
    QVERIFY(m_dir->isValid());
}

void TestAnimationPlayer::cleanup()
{
    // Deleting the object also removes the directory with the files in it. The players are locals
    // of the test functions, so they are gone by now.
    delete m_dir;
    m_dir = nullptr;
    // A player without a parent is a top-level widget; one that outlived its test would show up
    // here.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Returns the full path, or a null string if the write failed. It uses m_dir, so it works only
// between init and cleanup.
QString TestAnimationPlayer::makeGif(const QString &name, const QByteArray &bytes)
{
    QString path = m_dir->filePath(name);
    if (!gif::write(path, bytes))
        return QString();
    return path;
}

void TestAnimationPlayer::framesAdvanceOnlyWhilePlaying()
{
    const QString path = makeGif(QStringLiteral("a.gif"), gif::animation(6));
    AnimationPlayer player;
    player.setAnimationFile(path);
    QCOMPARE(player.frameCount(), 6);
    // Attached after the file is loaded, so only signals from here on are counted.
    QSignalSpy frames(&player, &AnimationPlayer::frameChanged);

    player.setPlaying(true);
    QVERIFY(player.playing());
    QTRY_VERIFY(frames.count() >= 8); // past the end of one loop

    player.setPlaying(false);
    QVERIFY(!player.playing());
    const int stoppedAt = player.currentFrame();
    // Emptied so that the count of 0 below covers just the time the player is stopped.
    frames.clear();
    // A second player is the clock: while it walks two loops, the stopped one stays put.
    AnimationPlayer clock;
    clock.setAnimationFile(makeGif(QStringLiteral("clock.gif"), gif::animation(6)));
    QSignalSpy ticks(&clock, &AnimationPlayer::frameChanged);
    clock.setPlaying(true);
    QTRY_VERIFY(ticks.count() >= 12);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(player.currentFrame(), stoppedAt);

    player.setPlaying(true); // resumes from where it stopped
    QVERIFY(frames.wait());
    // The first frame reported must follow the one stopped at. The modulo covers a stop on the
    // last frame: 5 gives (5 + 1) % 6 = 0.
    QCOMPARE(frames.first().first().toInt(), (stoppedAt + 1) % 6);
}

void TestAnimationPlayer::progressWalksTheLoopInFifths()
{
    AnimationPlayer player;
    player.setAnimationFile(makeGif(QStringLiteral("ten.gif"), gif::animation(10)));
    // A map sorts by frame number and holds one entry per frame, so values() is in frame order
    // however many loops were played.
    QMap<int, int> progressAt;
    // The progress is read inside the signal, so it belongs to the frame just reported.
    connect(&player, &AnimationPlayer::frameChanged, this,
            [&](int frame) { progressAt.insert(frame, player.playProgress()); });
    player.setPlaying(true);
    QTRY_COMPARE(progressAt.size(), 10);
    // The numbers match frame * 5 / 9 in whole numbers: frame 8 gives 40 / 9 = 4, and only the
    // last frame, 9, gives 5.
    const QList<int> expected = {0, 0, 1, 1, 2, 2, 3, 3, 4, 5};
    QCOMPARE(progressAt.values(), expected);
}

void TestAnimationPlayer::progressIsFiveWhenNothingPlays_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file given at all
    QTest::addColumn<bool>("play");
    QTest::newRow("no file given") << QByteArray() << true;
    QTest::newRow("a loaded animation that is not playing") << gif::animation(10) << false;
    QTest::newRow("an empty file (the extraction failed)") << QByteArray("") << true;
    QTest::newRow("a file that is no animation") << QByteArray("not a picture at all") << true;
    // Playing is on here, but with one frame there is nothing to advance to, so this counts as not
    // playing.
    QTest::newRow("an animation of a single frame") << gif::animation(1) << true;
}

void TestAnimationPlayer::progressIsFiveWhenNothingPlays()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, play);
    AnimationPlayer player;
    // isNull tells "no file" from "an empty file": an array that is empty but not null is still
    // written out and loaded.
    if (!content.isNull())
        player.setAnimationFile(makeGif(QStringLiteral("x.gif"), content));
    player.setPlaying(play);
    // Read without running the event loop in between, so the answer has to be right at once.
    QCOMPARE(player.playProgress(), 5);
}

void TestAnimationPlayer::keepsLoopingAnAnimationWithoutLoopExtension()
{
    AnimationPlayer player;
    player.setAnimationFile(makeGif(QStringLiteral("once.gif"), gif::animation(4, 2, false)));
    QList<int> seen;
    connect(&player, &AnimationPlayer::frameChanged, this, [&](int frame) { seen << frame; });
    player.setPlaying(true);
    QTRY_VERIFY(seen.size() >= 10);
    // Nine frames are two loops of four and the start of a third, so the step from 3 back to 0 is
    // seen twice.
    QCOMPARE(seen.mid(0, 9), (QList<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

void TestAnimationPlayer::speedFollowsPlaybackParameter_data()
{
    // Frames the player under test shows while a reference at 100 shows 8.
    QTest::addColumn<int>("parameter");
    // The ideal counts are 16 at 200, 4 at 50 and 8 at 0. The bounds leave room for timer jitter,
    // yet the range for 200 starts above the one for 0 ends.
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<int>("atMost");
    QTest::newRow("200 plays twice as fast") << 200 << 12 << 40;
    QTest::newRow("a negative value counts as its absolute value") << -200 << 12 << 40;
    QTest::newRow("50 plays at half speed") << 50 << 1 << 6;
    // 0 must not stop the player: one at rest would miss the minimum of 5.
    QTest::newRow("0 plays as authored") << 0 << 5 << 11;
}

void TestAnimationPlayer::speedFollowsPlaybackParameter()
{
    QFETCH(int, parameter);
    QFETCH(int, atLeast);
    QFETCH(int, atMost);
    // Five frames of 40 ms each, the delay being in hundredths of a second.
    const QByteArray frames = gif::animation(5, 4);
    AnimationPlayer reference;
    AnimationPlayer player;
    reference.setAnimationFile(makeGif(QStringLiteral("ref.gif"), frames));
    player.setAnimationFile(makeGif(QStringLiteral("test.gif"), frames));
    player.setPlaybackParameter(parameter);
    // The getter gives back what was set, sign included: -200 stays -200.
    QCOMPARE(player.playbackParameter(), parameter);
    QSignalSpy referenceFrames(&reference, &AnimationPlayer::frameChanged);
    QSignalSpy testFrames(&player, &AnimationPlayer::frameChanged);
    reference.setPlaying(true);
    player.setPlaying(true);
    // Both players share one event loop, so a slow machine holds up both and their ratio still
    // means something.
    QTRY_VERIFY(referenceFrames.count() >= 8);
    const int shown = int(testFrames.count());
    QVERIFY2(shown >= atLeast && shown <= atMost, qPrintable(QString::number(shown)));
}

namespace {

// Whether this process still holds the file open or mapped.
bool processHolds(const QString &path)
{
    // The links in /proc show resolved paths, so the name is resolved too. The file must still
    // exist: for a missing one the result is empty, and the search in maps would then match
    // anything.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    }
    // A mapped file can stay in use after its descriptor is closed, so the memory map is searched
    // as well.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(target.toLocal8Bit());
}

} // namespace

void TestAnimationPlayer::emptyFileNameLetsGoOfTheFile()
{
    const QString path = makeGif(QStringLiteral("held.gif"), gif::animation(6));
    AnimationPlayer player;
    player.setAnimationFile(path);
    player.setPlaying(true);
    QSignalSpy frames(&player, &AnimationPlayer::frameChanged);
    QTRY_VERIFY(frames.count() >= 2);
    QCOMPARE(player.animationFile(), path);
    QVERIFY(processHolds(path)); // the probe sees a file in use

    player.setPlaying(false);
    player.setAnimationFile(QString());
    QCOMPARE(player.animationFile(), QString());
    // Asked before the file is removed, because the probe needs it on disk. The removal proves
    // less, since Linux also deletes files that are open.
    QVERIFY(!processHolds(path));
    QVERIFY(QFile::remove(path));
    QCOMPARE(player.playProgress(), 5);
    QCOMPARE(player.frameCount(), 0);
}

void TestAnimationPlayer::newFilePlaysAtOnceWhenPlayingIsOn()
{
    AnimationPlayer player;
    // Set before there is a file: the player has to remember it and start when one arrives.
    player.setPlaying(true);
    player.setAnimationFile(makeGif(QStringLiteral("first.gif"), gif::animation(6)));
    QSignalSpy frames(&player, &AnimationPlayer::frameChanged);
    QTRY_VERIFY(frames.count() >= 3);
    // Switching files while playing: the old one is let go, the new one plays.
    const QString second = makeGif(QStringLiteral("second.gif"), gif::animation(3));
    player.setAnimationFile(second);
    QCOMPARE(player.frameCount(), 3);
    frames.clear();
    // Four signals from a file of three frames mean the new one also loops, without another
    // setPlaying.
    QTRY_VERIFY(frames.count() >= 4);
    QVERIFY(!processHolds(m_dir->filePath(QStringLiteral("first.gif"))));
}

void TestAnimationPlayer::focusRaisesGotFocus()
{
    QWidget form;
    AnimationPlayer player(&form);
    QLineEdit other(&form);
    other.move(0, 100);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The line edit takes the focus first; if the player already had it, the click would change
    // nothing and raise no signal.
    other.setFocus();
    QSignalSpy focus(&player, &AnimationPlayer::gotFocus);
    QCOMPARE(focus.count(), 0);
    QTest::mouseClick(&player, Qt::LeftButton);
    QTRY_COMPARE(focus.count(), 1);
    QVERIFY(player.hasFocus());
}

void TestAnimationPlayer::scalesToFitKeepingAspect()
{
    // An 8 x 6 black picture in a 100 x 100 player: 100 x 75, centred, white above and below.
    AnimationPlayer player;
    player.resize(100, 100);
    QPalette p = player.palette();
    p.setColor(QPalette::Window, Qt::white);
    player.setPalette(p);
    player.setAutoFillBackground(true);
    player.setAnimationFile(makeGif(QStringLiteral("pic.gif"), gif::animation(1, 2, true, 8, 6)));
    const QImage shot = player.grab().toImage();
    auto isBlack = [&](int x, int y) { return shot.pixelColor(x, y) == QColor(Qt::black); };
    QVERIFY(isBlack(50, 50));
    QVERIFY(isBlack(1, 50) && isBlack(98, 50));
    QVERIFY(isBlack(50, 14) && isBlack(50, 85));
    // 75 rows in 100 leave about 12 above and below, so the picture spans roughly rows 12 to 87.
    // The probes keep two pixels or so away from its edges to allow for rounding and smoothing.
    QVERIFY(!isBlack(50, 10) && !isBlack(50, 89));
}

void TestAnimationPlayer::drawsANearlyFittingPicturePixelForPixel_data()
{
    QTest::addColumn<int>("playerSize");
    QTest::newRow("a player of the picture's size") << 240;
    QTest::newRow("a player two pixels larger, as on the main window") << 242;
    QTest::newRow("a player three per cent larger") << 247;
}

void TestAnimationPlayer::drawsANearlyFittingPicturePixelForPixel()
{
    // A checkerboard of single pixels: any scaling, smooth or not, breaks the pattern.
    QFETCH(int, playerSize);
    QImage picture(240, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    // PNG is lossless, so the pixels come back exactly as set.
    const QString path = m_dir->filePath(QStringLiteral("checker.png"));
    QVERIFY(picture.save(path, "PNG"));

    AnimationPlayer player;
    player.resize(playerSize, playerSize);
    player.setAnimationFile(path);
    // Images compare equal only in the same format, so the shot is brought to that of the picture.
    const QImage shot = player.grab().toImage().convertToFormat(QImage::Format_RGB32);
    bool found = false;
    // Any position will do as long as the pixels match: a player of 242 allows offsets 0 to 2 each
    // way, nine places, and one of 240 just a single place.
    for (int dy = 0; dy <= playerSize - 240 && !found; ++dy)
        for (int dx = 0; dx <= playerSize - 240 && !found; ++dx)
            found = shot.copy(dx, dy, 240, 240) == picture;
    QVERIFY2(found, "the checkerboard is not on screen pixel for pixel");
}

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be known.
QTEST_MAIN(TestAnimationPlayer)
#include "test_animationplayer.moc"
