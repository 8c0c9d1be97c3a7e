// The plain-text source of an exercise: its texts, timing, scene and the poses
// its animation moves through.
#pragma once

#include "tools/figure.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct Keyframe
{
    QString pose;
    Pose value;
    double moveSeconds = 0; // easing into this pose from the one before
    double holdSeconds = 0; // then kept still
};

struct ExerciseSource
{
    QString title;
    QString instructions;
    double seconds = 30;
    int playback = 100;
    Scene scene;
    QList<Keyframe> keyframes;

    // Throws KinetraError naming the file and line of the first fault.
    static ExerciseSource parse(const QByteArray &text, const QString &fileName);

    double loopSeconds() const;
    // The pose at time t of the loop; the loop eases from the last keyframe back to the first.
    Pose poseAt(double t) const;
};

inline constexpr int FrameDelayCs = 8; // about 12 frames a second

// The looping GIF of the source's keyframes.
QByteArray RenderAnimation(const ExerciseSource &source);
