// The animation player on the main window: plays one animation file (any format
// QMovie reads), scaled to fit and centred, looping while it plays.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QMovie;

class AnimationPlayer : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationPlayer(QWidget *parent = nullptr);
    ~AnimationPlayer() override;

    // Loads the file, showing its first frame; it plays at once when playing() is on.
    // "" lets go of the current file: nothing of it stays open afterwards.
    void setAnimationFile(const QString &path);
    QString animationFile() const { return m_file; }

    // True starts or resumes playback, false stops it on the current frame.
    void setPlaying(bool playing);
    bool playing() const { return m_playing; }

    // Speed in percent of the authored speed; a negative value counts as its
    // absolute value, and 0 as 100.
    void setPlaybackParameter(int percent);
    int playbackParameter() const { return m_playback; }

    // 0 to 4 while a loop plays (its position in fifths), 5 on the loop's last frame,
    // and 5 whenever nothing is playing or the animation has no frames.
    int playProgress() const;

    int frameCount() const;   // 0 when nothing is loaded or the count is unknown
    int currentFrame() const; // -1 when nothing is loaded

signals:
    void gotFocus();
    void frameChanged(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void release();
    void applySpeed();
    void run();

    QMovie *m_movie = nullptr;
    QImage m_poster;
    QString m_file;
    bool m_playing = false;
    int m_playback = 100;
};
