/*
 * Converts lengths in twips, 1440 to the inch, to whole pixels at the primary screen's logical
 * resolution.
 */
#include "controls/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

double logicalDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

} // namespace

int Twips(double twips)
{
    // At 96 dpi 1000 twips are 66.67, so 67 pixels.
    return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0));
}

QRect TwipsRect(int left, int top, int width, int height)
{
    // Each value is rounded alone, so the right edge may differ by a pixel from Twips(left +
    // width).
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
