#include "tools/figure.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// Proportions in pixels of a 240-pixel frame.
constexpr double FloorY = 222;
constexpr double HeadRadius = 17;
constexpr double NeckLength = 10;
constexpr double LowerTorso = 30;
constexpr double UpperTorso = 32;
constexpr double UpperArm = 32;
constexpr double Forearm = 28;
constexpr double Thigh = 44;
constexpr double Shin = 43;
constexpr double Foot = 17;
constexpr double SeatY = FloorY - 9 - Shin; // the pelvis when seated
constexpr double HandScale = 1.25;          // hands a little large, so that they show their direction

const char *const jointNameTable[] = {
    "lean",   "curl",      "neck",     "turn",    "lookx", "looky",     "eyes",    "shrug",
    "breath", "lshoulder", "lelbow",   "lwrist",  "lhand", "rshoulder", "relbow",  "rwrist",
    "rhand",  "lhip",      "lknee",    "lankle",  "rhip",  "rknee",     "rankle",  "hipx",
    "hipy",   "lbehind",   "rbehind",  "lx",      "ly",    "lforearm",  "lspread", "lface",
    "rx",     "ry",        "rforearm", "rspread", "rface", "mirror",    "cover"};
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
            // Seen from the other side (mirrored), the figure's left limbs are the near ones.
            const int far = m_pose[Pose::Mirror] > 0.5 ? 1 : 0;
            const int near = 1 - far;
            drawArm(p, m_arms[far], -1, m_scene.farColour);
            drawLeg(p, m_legs[far], m_scene.farColour);
            drawTrunk(p);
            drawLeg(p, m_legs[near], m_scene.nearColour);
            drawArm(p, m_arms[near], 1, m_scene.nearColour);
        } else {
            const bool behind[2] = {m_pose[Pose::LBehind] > 0.5, m_pose[Pose::RBehind] > 0.5};
            drawLeg(p, m_legs[0], m_scene.nearColour);
            drawLeg(p, m_legs[1], m_scene.nearColour);
            // Seen from the front an arm behind the body passes under the trunk and
            // head; seen from behind, over them, and an arm in front passes under.
            for (int side = 0; side < 2; ++side)
                if (behind[side] != back())
                    drawArm(p, m_arms[side], 0, m_scene.nearColour);
            drawTrunk(p);
            for (int side = 0; side < 2; ++side)
                if (behind[side] == back())
                    drawArm(p, m_arms[side], 0, m_scene.nearColour);
        }
    }

