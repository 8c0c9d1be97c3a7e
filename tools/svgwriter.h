// Vector drawing into SVG text: a paint device whose painter records filled and
// stroked shapes as SVG paths. Enough for the figure and the program icon (solid
// pens and brushes, transforms); images and gradients are not written.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>

class QPainter;

// Paints with `paint` on a canvas of `size` units and returns the SVG document.
QByteArray PaintSvg(QSize size, const std::function<void(QPainter &)> &paint);
