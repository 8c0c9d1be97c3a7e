#include "tools/figure.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// Proportions in pixels of a 240-pixel frame.
constexpr double FloorY = 222;
constexpr double HeadRadius = 15;
constexpr double NeckLength = 10;
constexpr double LowerTorso = 30;
constexpr double UpperTorso = 32;
constexpr double UpperArm = 32;
constexpr double Forearm = 28;
constexpr double Thigh = 44;
constexpr double Shin = 43;
constexpr double Foot = 17;
constexpr double SeatY = FloorY - 9 - Shin; // the pelvis when seated

const char *const jointNameTable[] = {
    "lean",   "curl",      "neck",     "turn",    "lookx", "looky",     "eyes",    "shrug",
    "breath", "lshoulder", "lelbow",   "lwrist",  "lhand", "rshoulder", "relbow",  "rwrist",
    "rhand",  "lhip",      "lknee",    "lankle",  "rhip",  "rknee",     "rankle",  "hipx",
    "hipy",   "lbehind",   "rbehind",  "lx",      "ly",    "lforearm",  "lspread", "lface",
    "rx",     "ry",        "rforearm", "rspread", "rface"};
static_assert(std::size(jointNameTable) == Pose::Count);

constexpr double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// Screen direction of an angle measured from straight down, positive towards the right.
QPointF dir(double degrees)
{
    return {std::sin(radians(degrees)), std::cos(radians(degrees))};
}

QPointF perpendicular(QPointF p)
{
    return {-p.y(), p.x()};
}

class Painter
{
public:
    Painter(QPainter &p, const QColor &background) : m_p(p), m_background(background) {}
    const QColor &background() const { return m_background; }

    // A limb with a thin outline in the background colour, so that a limb in
    // front of the body stays readable.
    void limb(QPointF a, QPointF b, double width, const QColor &colour)
    {
        capsule(a, b, width + 3.5, m_background);
        capsule(a, b, width, colour);
    }
    void capsule(QPointF a, QPointF b, double width, const QColor &colour)
    {
        m_p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.drawLine(a, b);
    }
    void disc(QPointF c, double r, const QColor &colour)
    {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(colour);
        m_p.drawEllipse(c, r, r);
    }
    void rect(const QRectF &r, const QColor &colour, double radius = 2)
    {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(colour);
        m_p.drawRoundedRect(r, radius, radius);
    }
    QPainter &raw() { return m_p; }

private:
    QPainter &m_p;
    QColor m_background;
};

struct Arm
{
    QPointF shoulder, elbow, wrist;
    double handAngle;
    double open;
};

struct Leg
{
    QPointF hip, knee, ankle;
    double footAngle;
};

class Figure
{
public:
    Figure(const Scene &scene, const Pose &pose) : m_scene(scene), m_pose(pose) {}

    void draw(Painter &p)
    {
        layout();
        drawScenery(p);
        if (m_scene.view == View::Side) {
            drawArm(p, m_arms[0], -1, m_scene.farColour);
            drawLeg(p, m_legs[0], m_scene.farColour);
            drawTrunk(p);
            drawLeg(p, m_legs[1], m_scene.nearColour);
            drawArm(p, m_arms[1], 1, m_scene.nearColour);
        } else {
            const bool behind[2] = {m_pose[Pose::LBehind] > 0.5, m_pose[Pose::RBehind] > 0.5};
            drawLeg(p, m_legs[0], m_scene.nearColour);
            drawLeg(p, m_legs[1], m_scene.nearColour);
            for (int side = 0; side < 2; ++side)
                if (behind[side])
                    drawArm(p, m_arms[side], 0, m_scene.nearColour);
            drawTrunk(p);
            for (int side = 0; side < 2; ++side)
                if (!behind[side])
                    drawArm(p, m_arms[side], 0, m_scene.nearColour);
        }
    }

private:
    bool front() const { return m_scene.view == View::Front; }
    bool seated() const { return m_scene.posture == Posture::Seated; }
    // Sign of outward or forward for the limb on side 0 (left/far) or 1 (right/near).
    double sideSign(int side) const { return front() && side == 0 ? -1.0 : 1.0; }

