#pragma once

// Where the elements of a probe lie against the TFM box: the box's index
// range is measured from the array's centre, the elements of a probe on a
// wedge from the wedge's back. The selector tells which offset applies:
// above RoiBoxNode::shiftThreshold the wedge's, else the contact one.
struct ProbePositionRecord
{
    double selector = 0.0;
    double wedgeOffset = 0.0;
    double contactOffset = 0.0;
};
