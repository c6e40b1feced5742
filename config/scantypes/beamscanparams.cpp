/*
 * Builds the settings and derived values of a beam scan and answers questions about its angular
 * sweep. The constructor creates the leaves under the element and links them in two ways: watch()
 * lets one setting react to another, addDependency() names the inputs of a computed value. sweep()
 * gathers start, stop, resolution and, on request, the records of the beam table into one
 * BeamSweep. fillScanRecord() then copies the validated settings into a scan record, adding part
 * and wedge data in table mode.
 */
#include "config/scantypes/beamscanparams.h"

#include "config/extendedscan/focalisationleaves.h"
#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/beamselectionleaf.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/wedge/wedgeparams.h"

#include "param/catalogue/scansubgroupepsilon.h"
#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/values/computedleaf.h"

#include "support/arcsandangles.h"
#include "support/hexception.h"

#include <cmath>

namespace beamscanparams {

using Role = beamscansetting::Role;
using Quantity = BeamSweepValue::Quantity;

// The focalisation under which the record carries the wedge and depth grid.
constexpr int kWedgeGridFocalisation = 4;

// Returns the first part section among the direct children of the configuration root. Null means
// either that there is none or that the lookup threw an HException, so callers must test the
// result.
PartConfig *partOf(KindTaggedNode *element)
{
    try {
        for (hmi::param::Param *section : hmi::param::findConfigRoot(element)->children()) {
            if (auto *part = dynamic_cast<PartConfig *>(section))
                return part;
        }
    } catch (const HException &) {
    }
    return nullptr;
}

} // namespace beamscanparams

BeamScanParams::BeamScanParams(KindTaggedNode *element)
    : ExtendedScanConfig(element)
{
    using namespace beamscanparams;
    hmi::param::ParamLocker locker;
    // Keeps the creation order for the destructor, which deletes exactly what was passed through
    // here. A new member created without it would not be deleted there.
    auto add = [this](auto *member) {
        m_beamMembers.append(member);
        return member;
    };
    hmi::param::Param *table = beamRecords();
    hmi::param::Param *tableFlagLeaf = probePathFlag();

    m_offsetLength = add(new BeamScanOffset(element, QStringLiteral("offsetLength"), this, Role::OffsetLength, 0.0));
    m_offsetLength->watch(focalisation());
    m_angularResolution = add(new BeamScanAngle(element, QStringLiteral("angularResolution"), this,
                                                Role::AngularResolution, initialAngularResolution));
    m_depthResolution = add(new BeamScanDepth(element, QStringLiteral("depthResolution"), this, Role::DepthResolution,
                                              initialDepthResolution));
    m_depthResolution->watch(focalisation());
    m_startAngle =
        add(new BeamScanAngle(element, QStringLiteral("startAngle"), this, Role::StartAngle, initialStartAngle));
    m_stopAngleUser =
        add(new BeamScanAngle(element, QStringLiteral("stopAngleUser"), this, Role::StopAngle, initialStopAngle));
    // Watched only once every setting exists: a reaction reads them all.
    for (hmi::param::Param *source : {static_cast<hmi::param::Param *>(focalisation()), tableFlagLeaf, table})
        m_angularResolution->watch(source);
    // Reactions run one way: resolution feeds start, and both feed the stop. Adding a watch in the
    // opposite direction would close a loop.
    m_startAngle->watch(m_angularResolution);
    m_startAngle->watch(table);
    for (hmi::param::Param *source :
         {static_cast<hmi::param::Param *>(m_startAngle), static_cast<hmi::param::Param *>(m_angularResolution), table})
        m_stopAngleUser->watch(source);

    m_beamIndex =
        add(new BeamSelectionLeaf(element, QStringLiteral("beamIndex"), this, BeamSelectionLeaf::Selection::Index));
    m_beamCount =
        add(new BeamSelectionLeaf(element, QStringLiteral("beamCount"), this, BeamSelectionLeaf::Selection::Count));

    // The computed values are created in dependency order, since addDependency() needs the input
    // to exist: rounded stop, effective start and stop, current beam, then beam range.
    m_roundedStop = add(new BeamSweepValue(element, QStringLiteral("stopAngle"), this, Quantity::RoundedStop));
    // The table mode decides between the stop as set and the rounded one.
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_startAngle), static_cast<hmi::param::Param *>(m_stopAngleUser),
          static_cast<hmi::param::Param *>(m_angularResolution), tableFlagLeaf})
        m_roundedStop->addDependency(input);
    m_effectiveStart =
        add(new BeamSweepValue(element, QStringLiteral("effectiveStartAngle"), this, Quantity::EffectiveStart));
    m_effectiveStart->addDependency(m_startAngle);
    m_effectiveStart->addDependency(table);
    m_effectiveStop =
        add(new BeamSweepValue(element, QStringLiteral("effectiveStopAngle"), this, Quantity::EffectiveStop));
    m_effectiveStop->addDependency(m_roundedStop);
    m_effectiveStop->addDependency(table);
    m_currentBeamValue =
        add(new BeamSweepValue(element, QStringLiteral("currentBeamAngle"), this, Quantity::CurrentBeam));
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_effectiveStart), static_cast<hmi::param::Param *>(m_effectiveStop),
          static_cast<hmi::param::Param *>(m_angularResolution), static_cast<hmi::param::Param *>(m_beamIndex)})
        m_currentBeamValue->addDependency(input);
    m_beamRange = add(new BeamSweepValue(element, QStringLiteral("beamRangeAngle"), this, Quantity::BeamRange));
    for (hmi::param::Param *input : {table, static_cast<hmi::param::Param *>(m_currentBeamValue),
                                     static_cast<hmi::param::Param *>(m_angularResolution), tableFlagLeaf,
                                     static_cast<hmi::param::Param *>(m_beamCount)})
        m_beamRange->addDependency(input);
    m_lengthSubgroup = add(new ScanSubgroupEpsilon(element, QStringLiteral("beamSubgroup")));
}

