#pragma once

#include "views/cursors/cursorpositionlabel.h" // base class

#include <QPoint>

// The label of a gate beside its line: the gate's amplitude at the point it
// shows, optionally with a second reading, after the layer's name; placed
// next to the line so that it stays inside the view. A gate whose point node
// is gone logs an error at every drawing and shows no label.
class GateReadingLabel : public CursorPositionLabel
{
public:
    // The reading mode and second reading of the layer choose the text:
    // the peak with its sound path, or the crossing with its position along
    // the view's other axis.
    static const char *const peakFormat;
    static const char *const crossingFormat;

    GateReadingLabel(HViewCursor *cursor, const QString &id, hmi::param::Param *point, int side);
    ~GateReadingLabel() override;

    void draw(QPainter *painter) override;
    // The layer's name, then the amplitude at the point with its unit; with
    // the layer's second choice set, in the format of its reading mode
    // with the peak's sound path (mode 0) or its position along the view's
    // other axis (mode 1). Empty once the point is gone; throws
    // std::bad_cast for a layer without two points.
    QString text() const;

    // Where the text's baseline starts for the side, the owning cursor's
    // kind, its three pixels (beside the line, and the line's two ends) and
    // a view of the size. The line beside it: a vertical line puts the
    // label below its lower end, a horizontal one above it, right of its
    // right end while that leaves room, else left of it; any other line
    // puts it in the upper left corner. Never beyond W - 125 + 7, never left
    // of 7.
    static QPoint anchor(int side, int kind, const QPoint &p0, const QPoint &p1, const QPoint &p2, int width,
                         int height);
};
