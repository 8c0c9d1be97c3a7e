// Looping GIF animations from frames drawn in the figure's colours.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>

// The fixed palette: the scene's colours and the blends between them that
// antialiased edges produce. The last entry is kept for transparency.
QList<QRgb> FigurePalette();

class GifWriter
{
public:
    GifWriter(int width, int height, const QList<QRgb> &palette);

    // Adds a frame shown for delayCs hundredths of a second; it is mapped to the
    // palette. A frame equal to the one before only lengthens that one.
    void addFrame(const QImage &image, int delayCs);
    int frameCount() const { return int(m_frames.size()); }
    // The whole file, repeating forever. Throws KinetraError when giflib fails.
    QByteArray encode() const;

private:
    QByteArray quantised(const QImage &image) const;

    struct Frame
    {
        QByteArray pixels;
        int delayCs;
    };
    int m_width;
    int m_height;
    QList<QRgb> m_palette;
    mutable QHash<QRgb, uchar> m_nearest;
    QList<Frame> m_frames;
};
