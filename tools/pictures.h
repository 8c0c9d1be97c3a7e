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