BeamScanParams::~BeamScanParams()
{
    hmi::param::ParamLocker locker;
    // Reverse order of creation, so a computed value goes before the inputs it depends on.
    for (int i = m_beamMembers.size() - 1; i >= 0; --i)
        delete m_beamMembers.at(i);
}

bool BeamScanParams::isTableMode() const
{
    // Asks the base class's test of the scan, whereas tableFlag() reads the flag leaf alone. The
    // two can differ, and sweep() passes both.
    return isFlaggedBeamSecondaryTfmOrOmegaScan();
}

bool BeamScanParams::tableFlag() const
{
    hmi::param::ParamLocker locker;
    return probePathFlag()->value();
}

int BeamScanParams::focalisationValue() const
{
    hmi::param::ParamLocker locker;
    return static_cast<int>(focalisation()->value());
}

double BeamScanParams::partThickness() const
{
    hmi::param::ParamLocker locker;
    const PartConfig *part = beamscanparams::partOf(element());
    // Without a part the result is 0.0, which a caller cannot tell from a thickness of zero.
    return part ? part->thickness()->value() : 0.0;
}

BeamSweep BeamScanParams::sweep(bool withTable) const
{
    // Held across all the reads so that they belong together. tableFlag() takes the lock again
    // inside this hold, so nested holds must stay possible.
    hmi::param::ParamLocker locker;
    BeamRecords records;
    if (withTable) {
        auto *table = static_cast<BeamRecordTable *>(beamRecords());
        // The table is brought up to date before its records are read; otherwise the sweep could
        // be built from outdated beams. Without withTable the records stay empty.
        table->updateIfNeeded();
        records = table->records();
    }
    return BeamSweep(records, m_startAngle->value(), m_stopAngleUser->value(), m_angularResolution->value(),
                     isTableMode(), tableFlag());
}

int BeamScanParams::beamTableSize() const
{
    hmi::param::ParamLocker locker;
    auto *table = static_cast<BeamRecordTable *>(beamRecords());
    // Refreshing first makes the size match the current settings.
    table->updateIfNeeded();
    return table->records().size();
}

double BeamScanParams::effectiveStep()
{
    // The table is only refreshed and read when its flag is set; otherwise the step comes from the
    // settings alone.
    return sweep(tableFlag()).effectiveStep();
}

// Returns false at the first invalid setting, with the fields before it already written: an
// invalid stop angle leaves startAngle filled in. Use the record only after true.
bool BeamScanParams::fillScanRecord(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    if (!ExtendedScanConfig::fillScanRecord(record))
        return false;
    // Converts angles from the unit of the settings to that of the record; start, stop and step
    // must share it.
    const double factor = angleMultiplier / angleDivisor;
    if (!m_startAngle->isValid())
        return false;
    record.startAngle = m_startAngle->value() * factor;
    if (!m_stopAngleUser->isValid())
        return false;
    // Validity is tested on the stop the user set, but the value stored is the rounded stop
    // computed from it.
    record.stopAngle = m_roundedStop->value() * factor;
    if (!m_angularResolution->isValid())
        return false;
    record.angularStep = factor * m_angularResolution->value();
    if (isTableMode()) {
        // If no part is found, the radius, thickness and partSet keep what the record already
        // held.
        if (PartConfig *part = beamscanparams::partOf(element())) {
            record.partRadius = part->radius()->value();
            record.thickness = part->thickness()->value();
            record.partSet = true;
        }
        if (focalisationValue() == beamscanparams::kWedgeGridFocalisation) {
            // The cast also gives null for a null target, so a missing probe ends in the exception
            // below, not in a false return.
            auto *probe = dynamic_cast<ProbeConfig *>(probeNameRx()->target());
            if (!probe) {
                throw HException(QStringLiteral("%1: the receiving probe is no probe").arg(element()->path()),
                                 HException::MissingObject);
            }
            // Treats the wedge length as a chord and stores the matching arc at the part radius,
            // so the radius must be set first.
            record.wedgeArc = arcLengthFromChord(record.partRadius, probe->wedge()->length()->value());
            record.depthStep = m_depthResolution->value();
            // Rounds the number of steps up and adds one for the starting sample: thickness 10
            // with step 3 gives ceil(3.33) + 1 = 5, and with step 2.5 gives 4 + 1 = 5.
            record.depthSampleCount = int(std::ceil(record.thickness / record.depthStep) + 1);
        }
    }
    record.sweepOffset = m_offsetLength->value();
    return true;
}
