#pragma once

#include "config/extendedscan/extendedscanconfig.h" // base class

class BoundedCountLeaf;
class InclusiveCountLeaf;

// The extended scan structure with a count that never exceeds the number of
// the scan's active transmitting elements: the span from the first to the
// last active element (InclusiveCountLeaf, "activeElementCountTx") bounds
// the count (BoundedCountLeaf, "boundedCount"). Both are children of the
// scan element like the other members.
class BoundedCountScanConfig : public ExtendedScanConfig
{
public:
    explicit BoundedCountScanConfig(KindTaggedNode *element);
    ~BoundedCountScanConfig() override;

    InclusiveCountLeaf *countBound() const { return m_countBound; }
    BoundedCountLeaf *boundedCount() const { return m_boundedCount; }

private:
    InclusiveCountLeaf *m_countBound;
    BoundedCountLeaf *m_boundedCount;
};