    Leg legAt(QPointF pelvis, int side) const
    {
        const Pose &q = m_pose;
        const double s = sideSign(side);
        const double hip = side == 0 ? q[Pose::LHip] : q[Pose::RHip];
        const double knee = side == 0 ? q[Pose::LKnee] : q[Pose::RKnee];
        const double ankle = side == 0 ? q[Pose::LAnkle] : q[Pose::RAnkle];
        Leg leg;
        leg.hip = pelvis + QPointF(front() ? s * 9 : 0, 0);
        const double thighAngle = s * hip;
        if (front() && seated())
            // Thighs point at the viewer: only the knee's spread shows.
            leg.knee = leg.hip + QPointF(std::sin(radians(thighAngle)) * Thigh * 0.6, 4);
        else
            leg.knee = leg.hip + dir(thighAngle) * Thigh;
        const double shinAngle = thighAngle - s * knee;
        leg.ankle = leg.knee + dir(shinAngle) * Shin;
        leg.footAngle = front() ? s * 90 : shinAngle + s * (90 - ankle);
        return leg;
    }

    void layout()
    {
        const Pose &q = m_pose;
        QPointF pelvis(front() ? 120 : (seated() ? 96 : 112), SeatY);
        if (!seated()) {
            // Standing: the lowest point of the feet rests on the floor.
            double lowest = -1e9;
            for (int side = 0; side < 2; ++side) {
                const Leg leg = legAt({0, 0}, side);
                const QPointF toe = leg.ankle + dir(leg.footAngle) * Foot;
                const QPointF heel = leg.ankle - dir(leg.footAngle) * 4;
                lowest = std::max({lowest, toe.y(), heel.y(), leg.ankle.y()});
            }
            pelvis.setY(FloorY - 4.5 - lowest);
        }
        pelvis += QPointF(q[Pose::HipX], q[Pose::HipY]);
        m_pelvis = pelvis;
        for (int side = 0; side < 2; ++side)
            m_legs[side] = legAt(pelvis, side);

        const double lean = q[Pose::Lean];
        const double upper = lean + q[Pose::Curl];
        m_mid = pelvis + dir(180 - lean) * LowerTorso;
        m_top = m_mid + dir(180 - upper) * UpperTorso;
        m_up = dir(180 - upper);
        const QPointF across = perpendicular(m_up); // towards the right of the picture
        const double half = (front() ? 18 : 2) + q[Pose::Breath] * 2;
        const QPointF shoulderBase = m_top - m_up * 5 + m_up * (q[Pose::Shrug] * 9);
        m_shoulderInner[0] = m_top - m_up * 7 - across * (front() ? 5 : 0);
        m_shoulderInner[1] = m_top - m_up * 7 + across * (front() ? 5 : 0);

        for (int side = 0; side < 2; ++side) {
            const double s = sideSign(side);
            const double shoulder = side == 0 ? q[Pose::LShoulder] : q[Pose::RShoulder];
            const double elbow = side == 0 ? q[Pose::LElbow] : q[Pose::RElbow];
            const double wrist = side == 0 ? q[Pose::LWrist] : q[Pose::RWrist];
            Arm &arm = m_arms[side];
            arm.shoulder = shoulderBase + across * (front() ? s * half : (side == 0 ? -1.5 : 1.5));
            // Arms turn with the upper torso.
            const double upperArmAngle = -upper + s * shoulder;
            arm.elbow = arm.shoulder + dir(upperArmAngle) * UpperArm;
            const double forearmAngle = upperArmAngle + s * elbow;
            arm.wrist = arm.elbow + dir(forearmAngle) * Forearm;
            arm.handAngle = forearmAngle + s * wrist;
            arm.open = side == 0 ? q[Pose::LHand] : q[Pose::RHand];
        }
        m_headUp = dir(180 - upper - q[Pose::Neck]);
        m_neckTop = m_top + m_headUp * NeckLength;
        m_head = m_neckTop + m_headUp * (HeadRadius - 3);
    }

