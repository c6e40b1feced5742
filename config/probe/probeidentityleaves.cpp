/*
 * Works out which kind of probe the user sees and the name shown for it, both computed from other
 * members of the probe. Two tables translate in opposite directions: one turns a user type into a
 * kind, a dual-element flag and a mode, the other turns a kind and flag back into a user type.
 * Writing a user type pushes the first table's result into the probe; recomputing uses the second.
 * The display name depends on the user type leaf and reuses its label.
 */
#include "config/probe/probeidentityleaves.h"

#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/scandeviceproperties.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/prevalidation.h"

#include "support/logging.h"

#include <QCoreApplication>

namespace {

const ProbeConfig *probeOf(const hmi::param::Param &member)
{
    return dynamic_cast<const ProbeConfig *>(member.parentParam());
}

} // namespace

const QString &UserTypeLeaf::phasedArrayLimitKey()
{
    return ProbeList::maxPhasedArrayProbesKey();
}

const QString &UserTypeLeaf::conventionalLimitKey()
{
    return ProbeList::maxConventionalProbesKey();
}

// On false the structure is left as the caller passed it. This is not an exact inverse of
// userTypeFor(): PlainProbeKind and AlphaProbeKind both read as the phased array, but choosing
// that user type asks for kind 1.
bool UserTypeLeaf::structureFor(int userType, Structure &structure)
{
    switch (userType) {
    case PhasedArrayUserType:
        structure = {1, false, 0};
        return true;
    case TwoRowPhasedArrayUserType:
        structure = {2, false, 0};
        return true;
    case ConventionalSecondModeUserType:
        structure = {4, false, 1};
        return true;
    case ConventionalUserType:
        structure = {3, false, 0};
        return true;
    case DualElementUserType:
        structure = {4, true, 1};
        return true;
    default:
        return false;
    }
}

bool UserTypeLeaf::setValue(const FiveWayChoiceE &userType)
{
    hmi::param::ParamLocker locker;
    Structure structure{};
    if (!structureFor(int(userType), structure)) {
        logCritical(
            QStringLiteral("%1: no probe is of the user type %2").arg(path(), hmi::param::enumValueName(userType)));
        return false;
    }
    auto *probe = dynamic_cast<ProbeConfig *>(parentParam());
    if (!probe)
        return false;
    // Taken first: a new kind deletes this probe, and this leaf with it.
    const QString name = probe->objectName();
    hmi::param::Param *list = probe->parentParam();
    bool changed = probe->kindMember()->setValue(FiveWayChoiceD(structure.kind));
    // Only locals are used from here on, since this leaf may be gone. The lookup works because
    // replaceProbe() creates the new probe under the old one's name; without a list no replacement
    // can happen and the probe itself is still there.
    auto *current = list ? dynamic_cast<ProbeConfig *>(list->findChild(name)) : probe;
    if (!current)
        return changed;
    // The setter stands left of the || so that it runs even when the kind has already changed.
    // Choosing 4 for a probe of kind 1 replaces the probe, then sets its second element to true
    // and its mode to 1.
    changed = current->dualElementMember()->setValue(structure.dualElement) || changed;
    changed = current->modeMember()->setValue(ThreeWayChoiceO(structure.mode)) || changed;
    return changed;
}

int UserTypeLeaf::userTypeFor(int kind, bool dualElement)
{
    switch (kind) {
    case PlainProbeKind:
    case AlphaProbeKind:
        return PhasedArrayUserType;
    case BetaProbeKind:
        return TwoRowPhasedArrayUserType;
    case GammaProbeKind:
        return ConventionalUserType;
    case DeltaProbeKind:
        return dualElement ? DualElementUserType : ConventionalSecondModeUserType;
    default:
        return -1;
    }
}

QString UserTypeLeaf::label(int userType)
{
    switch (userType) {
    case PhasedArrayUserType:
        return QCoreApplication::translate("UserTypeLeaf", "Phased array");
    case TwoRowPhasedArrayUserType:
        return QCoreApplication::translate("UserTypeLeaf", "Two-row phased array");
    case ConventionalSecondModeUserType:
        return QCoreApplication::translate("UserTypeLeaf", "Conventional, second mode");
    case ConventionalUserType:
        return QCoreApplication::translate("UserTypeLeaf", "Conventional");
    case DualElementUserType:
        return QCoreApplication::translate("UserTypeLeaf", "Dual element");
    default:
        return QString();
    }
}