private:
    // The front and the back view share their layout.
    bool front() const { return m_scene.view == View::Front || m_scene.view == View::Back; }
    bool back() const { return m_scene.view == View::Back; }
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
            // Seen from behind, the chair's back would hide the figure's: only the seat shows.
            if (!back())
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
        // Face axes turn with the head.
        const QPointF up = m_headUp;
        const QPointF right = perpendicular(up);
        const auto at = [&](double x, double y) { return m_head + right * x + up * y; };
        const double r = HeadRadius;
        if (!m_scene.face) {
            // A plain round head, as the program's pictures and icon draw it.
            p.disc(m_head, r + 1.75, p.background());
            p.disc(m_head, r, m_scene.nearColour);
            return;
        }
        // Seen from the side the nose and the chin stand out of the head's outline
        // in the direction it faces, so that a nod reads plainly.
        const bool side = !front();
        const QPointF nose = at(r - 0.5, -2), chin = at(8, -r + 5.5);
        p.disc(m_head, r + 1.75, p.background());
        if (side) {
            p.disc(nose, 4.2 + 1.75, p.background());
            p.disc(chin, 5.5 + 1.75, p.background());
        }
        // From the front the ears stand out at the sides; a turned head carries
        // one towards the middle and hides the other.
        const double turn = std::clamp(q[Pose::Turn], -1.0, 1.0) * 80;
        double earAzimuth[2] = {turn - 90, turn + 90};
        if (front())
            for (double a : earAzimuth)
                if (std::cos(radians(a)) > -0.2)
                    p.disc(at(r * std::sin(radians(a)), -1), 4.5, m_scene.nearColour);
        p.disc(m_head, r, m_scene.nearColour);
        if (side) {
            p.disc(nose, 4.2, m_scene.nearColour);
            p.disc(chin, 5.5, m_scene.nearColour);
        }
        drawHair(p, up, right);
        if (back())
            return;
        if (side) {
            p.disc(at(-2.5, -1), 3.4, m_scene.farColour); // the ear
            eye(p, at(7.5, 2), 4.2);
            return;
        }
        for (double a : earAzimuth)
            if (std::cos(radians(a)) > 0.35)
                p.disc(at(r * 0.9 * std::sin(radians(a)), -1), 3.2, m_scene.farColour);
        // A turned head shows its face to one side, the eyes closer together and
        // the nose pointing the way it turns, past the outline when turned far.
        const double t = std::clamp(q[Pose::Turn], -1.0, 1.0);
        const double shift = t * 9;
        const double apart = 6 * (1 - 0.35 * std::abs(t));
        eye(p, at(-apart + shift, 2));
        eye(p, at(apart + shift, 2));
        p.capsule(at(shift, -2), at(shift + t * 10, -6), 4.5, m_scene.farColour);
    }

    // Hair marks the top and back of the head: a cap seen from the front, the
    // back of the head from the side, nearly all of it from behind.
    void drawHair(Painter &p, QPointF up, QPointF right)
    {
        const double r = HeadRadius;
        QPointF centre = m_head + up * (r * 0.95);
        double radius = r * 0.72;
        if (back()) {
            centre = m_head + up * (r * 0.3);
            radius = r * 1.02;
        } else if (!front()) {
            centre = m_head - right * (r * 0.45) + up * (r * 0.5);
            radius = r * 0.85;
        } else {
            centre += right * (std::clamp(m_pose[Pose::Turn], -1.0, 1.0) * -3);
        }
        QPainterPath head, hair;
        head.addEllipse(m_head, r, r);
        hair.addEllipse(centre, radius, radius);
        p.raw().setPen(Qt::NoPen);
        p.raw().setBrush(Colours::Pupil);
        p.raw().drawPath(head.intersected(hair));
    }

    void eye(Painter &p, QPointF centre, double radius = 3.6)
    {
        const Pose &q = m_pose;
        const QPointF up = m_headUp;
        const QPointF right = perpendicular(up);
        const double look = 1.6;
        if (q[Pose::Eyes] < 0.5) {
            p.raw().setPen(QPen(Colours::Pupil, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.raw().drawLine(centre - right * 3 - up * 0.3, centre + right * 3 - up * 0.3);
            return;
        }
        p.disc(centre, radius, Colours::Eye);
        p.disc(centre + right * (q[Pose::LookX] * look) - up * (q[Pose::LookY] * look), radius * 0.56,
               Colours::Pupil);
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
        const double k = HandScale;
        const QPointF palmEnd = arm.wrist + d * ((3 + 3 * arm.open) * k);
        p.limb(arm.wrist, palmEnd, 10 * k, colour);
        const double spread = 9 + 16 * arm.open;
        const double length = (2.5 + 6.5 * arm.open) * k;
        for (int f = 0; f < 4; ++f) {
            const double a = arm.handAngle + (f - 1.5) / 1.5 * spread * 0.5;
            p.capsule(palmEnd + perpendicular(d) * ((f - 1.5) * 2.0 * k), palmEnd + dir(a) * length, 3.4 * k,
                      colour);
        }
        p.capsule(arm.wrist, palmEnd, 10 * k, colour);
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

// The face close-up: the head large enough that the gaze shows from a distance,
// the shoulders at the bottom edge, and the palms rising from below the frame,
// elbows low, to cup over the eyes.
class Face
{
public:
    Face(const Scene &scene, const Pose &pose) : m_scene(scene), m_pose(pose) {}

    void draw(Painter &p)
    {
        const Pose &q = m_pose;
        const QColor &near = m_scene.nearColour;
        const double t = std::clamp(q[Pose::Turn], -1.0, 1.0);
        const double shift = t * 30;
        const double rise = q[Pose::Shrug] * 14;
        const double chest = q[Pose::Breath] * 8;
        // Shoulders and neck.
        p.capsule({-30 - chest, 262 - rise}, {FrameSize + 30 + chest, 262 - rise}, 96, near);
        p.capsule({120, 150}, {120, 240}, 64, near);
        // Ears at the sides; a turned head carries one towards the middle.
        const QPointF head(120, 104);
        for (double a : {t * 80 - 90, t * 80 + 90})
            if (std::cos(radians(a)) > -0.2)
                p.disc(head + QPointF(HeadRadius * std::sin(radians(a)), 8), 15, near);
        p.disc(head, HeadRadius + 2.5, p.background());
        p.disc(head, HeadRadius, near);
        QPainterPath skull, hair;
        skull.addEllipse(head, HeadRadius, HeadRadius);
        hair.addEllipse(head + QPointF(-shift * 0.3, -62), 62, 50);
        p.raw().setPen(Qt::NoPen);
        p.raw().setBrush(Colours::Pupil);
        p.raw().drawPath(skull.intersected(hair));
        // Brows, eyes, nose and mouth.
        const double apart = 29 * (1 - 0.3 * std::abs(t));
        for (double side : {-1.0, 1.0}) {
            const QPointF eye = head + QPointF(side * apart + shift, -2);
            if (q[Pose::Eyes] < 0.5) {
                p.raw().setPen(QPen(Colours::Pupil, 4, Qt::SolidLine, Qt::RoundCap));
                p.raw().drawArc(QRectF(eye.x() - 13, eye.y() - 12, 26, 20), 200 * 16, 140 * 16);
                continue;
            }
            p.disc(eye, 15, Colours::Eye);
            // The pupil travels most of the way to the edge of the eye.
            const double look = 7.5;
            p.disc(eye + QPointF(std::clamp(q[Pose::LookX], -1.0, 1.0) * look,
                                 std::clamp(q[Pose::LookY], -1.0, 1.0) * look),
                   7.5, Colours::Pupil);
        }
        p.capsule(head + QPointF(shift, 6), head + QPointF(shift + t * 16, 30), 13, m_scene.farColour);
        p.capsule(head + QPointF(shift - 16, 50), head + QPointF(shift + 16, 50), 6, m_scene.farColour);
        drawPalms(p);
    }

private:
    static constexpr double HeadRadius = 76;

    void drawPalms(Painter &p)
    {
        const double cover = std::clamp(m_pose[Pose::Cover], 0.0, 1.0);
        if (cover <= 0)
            return;
        // The hands of the close-up, cupped: the forearms rise from low outside
        // the frame, the fingers lie along the brows towards the temples.
        const double drop = (1 - cover) * 260;
        Pose hands;
        hands[Pose::Shrug] = m_pose[Pose::Shrug];
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? -1 : 1;
            hands[side == 0 ? Pose::LX : Pose::RX] = 120 + s * 36;
            hands[side == 0 ? Pose::LY : Pose::RY] = 146 + drop;
            hands[side == 0 ? Pose::LForearm : Pose::RForearm] = 180 + s * 22;
            hands[side == 0 ? Pose::LWrist : Pose::RWrist] = -s * 30;
            hands[side == 0 ? Pose::LHand : Pose::RHand] = 0.85;
            hands[side == 0 ? Pose::LFace : Pose::RFace] = 1;
        }
        Hands(m_scene, hands).draw(p);
    }

    const Scene &m_scene;
    const Pose &m_pose;
};

bool bodyView(View view)
{
    return view == View::Front || view == View::Side || view == View::Back;
}
} // namespace

Pose Pose::neutral(View view, Posture posture)
{
    Pose p;
    p[Eyes] = 1;
    p[LHand] = p[RHand] = 0.4;
    if (view == View::Face)
        return p;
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
    switch (view) {
    case View::Hands:
        return (joint >= LX && joint <= RFace) || joint == LWrist || joint == LHand || joint == RWrist ||
               joint == RHand || joint == Shrug || joint == LBehind || joint == RBehind;
    case View::Face:
        return joint == Turn || joint == LookX || joint == LookY || joint == Eyes || joint == Shrug ||
               joint == Breath || joint == Cover;
    case View::Back:
        // Seen from behind there is no face to turn or look with.
        return joint < LX && joint != Turn && joint != LookX && joint != LookY && joint != Eyes;
    case View::Side:
        return joint < LX || joint == Mirror;
    case View::Front:
        break;
    }
    return joint < LX;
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
    if (scene.scenery && bodyView(scene.view)) {
        if (scene.framed) {
            painter.setWorldTransform(scene.framing, true);
        } else {
            // Unframed, the figure a little larger than its proportions, standing on
            // the floor line; a standing figure keeps its size so that its head
            // stays clear of the top.
            const double scale = scene.posture == Posture::Seated ? 1.1 : 0.98;
            painter.translate(FrameSize / 2.0, FloorY);
            painter.scale(scale, scale);
            painter.translate(-FrameSize / 2.0, -FloorY);
        }
    }
    if (scene.view == View::Side && pose[Pose::Mirror] > 0.5) {
        painter.translate(FrameSize, 0);
        painter.scale(-1, 1);
    }
    Painter p(painter, scene.background);
    if (scene.view == View::Hands)
        Hands(scene, pose).draw(p);
    else if (scene.view == View::Face)
        Face(scene, pose).draw(p);
    else
        Figure(scene, pose).draw(p);
    painter.restore();
}

QRectF figureExtent(const Scene &scene, const Pose &pose)
{
    if (!bodyView(scene.view))
        return {};
    // The figure alone, at half size, on a canvas that reaches a frame beyond
    // every edge: the rows and columns it colours, in drawing units.
    constexpr int Size = FrameSize;
    constexpr double UnitsPerPixel = 2;
    constexpr double Offset = FrameSize / 2.0;
    Scene plain = scene;
    plain.scenery = false;
    plain.framed = false;
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(scene.background);
    {
        QPainter painter(&image);
        painter.scale(1 / UnitsPerPixel, 1 / UnitsPerPixel);
        painter.translate(Offset, Offset);
        paintScene(painter, plain, pose);
    }
    const QRgb background = scene.background.rgb() | 0xff000000u;
    int left = Size, right = -1, top = Size, bottom = -1;
    for (int y = 0; y < Size; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < Size; ++x)
            if ((line[x] | 0xff000000u) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return QRectF(QPointF(left * UnitsPerPixel - Offset, top * UnitsPerPixel - Offset),
                  QPointF((right + 1) * UnitsPerPixel - Offset, (bottom + 1) * UnitsPerPixel - Offset));
}

Scene frameFigure(Scene scene, const QList<Pose> &poses)
{
    if (!bodyView(scene.view) || !scene.scenery)
        return scene;
    QRectF all;
    bool mirrored = false;
    for (const Pose &pose : poses) {
        all |= figureExtent(scene, pose);
        mirrored = mirrored || (scene.view == View::Side && pose[Pose::Mirror] > 0.5);
    }
    const QRectF rest = figureExtent(scene, Pose::neutral(scene.view, scene.posture));
    if (all.isEmpty() || rest.isEmpty())
        return scene;
    // The desk's front edge stays in view where it stands for something to reach.
    if (scene.view == View::Side && scene.desk) {
        const QRectF edge =
            scene.posture == Posture::Seated ? QRectF(176, 148, 12, 8) : QRectF(134, 124, 12, 8);
        all |= edge;
        if (mirrored)
            all |= QRectF(FrameSize - edge.right(), edge.top(), edge.width(), edge.height());
    }
    // The floor line low in the frame; every pose clear of the edges; the resting
    // figure, from the top of its head to the floor, about 86 % of the height.
    constexpr double FloorAt = FrameSize - 13;
    constexpr double Margin = 5;
    constexpr double RestShare = 0.86;
    const double scale =
        std::min({(FloorAt - Margin) / (FloorY - all.top()), (FrameSize - 2 * Margin) / all.width(),
                  RestShare * FrameSize / (FloorY - rest.top())});
    QTransform framing;
    framing.translate(FrameSize / 2.0, FloorAt);
    framing.scale(scale, scale);
    framing.translate(-all.center().x(), -FloorY);
    scene.framing = framing;
    scene.framed = true;
    return scene;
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
