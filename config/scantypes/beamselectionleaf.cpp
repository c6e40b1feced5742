/*
 * Limits the current beam index and the beam count against the table as it stands when asked, so
 * that index plus count never runs past the last beam. The count's maximum depends on the index
 * leaf, while the index's maximum does not depend on the count.
 */
#include "config/scantypes/beamselectionleaf.h"

#include "config/scantypes/beamscanparams.h"

#include "param/core/paramlocker.h"

#include <algorithm>

BeamSelectionLeaf::BeamSelectionLeaf(hmi::param::Param *parent, const QString &name, BeamScanParams *scan,
                                     Selection selection)
    : ValueLeaf(parent, name, selection == Selection::Count ? 1 : 0)
    , m_scan(scan)
    , m_selection(selection)
{
}

BeamSelectionLeaf::~BeamSelectionLeaf() = default;

int BeamSelectionLeaf::defaultValue() const
{
    return m_selection == Selection::Count ? 1 : 0;
}

int BeamSelectionLeaf::minimum() const
{
    return defaultValue();
}

// A scan without beams keeps the first beam and a count of one.
int BeamSelectionLeaf::maximum() const
{
    hmi::param::ParamLocker locker;
    const int beams = std::max(m_scan->beamTableSize(), 1);
    if (m_selection == Selection::Index)
        return beams - 1;
    // Clamping keeps the result from 1 to beams even if the index lies outside the table. With 10
    // beams and index 7 the count may reach 3, for beams 7, 8 and 9.
    const int index = std::min(std::max(m_scan->beamIndex()->value(), 0), beams - 1);
    return beams - index;
}