    void drawScenery(Painter &p)
    {
        if (!m_scene.scenery)
            return;
        p.rect(QRectF(-40, FloorY, FrameSize + 80, FrameSize - FloorY), Colours::Floor, 0);
        if (!seated()) {
            // A desk edge to hold for balance, in reach of the near hand.
            if (!front() && m_scene.desk) {
                p.rect(QRectF(134, 124, 120, 8), Colours::Desk, 2);
                p.capsule({206, 130}, {206, FloorY + 2}, 6, Colours::Desk);
            }
            return;
        }
        const double x = m_pelvis.x() - m_pose[Pose::HipX];
        if (front()) {
            p.rect(QRectF(x - 30, SeatY - 64, 60, 62), Colours::Chair, 9);
            p.rect(QRectF(x - 36, SeatY + 6, 72, 7), Colours::Chair, 3);
            p.capsule({x - 28, SeatY + 12}, {x - 31, FloorY + 2}, 4, Colours::Chair);
            p.capsule({x + 28, SeatY + 12}, {x + 31, FloorY + 2}, 4, Colours::Chair);
        } else {
            p.rect(QRectF(x - 26, SeatY + 7, 50, 7), Colours::Chair, 3);
            p.capsule({x - 24, SeatY + 10}, {x - 29, SeatY - 60}, 6, Colours::Chair);
            p.capsule({x - 22, SeatY + 12}, {x - 24, FloorY + 2}, 4, Colours::Chair);
            p.capsule({x + 20, SeatY + 12}, {x + 22, FloorY + 2}, 4, Colours::Chair);
            if (m_scene.desk) {
                p.rect(QRectF(176, 148, 100, 8), Colours::Desk, 2);
                p.capsule({230, 154}, {230, FloorY + 2}, 6, Colours::Desk);
            }
        }
    }

    void drawTrunk(Painter &p)
    {
        const double width = (front() ? 28 : 23) + m_pose[Pose::Breath] * 6;
        p.capsule(m_neckTop, m_top - m_up * 4, 9 + 3.5, p.background());
        p.capsule(m_neckTop, m_top - m_up * 4, 9, m_scene.nearColour);
        p.capsule(m_pelvis, m_mid, width, m_scene.nearColour);
        p.capsule(m_mid, m_top - m_up * (width / 2 - 2), width, m_scene.nearColour);
        if (front())
            for (int side = 0; side < 2; ++side)
                p.capsule(m_shoulderInner[side], m_arms[side].shoulder, 12, m_scene.nearColour);
        drawHead(p);
    }

    void drawHead(Painter &p)
    {
        const Pose &q = m_pose;
        p.disc(m_head, HeadRadius + 1.75, p.background());
        p.disc(m_head, HeadRadius, m_scene.nearColour);
        if (!m_scene.face)
            return;
        // Face axes turn with the head.
        const QPointF up = m_headUp;
        const QPointF right = perpendicular(up);
        const double look = 1.4;
        auto eye = [&](QPointF centre) {
            if (q[Pose::Eyes] < 0.5) {
                p.raw().setPen(QPen(Colours::Pupil, 1.6, Qt::SolidLine, Qt::RoundCap));
                p.raw().drawLine(centre - right * 2.8 - up * 0.3, centre + right * 2.8 - up * 0.3);
                return;
            }
            p.disc(centre, 3.4, Colours::Eye);
            p.disc(centre + right * (q[Pose::LookX] * look) - up * (q[Pose::LookY] * look), 1.9,
                   Colours::Pupil);
        };
        if (front()) {
            // A turned head shows its face to one side, the eyes closer together.
            const double shift = q[Pose::Turn] * 8;
            const double apart = 5.5 * (1 - 0.35 * std::abs(q[Pose::Turn]));
            eye(m_head + right * (-apart + shift) + up * 1.5);
            eye(m_head + right * (apart + shift) + up * 1.5);
        } else {
            eye(m_head + right * 7 + up * 1.5);
        }
    }

    void drawArm(Painter &p, const Arm &arm, double, const QColor &colour)
    {
        p.limb(arm.shoulder, arm.elbow, 11, colour);
        p.limb(arm.elbow, arm.wrist, 9.5, colour);
        drawHand(p, arm, colour);
        // Redraw the joints so the outline of the forearm does not cut the upper arm.
        p.capsule(arm.shoulder, arm.elbow, 11, colour);
        p.disc(arm.elbow, 4.75, colour);
    }

    void drawHand(Painter &p, const Arm &arm, const QColor &colour)
    {
        const QPointF d = dir(arm.handAngle);
        const QPointF palmEnd = arm.wrist + d * (3 + 3 * arm.open);
        p.limb(arm.wrist, palmEnd, 10, colour);
        const double spread = 9 + 16 * arm.open;
        const double length = 2.5 + 6.5 * arm.open;
        for (int f = 0; f < 4; ++f) {
            const double a = arm.handAngle + (f - 1.5) / 1.5 * spread * 0.5;
            p.capsule(palmEnd + perpendicular(d) * ((f - 1.5) * 2.0), palmEnd + dir(a) * length, 3.4, colour);
        }
        p.capsule(arm.wrist, palmEnd, 10, colour);
    }

