// Form geometry in twips: every form places its controls with these.
#pragma once

#include <QRect>

// Pixels for a length in twips: twips * logical DPI / 1440, rounded.
int Twips(double twips);
QRect TwipsRect(int left, int top, int width, int height);
