// The small pictures of the forms, drawn with the exercises' figure.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

struct NamedPicture
{
    QString fileName;
    QImage image;
};

// banner.png, done.png, splash.png, options.png, kinetra.png and splashl.png.
QList<NamedPicture> FormPictures();

// The program icon for the hicolor theme: PNGs from 16 to 256 pixels, named by
// their place in the theme ("48x48/apps/kinetra.png"), and the scalable drawing.
QList<NamedPicture> ThemeIcons();
QByteArray ScalableIcon();
