// The pictogram figure: a jointed skeleton posed by angles in degrees and drawn
// with thick rounded limbs, seen from the front, the back or the side, or a
// close-up of the forearms and hands or of the face.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <array>

class QPainter;

enum class View
{
    Front,
    Side,
    Hands,
    Back, // the front view's joints seen from behind: "l" stays the limb on the left of the picture
    Face
};
enum class Posture
{
    Seated,
    Standing
};

// Every joint as a number so that two poses can be blended field by field.
// Angles are measured from straight down (limbs) or straight up (torso, head).
// In the front view "l" is the limb on the left of the picture and positive
// angles move a limb outward; in the side view the figure faces right, "l" is
// the far limb and positive angles move a limb forward. The back view is the
// front view from behind: "l" is still the limb on the left of the picture, so
// the person's own left, and an arm behind the body is drawn over the back. The
// hands view has its own joints (lx ... rface) and uses of the others only the
// wrists, the hands, the shrug (both arms rise with it) and the behind flags.
// The face view draws the head large with the eyes, their gaze, the turn, the
// shoulders' shrug and breath, and the palms cupped over the eyes (cover).
struct Pose
{
    enum Joint
    {
        Lean,   // lower torso from upright; forward (side) or to the right (front)
        Curl,   // upper torso relative to the lower
        Neck,   // head relative to the upper torso
        Turn,   // head turned: -1 to the left of the picture, 1 to the right
        LookX,  // eyes: -1 left ... 1 right
        LookY,  // eyes: -1 up ... 1 down
        Eyes,   // 1 open, 0 closed
        Shrug,  // shoulders raised, 0 ... 1
        Breath, // chest widened, 0 ... 1
        LShoulder,
        LElbow,
        LWrist,
        LHand, // hand: 0 fist ... 1 open
        RShoulder,
        RElbow,
        RWrist,
        RHand,
        LHip,
        LKnee,
        LAnkle,
        RHip,
        RKnee,
        RAnkle,
        HipX, // the pelvis moved, in pixels
        HipY,
        LBehind, // above 0.5: the arm passes behind the body and head (front view), or
        RBehind, // the hand behind the other one, in the far colour (hands view)
        // Hands view: where the wrist is (pixels) and where the forearm points from
        // (degrees from straight down, positive towards the right: 90 points right,
        // 180 up). The wrist bends the hand from the forearm's line the same way;
        // the hand's open value straightens the fingers, spread fans them, face
        // turns the hand from edge-on (0) to the palm or back seen flat (1).
        LX,
        LY,
        LForearm,
        LSpread,
        LFace,
        RX,
        RY,
        RForearm,
        RSpread,
        RFace,
        Mirror, // side view: above 0.5 the scene is seen from the other side, facing left, "l" near
        Cover,  // face view: the palms from below the frame (0) to cupped over the eyes (1)
        Count
    };
    std::array<double, Count> v{};

    double &operator[](Joint j) { return v[j]; }
    double operator[](Joint j) const { return v[j]; }

    // The resting pose of a posture in a view.
    static Pose neutral(View view, Posture posture);
    static Pose blend(const Pose &a, const Pose &b, double t);
    // The names a source uses; -1 when unknown.
    static int jointIndex(const QString &name);
    static QStringList jointNames();
    // Whether a view draws the joint; the names a view draws.
    static bool jointInView(int joint, View view);
    static QStringList jointNames(View view);
};

inline constexpr int FrameSize = 240;

// The background, floor, furniture and figure colours; the GIF palette is built from them.
namespace Colours {
inline const QColor Background(240, 243, 246);
inline const QColor Floor(196, 203, 211);
inline const QColor Chair(112, 128, 146);
inline const QColor Desk(181, 154, 120);
inline const QColor Near(38, 104, 160);
inline const QColor Far(118, 163, 204);
inline const QColor Eye(255, 255, 255);
inline const QColor Pupil(28, 36, 48);
} // namespace Colours

struct Scene
{
    View view = View::Front;
    // The figure's drawing units shown in the frame: set by frameFigure so that a
    // figure fills its frame; unframed, the body views keep a fixed size.
    bool framed = false;
    QTransform framing;
    Posture posture = Posture::Seated;
    bool desk = true;    // the desk edge, side view only
    bool scenery = true; // floor, chair and desk
    bool face = true;
    QColor background = Colours::Background;
    QColor nearColour = Colours::Near;
    QColor farColour = Colours::Far;
};

// Where the figure (not the scenery) is drawn for the pose, in drawing units
// before framing; empty for the close-up views, which place themselves.
QRectF figureExtent(const Scene &scene, const Pose &pose);
// The scene framed so that every pose fits inside the frame with the feet on
// the floor and the resting figure is about 85 % of the frame's height. The
// close-up views are returned as they are.
Scene frameFigure(Scene scene, const QList<Pose> &poses);

// The scene and the figure in a frame of FrameSize x FrameSize units, into any painter.
void paintScene(QPainter &painter, const Scene &scene, const Pose &pose);

// One frame: the scene and the figure, antialiased, on a size x size image.
QImage renderFrame(const Scene &scene, const Pose &pose, int size = FrameSize);
