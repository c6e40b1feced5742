/*
 * Gives the members of a probe their limits, defaults and enabled state, mostly taken from the
 * probe that is their parent: its kind, its conventional flag and its element limit. A leaf
 * without such a probe falls back to its base class or to a fixed answer. Element count, row count
 * and first element are checked against each other through the probe's elementsFit(), each passing
 * its own candidate with the current values of the other two. Several leaves return to a default
 * when the kind leaf changes. Writing the kind leaf has the list replace the whole probe.
 */
#include "config/probe/probememberleaves.h"

#include "config/part/storedvaluecheck.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probeentries.h"
#include "config/probe/probekindtypename.h"
#include "config/probe/probelist.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/stacktrace.h"

#include <algorithm>
#include <exception>

namespace probemembers {

const ProbeConfig *probeOf(const hmi::param::Param &member)
{
    hmi::param::ParamLocker locker;
    return dynamic_cast<const ProbeConfig *>(member.parentParam());
}

bool editableUnderReadOnly(const hmi::param::Param &member)
{
    const ProbeConfig *probe = probeOf(member);
    return !probe || !probe->isReadOnly();
}

bool enabledFor(const hmi::param::Param &member, Enabling enabling)
{
    const ProbeConfig *probe = probeOf(member);
    if (!probe)
        return true;
    switch (enabling) {
    case Enabling::Always:
        return true;
    case Enabling::PhasedArrayOnly:
        return !probe->conventionalFlag();
    case Enabling::ConventionalOnly:
        return probe->conventionalFlag();
    case Enabling::SecondRowOnly:
        // Conventional probes and AlphaProbeKind are ruled out, so a probe of BetaProbeKind passes
        // as long as its conventional flag is off.
        return !probe->conventionalFlag() && probe->probeKind() != AlphaProbeKind;
    }
    return true;
}

} // namespace probemembers

ProbeReadOnlyLeaf::ProbeReadOnlyLeaf(hmi::param::Param *parent, const QString &name)
    : FlagLeaf(parent, name)
{
    setEditState(LockedEdit);
}

ProbeReadOnlyLeaf::~ProbeReadOnlyLeaf() = default;

ProbeKindLeaf::~ProbeKindLeaf() = default;

bool ProbeKindLeaf::recompute()
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    if (!probe)
        return false;
    const int kind = probe->probeKind();
    // The range is tested before the cast, so no number outside the enum is stored as a kind.
    if (kind < 0 || kind >= hmi::param::EnumLeaf<FiveWayChoiceD>::valueCount)
        return false;
    setComputedValue(FiveWayChoiceD(kind));
    return true;
}

// True only when the probe was replaced. A lock held by another transaction, destruction in
// progress, an equal kind and a failed replacement all give false.
bool ProbeKindLeaf::setValue(const FiveWayChoiceD &kind)
{
    hmi::param::ParamLocker locker;
    if (isLockedByOtherTransaction())
        return false;
    const QString kindName = hmi::param::enumValueName(kind);
    if (isBeingDestroyed()) {
        logWarning(QStringLiteral("%1: the probe is being destroyed, its kind stays instead of becoming %2; at: %3")
                       .arg(path(), kindName, stackTrace(10).join(QStringLiteral("; "))));
        return false;
    }
    if (kind == value())
        return false;
    auto *probe = dynamic_cast<ProbeConfig *>(parentParam());
    auto *list = probe ? dynamic_cast<ProbeList *>(probe->parentParam()) : nullptr;
    try {
        if (!list)
            throw HException(QStringLiteral("the probe is in no probe list"), HException::MissingObject);
        // On success the old probe is removed and this leaf goes with it, so nothing after this
        // call may use a member; only the failure path still does.
        list->replaceProbe(probe, typeNameForProbeKind(int(kind)));
    } catch (const std::exception &error) {
        logError(QStringLiteral("%1: the probe cannot become a probe of the kind %2: %3")
                     .arg(path(), kindName, QString::fromLocal8Bit(error.what())));
        return false;
    }
    return true;
}

ElementGeometryLeaf::ElementGeometryLeaf(hmi::param::Param *parent, const QString &name, double conventionalDefault,
                                         double phasedArrayDefault)
    : ReadOnlyBound(parent, name)
    , m_conventionalDefault(conventionalDefault)
    , m_phasedArrayDefault(phasedArrayDefault)
{
}

ElementGeometryLeaf::~ElementGeometryLeaf() = default;

ProbeFrequencyLeaf::ProbeFrequencyLeaf(hmi::param::Param *parent, const QString &name, double initial)
    : ReadOnlyBound(parent, name, 0.0, true)
{
    setValue(initial);
}

