#pragma once

#include "document/frames/framesamplelist.h" // the lines, returned by value

#include "support/profilesegment.h" // the beams, passed by reference

#include <QList>

// For every line of a view's image, the samples of a frame (as global
// indexes, beam times samples per beam plus sample) whose places in the
// part lie inside a box and fall on that line across x or down y. Lines
// between two that hold samples take the samples of the nearer one, the
// earlier on a tie; lines outside them stay empty.
class LineSampleMap
{
public:
    enum class Direction {
        none,
        alongX,
        alongY
    };
    // The box between (x0, y0) and (x2, y1), in part coordinates.
    struct Box
    {
        double x0 = 0.0;
        double y0 = 0.0;
        double x2 = 0.0;
        double y1 = 0.0;
        bool isDegenerate() const { return !(x2 - x0 > 0.0) || !(y1 - y0 > 0.0); }
    };

    // The line direction of the view types that project a box.
    static Direction directionOf(int viewTypeId);
    // The line count of view type 26: the share that the beams' width takes
    // of the span of the index axis plus that width, rounded up; 0 when the
    // span is not positive.
    static int fanLineCount(int lineCount, const BeamProfile &profile, double indexAxisSpan);
    // lineCount lines; all empty for Direction::none. A beam whose sample
    // step is 0 both ways contributes nothing.
    static QList<FrameSampleList> build(const BeamProfile &profile, int samplesPerBeam, const Box &box, int lineCount,
                                        Direction direction);
};