    void drawLeg(Painter &p, const Leg &leg, const QColor &colour)
    {
        const QPointF fd = dir(leg.footAngle);
        if (front()) {
            p.limb(leg.hip, leg.knee, 14, colour);
            p.limb(leg.knee, leg.ankle, 12, colour);
            p.limb(leg.ankle - fd * 2, leg.ankle + fd * 6, 9, colour);
            p.capsule(leg.hip, leg.knee, 14, colour);
        } else {
            p.limb(leg.ankle - fd * 4, leg.ankle + fd * Foot, 8, colour);
            p.limb(leg.knee, leg.ankle, 12, colour);
            p.limb(leg.hip, leg.knee, 14, colour);
            p.capsule(leg.knee, leg.ankle, 12, colour);
            p.capsule(leg.ankle - fd * 4, leg.ankle + fd * Foot, 8, colour);
        }
    }

    const Scene &m_scene;
    const Pose &m_pose;
    QPointF m_pelvis, m_mid, m_top, m_up, m_neckTop, m_head, m_headUp;
    QPointF m_shoulderInner[2];
    Arm m_arms[2];
    Leg m_legs[2];
};

// The close-up: forearms reaching in from outside the frame and the hands at
// about two and a half times the figure's size.
class Hands
{
public:
    Hands(const Scene &scene, const Pose &pose) : m_scene(scene), m_pose(pose) {}

    void draw(Painter &p)
    {
        // The hand behind is drawn first; the left one when neither is.
        const bool rBehind = m_pose[Pose::RBehind] > 0.5 && m_pose[Pose::LBehind] <= 0.5;
        for (int side : {rBehind ? 1 : 0, rBehind ? 0 : 1})
            drawHand(p, side);
    }

private:
    static constexpr double ForearmWidth = 32;
    static constexpr double PalmLength = 42;
    static constexpr double PalmWidth = 46;                     // seen flat
    static constexpr double PalmEdge = 25;                      // seen edge-on
    static constexpr double FingerWidth = 10;                   // seen flat; edge-on they lie on each other
    static constexpr double FingerLength[4] = {38, 43, 40, 31}; // from the thumb's side

    void drawHand(Painter &p, int side)
    {
        const Pose &q = m_pose;
        const auto joint = [&](Pose::Joint left, Pose::Joint right) { return q[side == 0 ? left : right]; };
        const bool behind = joint(Pose::LBehind, Pose::RBehind) > 0.5;
        const QColor colour = behind ? m_scene.farColour : m_scene.nearColour;
        // The arms rise with the shoulders, less than the shoulders do.
        const QPointF wrist(joint(Pose::LX, Pose::RX), joint(Pose::LY, Pose::RY) - q[Pose::Shrug] * 6);
        const double forearm = joint(Pose::LForearm, Pose::RForearm);
        const double handAngle = forearm + joint(Pose::LWrist, Pose::RWrist);
        const double open = std::clamp(joint(Pose::LHand, Pose::RHand), 0.0, 1.0);
        const double spread = std::clamp(joint(Pose::LSpread, Pose::RSpread), 0.0, 1.0);
        const double face = std::clamp(joint(Pose::LFace, Pose::RFace), 0.0, 1.0);
        // The thumb lies towards the other hand when both point up.
        const double thumbSide = side == 0 ? -1 : 1;

        p.limb(wrist - dir(forearm) * 300, wrist, ForearmWidth, colour);

        QPainter &raw = p.raw();
        raw.save();
        // Hand coordinates: the wrist at the origin, the fingers towards +y.
        raw.translate(wrist);
        raw.rotate(-handAngle);
        const double palmWidth = PalmEdge + (PalmWidth - PalmEdge) * face;
        const double palmLength = PalmLength * (0.85 + 0.15 * open);
        const double gap = (PalmWidth / 4) * face;
        const double fingerWidth = 15 + (FingerWidth - 15) * face;
        const double outline = 2.5;
        struct Line
        {
            QPointF a, b;
        };
        Line fingers[4];
        for (int f = 0; f < 4; ++f) {
            const double angle = thumbSide * (1.5 - f) * spread * 12 * face;
            // A closed finger folds into the palm: seen flat only its knuckle shows.
            const double length = FingerLength[f] * (0.22 + 0.78 * open) - fingerWidth / 2;
            const QPointF base(thumbSide * (1.5 - f) * gap, palmLength - 8);
            fingers[f] = {base, base + dir(angle) * std::max(length, 0.0)};
        }
        // Open, the thumb stands out to its side behind the palm's edge; closed, it
        // lies across the folded fingers in front.
        const double thumbAngle = thumbSide * (-80 + 132 * open + 14 * spread);
        const QPointF thumbBase(thumbSide * palmWidth * (0.36 - 0.06 * open), 10 + 14 * (1 - open));
        const Line thumb{thumbBase, thumbBase + dir(thumbAngle) * (26 + 7 * open) * face};
        const bool thumbInFront = open < 0.5;
        const auto drawThumb = [&] {
            if (face <= 0)
                return;
            p.capsule(thumb.a, thumb.b, 12 + outline * 2, p.background());
            p.capsule(thumb.a, thumb.b, 12, colour);
        };

        for (const Line &l : fingers)
            p.capsule(l.a, l.b, fingerWidth + outline * 2, p.background());
        if (!thumbInFront)
            drawThumb();
        for (const Line &l : fingers)
            p.capsule(l.a, l.b, fingerWidth, colour);
        p.rect(QRectF(-palmWidth / 2, -6, palmWidth, palmLength + 6), colour, palmWidth * 0.4);
        if (thumbInFront)
            drawThumb();
        raw.restore();
        // The wrist rounded over where palm and forearm meet.
        p.disc(wrist, std::min(ForearmWidth, palmWidth) / 2, colour);
    }

