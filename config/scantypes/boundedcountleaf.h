#pragma once

#include "config/extendedscan/filemarkingleaf.h" // base template: edits mark the file
#include "param/catalogue/catalogueclass.h"      // the count's catalogue class
#include "param/values/valueleaf.h"              // the int value leaf

// The count's limits; a bound below the minimum does not apply (see accept).
QUILLON_CATALOGUE_CLASS(BoundedCountValue, hmi::param::ValueLeaf<hmi::param::IntKindA>,
                        QUILLON_LABELS("Elements per group")
                            QUILLON_DESCRIPTION("Number of elements of the scan fired together")
                                QUILLON_GROUP_LABEL("Elements") QUILLON_DEFAULT(1) QUILLON_MINIMUM(1)
                                    QUILLON_MAXIMUM(1024))

// A count that never exceeds an integer member of its scan, the bound: when
// the bound shrinks below the count, the count falls back to its default.
// Edits mark the open file modified; an unchanged value marks nothing.
class BoundedCountLeaf : public FileMarkingLeaf<BoundedCountValue>
{
    HMI_PARAM_TYPE(BoundedCountLeaf, FileMarkingLeaf<BoundedCountValue>)

public:
    // The count is 1 from the start and watches the bound, which may be null
    // (nothing bounds the count then); the bound outlives the leaf.
    BoundedCountLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *bound);
    ~BoundedCountLeaf() override;

    QString elementTypeName() const override { return typeName(); }

    // Within the limits and not above the bound. A bound below the minimum
    // (a scan without usable elements) counts as the minimum, so that the
    // default stays acceptable: the bound's own validity tells of that scan.
    bool accept(const int &value) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

    hmi::param::Param *bound() const { return m_bound; }

private:
    hmi::param::Param *m_bound;
};
