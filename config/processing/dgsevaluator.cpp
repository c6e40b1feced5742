/*
 * Resolves the DGS inputs by name from the tree around its node: the scan's own members, the DGS
 * settings below the scan, the probes the scan refers to, and the part of the configuration root.
 * Apart from the current distance and the diagram cache it keeps no values, so a read sees the
 * value of the moment. Methods that take the global lock call others that take it again, so the
 * lock must be re-entrant; a caller that needs several values from one state holds it around them.
 * setScanGain is the one writer to the tree here, and appliedGain reads back what it stored.
 */
#include "config/processing/dgsevaluator.h"

#include "config/configroot.h"
#include "config/part/detachedsource.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scangainparam.h"
#include "config/structurenodes/refcountedpairnode.h"

#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "param/core/typednodebypath.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QVariant>

#include <cmath>

namespace dgsevaluator {

const char kGroupKey[] = "dgsParams";
const char kGainKey[] = "gain";
const char kReferenceGainKey[] = "gainRef";
const char kVelocityKey[] = "soundVelocity";
const char kTransmitterKey[] = "probeNameTx";
const char kReceiverKey[] = "probeNameRx";
const char kFrequencyKey[] = "frequency";
const char kNearFieldKey[] = "nearField";
// The part's coefficient of the curve gain, in decibels per millimetre.
const char kPartCoefficientKey[] = "extraLength";
constexpr double kGainTolerance = 1.0e-9;

hmi::param::Leaf *leafOf(hmi::param::Param *parent, const char *key)
{
    // One check covers a null result and a member that is no leaf, so callers use the returned
    // pointer unchecked.
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(parent->child(QLatin1String(key)));
    if (!leaf)
        throw HException(QStringLiteral("%1 has no value %2").arg(parent->path(), QLatin1String(key)),
                         HException::MissingElement);
    return leaf;
}

double number(hmi::param::Param *parent, const char *key)
{
    return leafOf(parent, key)->variantValue().toDouble();
}

} // namespace dgsevaluator

using hmi::param::ParamLocker;
using namespace dgsevaluator;

DgsEvaluator::DgsEvaluator(hmi::param::Param *node)
    : SampleAxis(node)
    , m_diagramCache(std::make_unique<GeneralDgsDiagramCache>())
{
}

DgsEvaluator::~DgsEvaluator() = default;

// Static, and able to start from a node under the scan, since DgsNode needs the settings while its
// base is still being constructed.
ProcessingConfigGroup *DgsEvaluator::groupOf(hmi::param::Param *node)
{
    return hmi::param::typedChild<ProcessingConfigGroup>(scanElementOf(node), QLatin1String(kGroupKey));
}

ProcessingConfigGroup *DgsEvaluator::group() const
{
    ParamLocker locker;
    return groupOf(node());
}

double DgsEvaluator::channelFactor(int channel) const
{
    ParamLocker locker;
    return group()->tolerances()->childAt(channel)->child(QStringLiteral("tol"))->variantValue().toDouble();
}

bool DgsEvaluator::stepsEnabled() const
{
    ParamLocker locker;
    return group()->split()->value();
}

bool DgsEvaluator::linearFit() const
{
    ParamLocker locker;
    return group()->linear()->value();
}

int DgsEvaluator::channelCount() const
{
    ParamLocker locker;
    return int(group()->subCurveCount()->value());
}

double DgsEvaluator::scanNumber(const char *key) const
{
    ParamLocker locker;
    return number(scanElement(), key);
}

double DgsEvaluator::scanGain() const
{
    return scanNumber(kGainKey);
}

double DgsEvaluator::referenceGain() const
{
    return scanNumber(kReferenceGainKey);
}

double DgsEvaluator::velocity() const
{
    return scanNumber(kVelocityKey);
}

double DgsEvaluator::appliedGain() const
{
    ParamLocker locker;
    // The names cross here: the DGS settings' referenceGain holds the gain last applied, whereas
    // the method referenceGain() reads the scan's gainRef.
    return group()->referenceGain()->value();
}

