#pragma once

#include <QLine>
#include <QPen>
#include <QSize>
#include <QVector>

class QPainter;

// The dashed guides drawn over a view at every multiple of the beam's path
// through the part wall along one side. The range of a side is what the
// view gives for it: the values a and b at the two ends of its pixel
// extent, and whether the lines cut that side vertically.
class SkipLines
{
public:
    struct Range
    {
        double a = 0.0;
        double b = 0.0;
        int pixels = 0;
        bool vertical = true;
    };
    enum Side : int {
        noSide = 0,
        side1 = 1,
        side2 = 2
    };

    // The side whose range a layout mode's lines follow, and whether it
    // runs reversed; noSide for the layouts that show no skip lines.
    static Side sideOfLayout(int layoutMode, bool &reversed);
    // The lines at 0, step, 2 step ... (count values) that fall inside the
    // range, across an image of the size. Nothing for a range of no extent
    // or a step that would not advance.
    static QVector<QLine> lines(const Range &range, bool reversed, double step, int count, const QSize &image);
    // Blue, dashed, one device pixel wide.
    static QPen pen();
    static void paint(QPainter &painter, const QVector<QLine> &lines);
};
