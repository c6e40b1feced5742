/*
 * Builds the level, mark extent, range ratio and bounds of a cursor point as its children and
 * works out their values. The mark extent is computed from the level, the range ratio from the
 * point's amplitude and the source scan. Derived members register what they follow in their
 * constructors and store their result in recompute. The level must exist first, since later
 * members ask the point for it while they are built. An HException from reading the scan is caught
 * and logged here, so it ends neither construction nor a recompute.
 */
#include "config/layers/boundedcursorparams.h"

#include "config/layers/boundedcursorsubgroup.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/units/valuetext.h"
#include "param/values/parentorthrow.h"
#include "param/values/prevalidation.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace boundedcursorparams {

const char *const kContext = "BoundedCursorParams";
// An amplitude this close to zero gives no ratio.
constexpr double kZeroAmplitude = 1e-12;

// A bound as the refusal shows it: a bound that stands for no limit says so
// in a word when its digits would be longer.
QString boundText(double bound)
{
    const QString text = hmi::param::valueText(bound);
    const bool unbounded =
        bound == std::numeric_limits<double>::max() || bound == std::numeric_limits<double>::lowest();
    // Both conditions must hold: an ordinary bound keeps its digits however long they are, and an
    // unlimited one keeps a text of up to six characters.
    return unbounded && text.length() > 6 ? hmi::param::typedleaf::unlimitedWord() : text;
}

} // namespace boundedcursorparams

BoundedCursorParams::Level::Level(Param *parent, const QString &name)
    : EntryC018(parent, name, 0.0)
{
}

BoundedCursorParams::Level::~Level() = default;

int BoundedCursorParams::Level::preValidate(QString *message)
{
    // The group's own check, not its members': asking it to validate its
    // children would come back here.
    Param *group = parentOrThrow(parentOrThrow(this));
    if (group->preValidate(message) == hmi::param::PreValidation::Invalid)
        return hmi::param::PreValidation::Invalid;
    ParamLocker locker;
    // Read once, so that the acceptance test and the choice of message judge the same value.
    const double current = value();
    if (accept(current))
        return hmi::param::PreValidation::Valid;
    // The pointer is tested before the string. A null string gets no wording, while an empty but
    // non-null one goes on to wordsRefusal; only when that returns true does one of the texts
    // below replace the message.
    if (!message || message->isNull() || !hmi::param::typedleaf::wordsRefusal(*this, message))
        return hmi::param::PreValidation::Invalid;
    // A value can be refused although it lies within the limits; naming the range would then
    // explain nothing.
    if (withinLimits(current)) {
        *message = QCoreApplication::translate(boundedcursorparams::kContext, "%1: the value of %2 is refused.")
                       .arg(pathText(), objectName());
        return hmi::param::PreValidation::Invalid;
    }
    *message = QCoreApplication::translate(boundedcursorparams::kContext, "%1: %2 lies outside %3 to %4.")
                   .arg(pathText(), objectName(), boundedcursorparams::boundText(minimum()),
                        boundedcursorparams::boundText(maximum()));
    return hmi::param::PreValidation::Invalid;
}

BoundedCursorParams::MarkExtent::MarkExtent(BoundedCursorParams *group, const QString &name)
    : EntryC024(group, name)
    , m_group(group)
{
    addDependency(group->level());
}

BoundedCursorParams::MarkExtent::~MarkExtent() = default;

bool BoundedCursorParams::MarkExtent::recompute()
{
    double level = m_group->level()->value();
    // The negated test also takes NaN, which stays NaN through the sign change and the root.
    if (!(level >= 0.0))
        level = -level;
    // A level of 25 gives sqrt(0.25) * 10 = 5, and so does -25; a level of 100 gives the full 10.
    setComputedValue(std::sqrt(level / 100.0) * fullExtent);
    return true;
}

BoundedCursorParams::RangeRatio::RangeRatio(BoundedCursorParams *group, const QString &name)
    : EntryC025(group, name)
    , m_group(group)
{
    ParamLocker locker;
    // Registered ahead of the scan lookup, so these three stay in place when the lookup throws.
    addDependency(group->beamIndex());
    addDependency(group->amplitude());
    addDependency(group->level());
    try {
        const SourceScan scan(*LayerProperties::fileNodeOf(this));
        addDependency(scan.rangeLeaf());
        addDependency(scan.config().startPath());
    } catch (const HException &e) {
        logError(QStringLiteral("%1 does not follow its scan: %2").arg(path(), e.message()));
    }
}

BoundedCursorParams::RangeRatio::~RangeRatio() = default;

bool BoundedCursorParams::RangeRatio::recompute()
{
    double ratio = 0.0;
    try {
        const SourceScan scan(*LayerProperties::fileNodeOf(this));
        const double amplitude = m_group->amplitude()->value();
        ratio = scan.startValue();
        // With an amplitude this small the division is skipped and the start value stands alone.
        if (!isNearZero(amplitude, boundedcursorparams::kZeroAmplitude)) {
            double r = scan.rangeValue() / amplitude;
            if (!(r >= 0.0))
                r = -r;
            // With start 2, range 50 and amplitude -200, r goes from -0.25 to 0.25 and the ratio
            // is 2 + 0.5 * 10 = 7.
            ratio += std::sqrt(r) * MarkExtent::fullExtent;
        }
        if (m_failing)
            logInfo(QStringLiteral("%1 reads its scan again").arg(path()));
        // Cleared only once every scan read above has succeeded, so the recovery is logged once
        // per failure.
        m_failing = false;
    } catch (const HException &e) {
        // Read at every paint: one line when the failure starts.
        if (!m_failing)
            logError(QStringLiteral("%1 cannot read its scan: %2").arg(path(), e.message()));
        m_failing = true;
    }
    // Outside the try block: when the scan lookup itself throws, the initial 0 replaces the
    // previous value.
    setComputedValue(ratio);
    return true;
}

BoundedCursorParams::BoundedCursorParams(Param *parent, const QString &name)
    : CursorMeasurements(parent, name)
{
    ParamLocker locker;
    // The members are children: a throw while they are built takes those
    // built so far down with the point.
    m_level = new Level(this, QStringLiteral("levelPercent"));
    // From here on the order matters: this member and the next take level() in their constructors,
    // and so does the margin inside the bounds.
    m_markExtent = new MarkExtent(this, QStringLiteral("reach"));
    m_rangeRatio = new RangeRatio(this, QStringLiteral("rat"));
    m_bounds = new BoundedCursorSubgroup(this, QStringLiteral("bounds"));
}

// The members go in the reverse order of their making, before the point's
// own members.
BoundedCursorParams::~BoundedCursorParams()
{
    ParamLocker locker;
    delete m_bounds;
    delete m_rangeRatio;
    delete m_markExtent;
    delete m_level;
}

QDomElement BoundedCursorParams::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    // The qualified call passes over CursorMeasurements, the direct base, and uses the entry's own
    // writing; readXml must stay its counterpart.
    return CursorMeasurementsEntry::writeXml(snapshot);
}

void BoundedCursorParams::readXml(const QDomElement &element)
{
    CursorMeasurementsEntry::readXml(element);
}