UserTypeLeaf::UserTypeLeaf(hmi::param::Param *parent, const QString &name)
    : ComputedLeaf(parent, name)
{
}

UserTypeLeaf::~UserTypeLeaf() = default;

void UserTypeLeaf::watchProbeMembers(hmi::param::Param *dualElement, hmi::param::Param *readOnly,
                                     hmi::param::Param *mode, hmi::param::Param *configurationFlag)
{
    hmi::param::ParamLocker locker;
    for (hmi::param::Param *member : {dualElement, readOnly, mode, configurationFlag}) {
        if (member)
            addDependency(member);
    }
}

bool UserTypeLeaf::accept(const FiveWayChoiceE &value) const
{
    hmi::param::ParamLocker locker;
    const int userType = int(value);
    // The two-row phased array is the structure of its own variant: it is
    // never chosen as a user type.
    if (userType == TwoRowPhasedArrayUserType || !ComputedLeaf::accept(value))
        return false;
    const ScanDeviceProperties properties(const_cast<UserTypeLeaf *>(this));
    if (userType == PhasedArrayUserType)
        return properties.unsignedValue(phasedArrayLimitKey(), kDefaultLimit) != 0;
    // User types 2, 3 and 4 share this one limit: at 0 all three are refused together, whatever
    // the phased-array limit says.
    return properties.unsignedValue(conventionalLimitKey(), kDefaultLimit) != 0;
}

int UserTypeLeaf::preValidate(QString *)
{
    hmi::param::ParamLocker locker;
    // A leaf still waiting to be recomputed is not asked for its value; it counts as a phased
    // array and so passes.
    const int userType = isDirty() ? PhasedArrayUserType : int(value());
    if (userType >= PhasedArrayUserType && userType <= DualElementUserType)
        return hmi::param::PreValidation::Valid;
    return hmi::param::PreValidation::Invalid;
}

bool UserTypeLeaf::isEditable() const
{
    const ProbeConfig *probe = probeOf(*this);
    return !probe || !probe->isReadOnly();
}

QString UserTypeLeaf::displayText() const
{
    return label(int(value()));
}

bool UserTypeLeaf::recompute()
{
    const ProbeConfig *probe = probeOf(*this);
    if (!probe)
        return false;
    ProbeConfig::Type *type = probe->kindMember();
    const int userType = userTypeFor(int(type->value()), probe->isDualElement());
    // A kind outside the table gives -1, which is turned away before it can be cast to the enum
    // and stored.
    if (userType < 0)
        return false;
    setComputedValue(FiveWayChoiceE(userType));
    return true;
}

// Both leaves are kept as plain pointers and read without a null test in recompute(), so they must
// be given and must stay alive while the name is computed.
ProbeNameLeaf::ProbeNameLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *index,
                             UserTypeLeaf *userType)
    : ComputedTextLeaf(parent, name)
    , m_index(index)
    , m_userType(userType)
{
    hmi::param::ParamLocker locker;
    addDependency(index);
    addDependency(userType);
}

ProbeNameLeaf::~ProbeNameLeaf() = default;

bool ProbeNameLeaf::recompute()
{
    if (!parentParam())
        return false;
    const int index = m_index->variantValue().toInt();
    const int userType = int(m_userType->value());
    const bool known = m_userType->isValid();
    const QString separator = known ? QCoreApplication::translate("ProbeNameLeaf", ": ") : QString();
    const QString kind = known ? UserTypeLeaf::label(userType) : QString();
    // Before translation, an index of 2 with user type 3 gives "Probe 2: Conventional"; while the
    // user type is invalid, separator and label are empty and "Probe 2" remains. Both texts go in
    // with one arg() call, so a percent sign in the first cannot be taken for a placeholder.
    setComputedValue(QCoreApplication::translate("ProbeNameLeaf", "Probe %1%2%3").arg(index).arg(separator, kind));
    return true;
}
