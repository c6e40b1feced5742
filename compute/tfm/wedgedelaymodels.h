#pragma once

#include "compute/tfm/tfmdelaymodel.h" // base class

// The delay models of a probe on a wedge, by the segments of the path in the
// part as for the contact models: every leg runs from the element through
// the wedge to its crossing of the contact face (wedgeCrossing), then in
// the part to the point or its mirror image. A leg that crosses outside the
// face has no path, and neither has any pair that uses it.

#define QUILLON_WEDGE_DELAY_MODEL(Name)                                                            \
    class Name final : public ClonableDelayModel<Name>                                             \
    {                                                                                              \
    public:                                                                                        \
        using ClonableDelayModel::ClonableDelayModel;                                              \
                                                                                                   \
    protected:                                                                                     \
        ElementTimes travelTimes(const QPointF &element, const QPointF &point) const override;     \
        bool legsMayMiss() const override { return true; }                                         \
    };

QUILLON_WEDGE_DELAY_MODEL(WedgeDelayModel2)
QUILLON_WEDGE_DELAY_MODEL(WedgeDelayModel3)
QUILLON_WEDGE_DELAY_MODEL(WedgeDelayModel4)
QUILLON_WEDGE_DELAY_MODEL(WedgeDelayModel5)
QUILLON_WEDGE_DELAY_MODEL(WedgeDelayModel6)
QUILLON_WEDGE_DELAY_MODEL(WedgeDelayModel7)

#undef QUILLON_WEDGE_DELAY_MODEL
