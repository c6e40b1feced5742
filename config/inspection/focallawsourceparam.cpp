/*
 * The choice of focal law source is narrowed by the kinds of scan present. The same test decides
 * which values allowedValues offers and whether a change of the scans resets the stored one, so
 * the two agree.
 */
#include "config/inspection/focallawsourceparam.h"

#include "config/part/scankindqueries.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

FocalLawSourceParam::FocalLawSourceParam(hmi::param::Param *parent, const QString &name, hmi::param::Param *scans)
    : InspectionFocalLawsSource(parent, name)
    , m_scans(scans)
{
    hmi::param::ParamLocker locker;
    watch(scans);
}

FocalLawSourceParam::~FocalLawSourceParam() = default;

bool FocalLawSourceParam::customLawsAllowed() const
{
    // The queries take a section beside the scan list.
    return scankindqueries::anyScanOfKindSet(parentParam());
}

// The filter argument has no effect. Computed laws are offered unconditionally, so the value that
// a reset falls back to is an allowed one.
hmi::param::NamedValueList FocalLawSourceParam::allowedValues(bool) const
{
    hmi::param::ParamLocker locker;
    hmi::param::NamedValueList choices;
    choices.append(hmi::param::NamedValueList::Pair(
        QCoreApplication::translate("FocalLawSourceParam", "Computed focal laws"), QVariant(kComputedLaws)));
    if (customLawsAllowed()) {
        choices.append(hmi::param::NamedValueList::Pair(
            QCoreApplication::translate("FocalLawSourceParam", "Custom focal laws"), QVariant(kCustomLaws)));
        choices.append(hmi::param::NamedValueList::Pair(
            QCoreApplication::translate("FocalLawSourceParam", "Focal laws imported into each scan"),
            QVariant(kScanImportedLaws)));
    }
    return choices;
}

void FocalLawSourceParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // With 2 stored, losing the last suitable scan sets 0 and returns. If nothing had to be reset,
    // notifyChanged still runs, since the offered values may have changed.
    if (source == m_scans && !customLawsAllowed() && value() != kComputedLaws && setValue(kComputedLaws))
        return;
    notifyChanged();
}
