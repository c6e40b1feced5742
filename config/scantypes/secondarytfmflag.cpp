/*
 * Keeps a switch at false across changes of the nodes it watches: a change resets it and is passed
 * on, so a second switch that watches it resets in turn. Whether it is offered is worked out
 * afresh on each call.
 */
#include "config/scantypes/secondarytfmflag.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scanusertypeparam.h"

#include "param/core/paramlocker.h"

#include <QScopedValueRollback>

SecondaryTfmFlag::SecondaryTfmFlag(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                   const SecondaryTfmFlag *leading)
    : BoolValueLeaf(parent, name, false)
    , m_scan(scan)
    , m_leading(leading)
{
}

SecondaryTfmFlag::~SecondaryTfmFlag() = default;

bool SecondaryTfmFlag::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    if (m_leading)
        return m_leading->isEnabled() && BoolValueLeaf::isEnabled(askingChild);
    return m_scan->followsPart()->value() && m_scan->userType()->value() == SeparateReceiverSecondaryTfmScanUserType
        && BoolValueLeaf::isEnabled(askingChild);
}

void SecondaryTfmFlag::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (m_relaying)
        return;
    const QScopedValueRollback<bool> relaying(m_relaying, true);
    setValue(false);
    // Sent even if the value was already false, since the watched change can still alter whether
    // the switch is offered.
    notifyChanged();
}
