/*
 * Links the sweep's computed values to the parameter tree: reads go through recompute(), which
 * takes a fresh BeamSweep from the scan, and writes to the current beam or range are translated
 * into the index or count leaf. The angle written is never stored here; the value comes from the
 * selected beam afterwards, so it may differ from the one requested. Since BeamSweep reads rows
 * without checking, the index and count are tested here before its angle and range methods are
 * called in recompute() and maximum().
 */
#include "config/scantypes/beamsweepvalue.h"

#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamselectionleaf.h"

#include "param/core/paramlocker.h"

BeamSweepValue::BeamSweepValue(hmi::param::Param *parent, const QString &name, BeamScanParams *scan, Quantity quantity)
    : ComputedLeaf(parent, name)
    , m_scan(scan)
    , m_quantity(quantity)
{
}

BeamSweepValue::~BeamSweepValue() = default;

bool BeamSweepValue::recompute()
{
    hmi::param::ParamLocker locker;
    if (m_quantity == Quantity::RoundedStop) {
        // The table is computed from the rounded stop: it is not read here.
        m_restsOnBeam = true;
        setComputedValue(m_scan->sweep(false).roundedStop());
        return m_restsOnBeam;
    }
    const BeamSweep sweep = m_scan->sweep(true);
    const int n = sweep.recordCount();
    switch (m_quantity) {
    case Quantity::EffectiveStart:
        setComputedValue(sweep.effectiveStart(&m_restsOnBeam));
        break;
    case Quantity::EffectiveStop:
        setComputedValue(sweep.effectiveStop(&m_restsOnBeam));
        break;
    case Quantity::CurrentBeam: {
        const int index = m_scan->beamIndex()->value();
        const bool onTable = index >= 0 && index < n;
        // In regular mode the angle is calculated from the index, so no row is needed; in table
        // mode the index is itself the row to read.
        m_restsOnBeam = !m_scan->isTableMode() || onTable;
        setComputedValue(m_restsOnBeam ? sweep.currentBeamValue(index) : 0.0);
        break;
    }
    default: {
        const int index = m_scan->beamIndex()->value();
        const int count = m_scan->beamCount()->value();
        // The range is measured on the table in both modes: it needs the
        // current beam and the last beam of the range on it.
        const bool currentOnTable = n > 0 && (!m_scan->isTableMode() || (index >= 0 && index < n));
        // The test has to come first, because in table mode currentBeamValue() reads the row at
        // index. The n used otherwise is one past the last row and makes the next test fail.
        const int current = currentOnTable ? sweep.currentBeamTableIndex(sweep.currentBeamValue(index)) : n;
        // With 10 rows and the current beam on row 7, a count of 3 ends on row 9 and is valid; a
        // count of 4 would need row 10 and gives 0.0, marked as resting on no beam.
        m_restsOnBeam = current < n && count >= 1 && current + count - 1 < n;
        setComputedValue(m_restsOnBeam ? sweep.beamRange(index, count) : 0.0);
        break;
    }
    }
    // A value on no beam is kept but not taken as computed: the next read
    // tries again.
    return m_restsOnBeam;
}

bool BeamSweepValue::setValue(const double &value)
{
    if (m_quantity != Quantity::CurrentBeam && m_quantity != Quantity::BeamRange)
        return ComputedLeaf::setValue(value);
    hmi::param::ParamLocker locker;
    const BeamSweep sweep = m_scan->sweep(true);
    const int index = m_scan->beamIndex()->value();
    // The index may come out as -1 or the number of records; it is passed on unclamped, and the
    // index leaf's own limits decide.
    if (m_quantity == Quantity::CurrentBeam)
        return m_scan->beamIndex()->setValue(sweep.beamIndexFor(value, index));
    return m_scan->beamCount()->setValue(sweep.beamCountFor(value, index, m_scan->beamCount()->value()));
}

double BeamSweepValue::minimum() const
{
    if (m_quantity == Quantity::CurrentBeam) {
        hmi::param::ParamLocker locker;
        return m_scan->sweep(true).currentBeamMinimum();
    }
    if (m_quantity == Quantity::BeamRange)
        return 0.0;
    return ComputedLeaf::minimum();
}

double BeamSweepValue::maximum() const
{
    hmi::param::ParamLocker locker;
    if (m_quantity == Quantity::CurrentBeam)
        return m_scan->sweep(true).currentBeamMaximum();
    if (m_quantity == Quantity::BeamRange) {
        const BeamSweep sweep = m_scan->sweep(true);
        const int index = m_scan->beamIndex()->value();
        // An empty table, or a table-mode index outside it, leaves no row to measure from, so this
        // returns before currentBeamValue() would read one.
        if (sweep.recordCount() == 0 || (m_scan->isTableMode() && (index < 0 || index >= sweep.recordCount())))
            return 0.0;
        const int current = sweep.currentBeamTableIndex(sweep.currentBeamValue(index));
        // In regular mode the current beam can lie beyond the last row; the lookup then returns
        // the record count, and the range can only be 0.
        return current < sweep.recordCount() ? sweep.beamRangeMaximum(index) : 0.0;
    }
    return ComputedLeaf::maximum();
}
