#include "controls/animationplayer.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <cstdlib>
#include <memory>

AnimationPlayer::AnimationPlayer(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

AnimationPlayer::~AnimationPlayer()
{
    release();
}

void AnimationPlayer::release()
{
    if (!m_movie)
        return;
    // Deleting the movie deletes its reader and the file device with it: the file is
    // closed and unmapped here, not at some later event.
    QMovie *movie = m_movie;
    m_movie = nullptr;
    movie->disconnect(this);
    movie->stop();
    delete movie;
}

void AnimationPlayer::setAnimationFile(const QString &path)
{
    release();
    m_poster = QImage();
    m_file = path;
    if (!path.isEmpty()) {
        m_movie = new QMovie(path, QByteArray(), this);
        m_movie->setCacheMode(QMovie::CacheNone);
        // A movie whose first frame cannot be read finishes inside start(): restarting it
        // then would recurse without end. Only a loop that showed a frame is repeated.
        auto frameShown = std::make_shared<bool>(false);
        connect(m_movie, &QMovie::frameChanged, this, [this, frameShown](int frame) {
            *frameShown = true;
            update();
            emit frameChanged(frame);
        });
        // Authored loop counts aside, the player repeats the animation while it plays.
        connect(m_movie, &QMovie::finished, this, [this, frameShown] {
            if (m_playing && m_movie && *frameShown) {
                *frameShown = false;
                m_movie->start();
            }
        });
        applySpeed();
        if (m_movie->isValid()) {
            // The first frame is shown until it plays; read on its own so that the
            // movie still starts with frame 0 in full.
            QImageReader reader(path);
            m_poster = reader.read();
            if (m_playing)
                run();
        }
    }
    update();
}

void AnimationPlayer::setPlaying(bool playing)
{
    m_playing = playing;
    if (!m_movie || !m_movie->isValid())
        return;
    if (playing)
        run();
    else if (m_movie->state() == QMovie::Running)
        m_movie->setPaused(true);
}

void AnimationPlayer::run()
{
    if (m_movie->state() == QMovie::Paused)
        m_movie->setPaused(false);
    else if (m_movie->state() == QMovie::NotRunning)
        m_movie->start();
}

void AnimationPlayer::setPlaybackParameter(int percent)
{
    m_playback = percent;
    applySpeed();
}

void AnimationPlayer::applySpeed()
{
    if (!m_movie)
        return;
    const int speed = m_playback == 0 ? 100 : std::abs(m_playback);
    m_movie->setSpeed(speed);
}

int AnimationPlayer::frameCount() const
{
    return m_movie && m_movie->isValid() ? qMax(0, m_movie->frameCount()) : 0;
}

int AnimationPlayer::currentFrame() const
{
    return m_movie && m_movie->isValid() ? m_movie->currentFrameNumber() : -1;
}

int AnimationPlayer::playProgress() const
{
    const int frames = frameCount();
    if (!m_playing || frames <= 0 || m_movie->state() != QMovie::Running)
        return 5;
    const int frame = m_movie->currentFrameNumber();
    if (frame < 0 || frame >= frames - 1)
        return 5;
    return frame * 5 / frames;
}

void AnimationPlayer::paintEvent(QPaintEvent *)
{
    if (!m_movie || !m_movie->isValid())
        return;
    const QImage image = m_movie->currentImage().isNull() ? m_poster : m_movie->currentImage();
    if (image.isNull())
        return;
    QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    // An animation that already fills the player within a few per cent is drawn pixel for
    // pixel: stretching it by a pixel or two only blurs it, and smooth scaling every frame
    // costs far more than the frame itself (Qt spreads it over a thread pool).
    const bool nearlyFits =
        image.width() <= width() && image.height() <= height() && fitted.width() * 100 <= image.width() * 104;
    if (nearlyFits)
        fitted = image.size();
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(rect().center());
    QPainter p(this);
    if (nearlyFits) {
        p.drawImage(target.topLeft(), image);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, image);
    }
}

void AnimationPlayer::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit gotFocus();
}
