/*
 * Holds the first beam of a gate and moves it back when the scan loses beams. A change of the beam
 * count only sets a flag; while it is set, reads are limited on the fly, and commit stores the
 * limited value or reject drops the flag.
 */
#include "config/extendedscan/gatefirstbeam.h"

#include "config/extendedscan/extendedscancontext.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <algorithm>

GateFirstBeam::GateFirstBeam(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan)
    : IntValueLeafBravo(parent, name, 0, true)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    watch(scan->beamCountLeaf());
}

GateFirstBeam::~GateFirstBeam() = default;

unsigned int GateFirstBeam::value() const
{
    hmi::param::ParamLocker locker;
    const unsigned int stored = IntValueLeafBravo::value();
    // The first beam 0 never moves: no need to count the beams.
    return m_countChanged && stored > 0 ? std::min(stored, maximum()) : stored;
}

unsigned int GateFirstBeam::maximum() const
{
    const int count = m_scan->gateBeamTotal();
    // Ten beams allow 8 at most, which leaves beams 8 and 9; two beams or fewer allow only 0.
    return count > 2 ? unsigned(count - 2) : 0u;
}

void GateFirstBeam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_scan->beamCountLeaf() && !m_countChanged) {
        m_countChanged = true;
        // Quietly into the transaction, whose end moves the first beam.
        markChanged(true);
    }
    IntValueLeafBravo::watchedParamChanged(source);
}

void GateFirstBeam::commit()
{
    if (m_countChanged) {
        // The flag is what makes value() limit the result, so the value has to be read before the
        // flag is cleared.
        const unsigned int moved = value();
        m_countChanged = false;
        // Those that follow the first beam join the commit.
        setValue(moved);
    }
    // Nothing differs from the saved value, so the changed mark is removed and the base commit is
    // skipped.
    if (IntValueLeafBravo::value() == savedValue()) {
        clearChanged();
        return;
    }
    IntValueLeafBravo::commit();
}

void GateFirstBeam::reject()
{
    m_countChanged = false;
    IntValueLeafBravo::reject();
}