void DgsEvaluator::setScanGain(double gain)
{
    ParamLocker locker;
    ProcessingConfigGroup *dgs = group();
    dgs->referenceGain()->setValue(gain);
    hmi::param::Leaf *reference = leafOf(scanElement(), kReferenceGainKey);
    // Has to stay a named local: it lives to the end of the method and so spans the write of the
    // reference gain in the last line.
    const DetachedSource detached(dgs->partDependence(), reference);
    hmi::param::Leaf *scanGainLeaf = leafOf(scanElement(), kGainKey);
    // When another transaction holds the scan's gain, only this write is skipped; the applied gain
    // and the reference gain still take the new value.
    if (!scanGainLeaf->isLockedByOtherTransaction()
        && !fuzzyEqual(scanGainLeaf->variantValue().toDouble(), gain, kGainTolerance))
        scanGainLeaf->setVariant(gain);
    reference->setVariant(gain);
}

bool DgsEvaluator::acceptsScanGain(double gain) const
{
    ParamLocker locker;
    const auto *leaf = dynamic_cast<const ScanConfig::ScanGainParam *>(leafOf(scanElement(), kGainKey));
    // Both limits are accepted. A gain member of another type has no range to test here, and being
    // finite is then enough.
    return std::isfinite(gain) && (!leaf || (gain >= leaf->minimum() && gain <= leaf->maximum()));
}

ProbeConfig *DgsEvaluator::probe(const char *referenceKey) const
{
    ParamLocker locker;
    auto *reference = dynamic_cast<ProbeParamRef *>(scanElement()->child(QLatin1String(referenceKey)));
    try {
        return reference ? reference->target() : nullptr;
    } catch (const HException &) {
        // A reference that cannot reach its probe list designates no probe.
        return nullptr;
    }
}

double DgsEvaluator::frequency() const
{
    ParamLocker locker;
    ProbeConfig *transmitter = probe(kTransmitterKey);
    // DgsDiagramContext recognises the missing probe by a frequency below 0, so this value must
    // stay negative.
    return transmitter ? number(transmitter, kFrequencyKey) : -1.0;
}

double DgsEvaluator::probeNearField() const
{
    ParamLocker locker;
    ProbeConfig *transmitter = probe(kTransmitterKey);
    return transmitter ? number(transmitter, kNearFieldKey) : 0.0;
}

double DgsEvaluator::receiverNearField() const
{
    ParamLocker locker;
    ProbeConfig *receiver = probe(kReceiverKey);
    return receiver ? number(receiver, kNearFieldKey) : 0.0;
}

double DgsEvaluator::partCoefficient() const
{
    ParamLocker locker;
    auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(scanElement()));
    if (!root || !root->part())
        throw HException(QStringLiteral("%1 lies in no configuration with a part").arg(scanElement()->path()),
                         HException::MissingElement);
    return number(root->part(), kPartCoefficientKey);
}

double DgsEvaluator::setCurrentIndex(int index)
{
    // DgsDiagramContext::referenceKey uses this distance for side-drilled holes, so it has to be
    // set for the sample in question before the key is asked for.
    m_currentDistance = positionOf(index);
    return m_currentDistance;
}

DgsDiagram DgsEvaluator::buildDiagram()
{
    ParamLocker locker;
    ProbeConfig *receiver = probe(kReceiverKey);
    // A receiving probe with its own diagram settles the matter; the cache and its refusing state
    // stay untouched.
    if (receiver && !receiver->dgsData()->isEmpty())
        return receiver->dgsData()->value();
    const double size = group()->effectiveDiameter()->value();
    const double nearField = receiverNearField();
    // Taken before the lookup, which may change the state; the warning belongs to the step from
    // accepting to refusing.
    const bool wasRefusing = m_diagramCache->isRefusing();
    DgsDiagram diagram = m_diagramCache->diagram(size, nearField);
    // Once for each run of unusable settings: the curves are rebuilt often.
    if (m_diagramCache->isRefusing() && !wasRefusing)
        logWarning(QStringLiteral("%1: no DGS diagram for a transducer size of %2 and a near field of %3; "
                                  "both must be above 0")
                       .arg(node()->path(), QString::number(size), QString::number(nearField)));
    return diagram;
}