    const Scene &m_scene;
    const Pose &m_pose;
};
} // namespace

Pose Pose::neutral(View view, Posture posture)
{
    Pose p;
    p[Eyes] = 1;
    p[LHand] = p[RHand] = 0.4;
    if (view == View::Hands) {
        // Both forearms up from below, the hands relaxed and seen flat.
        p[LX] = 70;
        p[RX] = 170;
        p[LY] = p[RY] = 150;
        p[LForearm] = p[RForearm] = 180;
        p[LHand] = p[RHand] = 0.7;
        p[LFace] = p[RFace] = 1;
    } else if (view == View::Side) {
        p[LShoulder] = p[RShoulder] = 8;
        p[LElbow] = p[RElbow] = 20;
        if (posture == Posture::Seated) {
            p[LHip] = p[RHip] = 90;
            p[LKnee] = p[RKnee] = 90;
        }
    } else {
        p[LShoulder] = p[RShoulder] = 8;
        p[LElbow] = p[RElbow] = -4;
        p[LHip] = p[RHip] = 6;
        p[LKnee] = p[RKnee] = 6;
    }
    return p;
}

Pose Pose::blend(const Pose &a, const Pose &b, double t)
{
    Pose r;
    for (int i = 0; i < Count; ++i)
        r.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
    return r;
}

int Pose::jointIndex(const QString &name)
{
    for (int i = 0; i < Count; ++i)
        if (name.compare(QLatin1String(jointNameTable[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList Pose::jointNames()
{
    QStringList names;
    for (const char *n : jointNameTable)
        names << QLatin1String(n);
    return names;
}

bool Pose::jointInView(int joint, View view)
{
    if (joint < 0 || joint >= Count)
        return false;
    switch (joint) {
    case LWrist:
    case LHand:
    case RWrist:
    case RHand:
    case Shrug:
    case LBehind:
    case RBehind:
        return true;
    default:
        return (joint >= LX) == (view == View::Hands);
    }
}

QStringList Pose::jointNames(View view)
{
    QStringList names;
    for (int i = 0; i < Count; ++i)
        if (jointInView(i, view))
            names << QLatin1String(jointNameTable[i]);
    return names;
}

void paintScene(QPainter &painter, const Scene &scene, const Pose &pose)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The figure a little larger than its proportions, standing on the same floor line;
    // a standing figure keeps its size so that its head stays clear of the top.
    if (scene.scenery && scene.view != View::Hands) {
        const double scale = scene.posture == Posture::Seated ? 1.1 : 0.98;
        painter.translate(FrameSize / 2.0, FloorY);
        painter.scale(scale, scale);
        painter.translate(-FrameSize / 2.0, -FloorY);
    }
    Painter p(painter, scene.background);
    if (scene.view == View::Hands)
        Hands(scene, pose).draw(p);
    else
        Figure(scene, pose).draw(p);
    painter.restore();
}

QImage renderFrame(const Scene &scene, const Pose &pose, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(scene.background);
    QPainter painter(&image);
    painter.scale(size / double(FrameSize), size / double(FrameSize));
    paintScene(painter, scene, pose);
    return image;
}