ProbeFrequencyLeaf::~ProbeFrequencyLeaf() = default;

// Worked out on each call, so it follows the conventional flag as it is at that moment.
double ProbeFrequencyLeaf::defaultValue() const
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    return probe && probe->conventionalFlag() ? probeentries::kConventionalFrequency : probeentries::kFrequency;
}

double ElementGeometryLeaf::defaultValue() const
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    return probe && probe->conventionalFlag() ? m_conventionalDefault : m_phasedArrayDefault;
}

void ElementGeometryLeaf::watchedParamChanged(hmi::param::Param *source)
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    // Other watched sources are ignored; a change of kind discards the present value in favour of
    // the default that now applies.
    if (probe && source == probe->kindMember())
        setValue(defaultValue());
}

ElementPitchLeaf::ElementPitchLeaf(hmi::param::Param *parent, const QString &name, double initial, LengthLeaf *size,
                                   probemembers::Enabling enabling)
    : LengthLeaf(parent, name, initial)
    , m_size(size)
    , m_enabling(enabling)
    , m_default(initial)
{
    hmi::param::ParamLocker locker;
    // The size is the pitch's lower bound, hence the watch. A change of size does not reset the
    // pitch, as watchedParamChanged() acts on the kind alone.
    watch(size);
}

ElementPitchLeaf::~ElementPitchLeaf() = default;

double ElementPitchLeaf::minimum() const
{
    // While enabled, the pitch cannot go below the element size, so neighbouring elements do not
    // overlap: a size of 0.6 makes the minimum 0.6. A disabled pitch keeps only the base class
    // bound.
    if (!isEnabled())
        return LengthLeaf::minimum();
    return m_size->value();
}

bool ElementPitchLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    return probemembers::enabledFor(*this, m_enabling) && LengthLeaf::isEnabled(askingChild);
}

void ElementPitchLeaf::watchedParamChanged(hmi::param::Param *source)
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    if (probe && source == probe->kindMember())
        setValue(defaultValue());
}

ElementCountLeaf::~ElementCountLeaf() = default;

unsigned int ElementCountLeaf::maximum() const
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    return probe ? probe->elementLimit() : ProbeConfig::kElementLimit;
}

bool ElementCountLeaf::accept(const unsigned int &value) const
{
    if (!PhasedArrayCount::accept(value))
        return false;
    const ProbeConfig *probe = probemembers::probeOf(*this);
    // The candidate count is weighed with the rows and first element as they are now, so when
    // several of them change, the order of writing matters.
    return !probe || probe->elementsFit(value, probe->elementRows(), probe->firstElement());
}

ElementRowCountLeaf::~ElementRowCountLeaf() = default;

unsigned int ElementRowCountLeaf::resetValue() const
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    return probe && probe->probeKind() == BetaProbeKind ? 2u : 1u;
}

void ElementRowCountLeaf::watchedParamChanged(hmi::param::Param *source)
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    if (probe && source == probe->kindMember())
        setValue(resetValue());
}

bool ElementRowCountLeaf::accept(const unsigned int &value) const
{
    if (!KindBound::accept(value))
        return false;
    const ProbeConfig *probe = probemembers::probeOf(*this);
    if (!probe)
        return true;
    // A second row needs BetaProbeKind: 2 rows on a probe of AlphaProbeKind fail here before
    // elementsFit() is asked.
    return (value <= 1 || probe->probeKind() == BetaProbeKind)
        && probe->elementsFit(probe->elementsAlong(), value, probe->firstElement());
}

ElementTotalLeaf::ElementTotalLeaf(hmi::param::Param *parent, const QString &name, UnsignedLeaf *count,
                                   UnsignedLeaf *rows)
    : ComputedCountLeaf(parent, name)
    , m_count(count)
    , m_rows(rows)
{
    addDependency(count);
    addDependency(rows);
}

ElementTotalLeaf::~ElementTotalLeaf() = default;

bool ElementTotalLeaf::recompute()
{
    setComputedValue(m_count->value() * m_rows->value());
    return true;
}

FirstElementLeaf::~FirstElementLeaf() = default;

unsigned int FirstElementLeaf::maximum() const
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    if (!probe)
        return IntValueLeafBravo::maximum();
    const unsigned int limit = probe->elementLimit();
    const unsigned int used = probe->elementTotal();
    // Guards the unsigned subtraction, which would otherwise wrap round to a huge maximum. A limit
    // of 64 with 16 used gives 48; with 64 used it gives 0.
    return used >= limit ? 0u : limit - used;
}

