/*
 * Answers, for the role a sweep setting was given, whether it is offered and editable, what its
 * limits and step are, and how it reacts to a watched parameter. One template serves the five
 * roles: each override handles the roles it has a rule for and leaves the others to the base leaf.
 * The limits are not cached but read from the scan at each call, so they follow the focalisation,
 * the table mode and the other settings. Some overrides call isEnabled() while holding the lock,
 * and it locks again, so ParamLocker has to allow nesting.
 */
#include "config/scantypes/beamscansetting.h"

#include "config/scantypes/beamscanparams.h"

#include "param/core/paramlocker.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace beamscansetting {

// The focalisation whose depth grid the offset and depth resolution shape.
constexpr int kDepthGridFocalisation = 4;
// The focalisations under which the table leaves the resolution at its default.
bool keepsDefaultResolution(int focalisation)
{
    return focalisation == 1 || focalisation == 2 || focalisation == 5;
}

} // namespace beamscansetting

template <typename Base, typename Conversion>
BeamScanSetting<Base, Conversion>::BeamScanSetting(hmi::param::Param *parent, const QString &name,
                                                   const BeamScanParams *scan, Role role, double initial)
    : Leaf(parent, name)
    , m_scan(scan)
    , m_role(role)
    , m_default(initial)
{
    hmi::param::ParamLocker locker;
    this->setInitialValue(initial);
}

template <typename Base, typename Conversion>
BeamScanSetting<Base, Conversion>::~BeamScanSetting() = default;

template <typename Base, typename Conversion>
double BeamScanSetting<Base, Conversion>::minimum() const
{
    hmi::param::ParamLocker locker;
    switch (m_role) {
    case Role::AngularResolution:
        return kMinimumResolution;
    case Role::StopAngle:
        // The limit moves with the start angle: with a start of 40 the lowest stop is 40.
        return m_scan->startAngle()->value();
    default:
        return Leaf::minimum();
    }
}

template <typename Base, typename Conversion>
double BeamScanSetting<Base, Conversion>::maximum() const
{
    if (m_role != Role::DepthResolution)
        return Leaf::maximum();
    hmi::param::ParamLocker locker;
    if (!isEnabled())
        return kUnofferedDepthMaximum;
    // A part 25 thick gives 25 and one 1500 thick gives 1000; without a part the thickness is 0,
    // and so is the limit.
    return std::min(m_scan->partThickness(), kDepthMaximum);
}

template <typename Base, typename Conversion>
double BeamScanSetting<Base, Conversion>::singleStep() const
{
    if (m_role != Role::StartAngle && m_role != Role::StopAngle)
        return Leaf::singleStep();
    hmi::param::ParamLocker locker;
    return m_scan->isTableMode() ? 1.0 : m_scan->angularResolution()->value();
}

template <typename Base, typename Conversion>
bool BeamScanSetting<Base, Conversion>::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    const int focalisation = m_scan->focalisationValue();
    bool offered = true;
    switch (m_role) {
    case Role::OffsetLength:
    case Role::DepthResolution:
        offered = focalisation == beamscansetting::kDepthGridFocalisation;
        break;
    case Role::AngularResolution:
        // The opposite focalisation test to the one above: focalisation 4 offers the offset and
        // depth resolution, the others the angular resolution, so the two resolutions are never
        // offered together.
        offered = !m_scan->hasImportedSequence() && focalisation != beamscansetting::kDepthGridFocalisation;
        break;
    default:
        break;
    }
    return offered && this->isActiveFlag() && Leaf::isEnabled(askingChild);
}

template <typename Base, typename Conversion>
bool BeamScanSetting<Base, Conversion>::isEditable() const
{
    hmi::param::ParamLocker locker;
    // Returns before the test of the imported sequence, which therefore does not block the depth
    // resolution as it does the other roles.
    if (m_role == Role::DepthResolution)
        return Leaf::isEditable();
    if (m_scan->hasImportedSequence())
        return false;
    if (m_role == Role::AngularResolution && (!isEnabled() || this->isLockedByOtherTransaction()))
        return false;
    return Leaf::isEditable();
}

template <typename Base, typename Conversion>
void BeamScanSetting<Base, Conversion>::watchedParamChanged(hmi::param::Param *)
{
    // The table of beams watches the settings it is computed from: a change
    // passed on comes back through it, and goes no further.
    if (m_passingOn)
        return;
    hmi::param::ParamLocker locker;
    // Restores the flag on every way out, including the early returns below; left set, it would
    // make the setting ignore all later changes.
    const QScopedValueRollback<bool> passing(m_passingOn, true);
    if (m_role == Role::AngularResolution) {
        if (m_scan->tableFlag()) {
            const int focalisation = m_scan->focalisationValue();
            // When setValue returns true the method ends without its own notifyChanged(); when it
            // returns false, control goes on to the notification at the end.
            if (focalisation == beamscansetting::kDepthGridFocalisation && this->setValue(kMinimumResolution))
                return;
            // Under focalisation 1, 2 or 5 the resolution returns to the value given at
            // construction; under one that is neither these nor 4 it is left alone.
            if (beamscansetting::keepsDefaultResolution(focalisation) && this->setValue(m_default))
                return;
        }
    }
    this->notifyChanged();
}

// The template's bodies are visible in this source only, so each combination used elsewhere needs
// a line here and its extern counterpart in the header, or linking fails.
template class BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindK>>;
template class BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindS>, EncoderLengthConversion>;
template class BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindO>, EncoderLengthConversion>;
