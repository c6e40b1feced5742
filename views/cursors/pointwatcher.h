#pragma once

#include "param/values/boolleaf.h" // base class

// A parentless flag that a cursor raises through the nodes it watches: any
// change of a watched node raises it, and its transaction-end notification
// tells the cursor to redraw. It reads nothing of the watched nodes, so that
// watching computes no reading.
class PointWatcher : public hmi::param::BoolLeaf
{
    HMI_PARAM_TYPE(PointWatcher, hmi::param::BoolLeaf)

public:
    PointWatcher();
    ~PointWatcher() override;

    void watchedParamChanged(hmi::param::Param *source) override;
};