bool FirstElementLeaf::accept(const unsigned int &value) const
{
    if (!IntValueLeafBravo::accept(value))
        return false;
    const ProbeConfig *probe = probemembers::probeOf(*this);
    return !probe || probe->elementsFit(probe->elementsAlong(), probe->elementRows(), value);
}

void FirstElementLeaf::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    const ProbeConfig *probe = probemembers::probeOf(*this);
    if (!probe || probe->isBeingDestroyed())
        return;
    const auto *list = dynamic_cast<const ProbeList *>(probe->parentParam());
    // The value returns to 0 unless the probe is not conventional and its list holds at least two
    // unmarked probes. isEnabled() tests the same condition, so the two must be changed together,
    // or a disabled leaf could keep a nonzero first element.
    if (probe->conventionalFlag() || !list || list->countUnmarkedChildren() < 2)
        setValue(0u);
}

bool FirstElementLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    {
        // This lock covers only the walk from probe to list; the inner block releases it before
        // the base class is asked.
        hmi::param::ParamLocker locker;
        const ProbeConfig *probe = probemembers::probeOf(*this);
        const auto *list = probe ? dynamic_cast<const ProbeList *>(probe->parentParam()) : nullptr;
        if (probe && (probe->conventionalFlag() || !list || list->countUnmarkedChildren() < 2))
            return false;
    }
    return IntValueLeafBravo::isEnabled(askingChild);
}

ApertureLeaf::ApertureLeaf(hmi::param::Param *parent, const QString &name, const Inputs &inputs)
    : ComputedLengthLeaf(parent, name)
    , m_inputs(inputs)
{
    addDependency(inputs.count);
    addDependency(inputs.size);
    addDependency(inputs.pitch);
    addDependency(inputs.offset);
}

ApertureLeaf::~ApertureLeaf() = default;

bool ApertureLeaf::recompute()
{
    const double count = m_inputs.count->value();
    const double size = m_inputs.size->value();
    // With 4 elements of size 1.0, pitch 1.5 and offset 0.5, 3 gaps of 0.5 make 1.5, and 4.0 + 1.5
    // + 1.0 is 6.5. Working in double lets a count of 0 become -1.0 and be clamped to 0, where an
    // unsigned count would wrap.
    const double gaps = std::max(count - 1.0, 0.0) * (m_inputs.pitch->value() - size);
    setComputedValue(count * size + gaps + 2.0 * m_inputs.offset->value());
    return true;
}

DgsReferenceBlockLeaf::~DgsReferenceBlockLeaf() = default;

bool DgsReferenceBlockLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    const ProbeConfig *probe = probemembers::probeOf(*this);
    if (probe) {
        if (!probe->isReadOnly())
            return false;
        // A probe without a wedge has no reference block to choose.
        hmi::param::ParamLocker locker;
        // wedge() is asked for only when hasWedge() says there is one, and a null wedge disables
        // the leaf as well.
        WedgeParams *wedge = probe->hasWedge() ? probe->wedge() : nullptr;
        if (!wedge || !wedge->computedKindIsFirst())
            return false;
    }
    return LeafParam::isEnabled(askingChild);
}

DgsDeltaLeaf::DgsDeltaLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *referenceBlock)
    : DoublePhiParam(parent, name)
    , m_referenceBlock(referenceBlock)
{
    hmi::param::ParamLocker locker;
    // isEnabled() depends on the reference block, so the delta has to hear of its changes.
    watch(referenceBlock);
}

DgsDeltaLeaf::~DgsDeltaLeaf() = default;

bool DgsDeltaLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    return m_referenceBlock->isEnabled() && DoublePhiParam::isEnabled(askingChild);
}

void ElementPitchLeaf::readXml(const QDomElement &element)
{
    // The base class is named in the call because a plain readXml() would come back to this
    // override and recurse.
    readRefusingInvalidValue(*this, [&] { LengthLeaf::readXml(element); });
}

void ElementCountLeaf::readXml(const QDomElement &element)
{
    readRefusingInvalidValue(*this, [&] { PhasedArrayCount::readXml(element); });
}

void ElementRowCountLeaf::readXml(const QDomElement &element)
{
    readRefusingInvalidValue(*this, [&] { SecondRowCount::readXml(element); });
}

void FirstElementLeaf::readXml(const QDomElement &element)
{
    // Pitch, element count, row count and first element are all read through this same wrapper, so
    // a change to how one is read should be weighed for the other three.
    readRefusingInvalidValue(*this, [&] { IntValueLeafBravo::readXml(element); });
}
