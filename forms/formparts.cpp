#include "forms/formparts.h"

#include "controls/numericfield.h"
#include "controls/spinbutton.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace {
template <typename Control> Control *placed(Control *control, const QString &name, QRect where)
{
    control->setObjectName(name);
    control->setGeometry(where);
    return control;
}
} // namespace

QFont FormFont(const char *family, double points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    return f;
}

QPixmap LoadPicture(const QString &path)
{
    // Recognising a format asks every image plugin in turn, loading each with its libraries
    // (some milliseconds and a MiB that stay for good); the program's pictures are PNG.
    if (!QFile::exists(path))
        return QPixmap();
    QImageReader png(path, "png");
    png.setAutoDetectImageFormat(false);
    QImage image = png.read();
    if (image.isNull())
        image = QImage(path);
    return QPixmap::fromImage(std::move(image));
}

void PaintFormGrey(QWidget *form)
{
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    form->setPalette(pal);
    form->setAutoFillBackground(true);
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &caption, QRect where,
                  const QFont &font)
{
    auto *l = placed(new QLabel(caption, parent), name, where);
    l->setFont(font);
    return l;
}

QLabel *MakePicture(QWidget *parent, const QString &name, QRect where, const QString &resource)
{
    auto *p = placed(new QLabel(parent), name, where);
    p->setScaledContents(true);
    if (!resource.isEmpty())
        p->setPixmap(LoadPicture(resource));
    return p;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, QRect where)
{
    auto *b = placed(new QPushButton(caption, parent), name, where);
    b->setFont(FormFont("Arial", 9.75));
    return b;
}

QPushButton *MakeNonDefaultButton(QWidget *parent, const QString &name, const QString &caption, QRect where)
{
    QPushButton *b = MakeButton(parent, name, caption, where);
    b->setAutoDefault(false);
    return b;
}

NumericField *MakeField(QWidget *parent, const QString &name, QRect where)
{
    auto *f = placed(new NumericField(parent), name, where);
    f->setFont(FormFont("Arial", 12));
    return f;
}

SpinButton *MakeSpin(QWidget *parent, const QString &name, QRect where, int spinRate)
{
    auto *s = placed(new SpinButton(parent), name, where);
    s->setSpinRate(spinRate);
    return s;
}
