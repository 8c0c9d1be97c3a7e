/*
 * Gives both containers the same look through one shared helper, so that they differ only in the
 * bevel their constructors choose. The bevel is stored nowhere but in the QFrame shadow and is
 * read back from there.
 */
#include "controls/frame3d.h"

namespace {

const QColor LightGrey(192, 192, 192);

void setUp(QFrame *frame, Bevel bevel)
{
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, LightGrey);
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
    frame->setFrameStyle(QFrame::Panel | (bevel == Bevel::Sunken ? QFrame::Sunken : QFrame::Raised));
    frame->setLineWidth(2);
}

Bevel bevelOf(const QFrame *frame)
{
    // A Plain shadow, set through QFrame directly, reads as Sunken too.
    return frame->frameShadow() == QFrame::Raised ? Bevel::Raised : Bevel::Sunken;
}

} // namespace

Frame3D::Frame3D(QWidget *parent) : QFrame(parent)
{
    setUp(this, Bevel::Sunken);
}

void Frame3D::setBevel(Bevel bevel)
{
    setUp(this, bevel);
}

Bevel Frame3D::bevel() const
{
    return bevelOf(this);
}

Panel3D::Panel3D(QWidget *parent) : QFrame(parent)
{
    setUp(this, Bevel::Raised);
}

void Panel3D::setBevel(Bevel bevel)
{
    setUp(this, bevel);
}

Bevel Panel3D::bevel() const
{
    return bevelOf(this);
}
