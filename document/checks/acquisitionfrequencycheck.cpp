#include "document/checks/acquisitionfrequencycheck.h"

#include "document/checks/configcheckinputs.h"
#include "document/filenode.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scan/singleentrychoiceparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include "support/demangledtypename.h"

#include <typeinfo>

namespace {

const char kAcquisitionFrequencyContext[] = "AcquisitionFrequencyCheck";

SingleEntryChoiceParam *frequencyOf(hmi::param::Param *scan)
{
    return dynamic_cast<SingleEntryChoiceParam *>(configcheckinputs::member(scan, "acquisitionFreqSelect"));
}

// The default of the member, 0 for a member of another class.
int defaultFrequency(const SingleEntryChoiceParam *frequency)
{
    return frequency ? frequency->singleEntryValue() : 0;
}

bool differsFromDefault(const SingleEntryChoiceParam *frequency)
{
    return frequency && static_cast<int>(frequency->value()) != defaultFrequency(frequency);
}

QString frequencyName(const SingleEntryChoiceParam &frequency, int value)
{
    if (value >= 0 && value < SingleEntryChoiceParam::valueCount)
        return hmi::param::enumValueName<SixWayChoiceA>(value);
    return QStringLiteral("%1 %2").arg(demangledTypeName(typeid(frequency).name())).arg(value);
}

} // namespace

AcquisitionFrequencyCheck::AcquisitionFrequencyCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->acquisitionDataFlag());
    if (!file()->hasAcquisitionData())
        watchList(config()->scans());
}

AcquisitionFrequencyCheck::~AcquisitionFrequencyCheck() = default;

QString AcquisitionFrequencyCheck::label()
{
    return checkText(kAcquisitionFrequencyContext, "Acquisition frequencies");
}

void AcquisitionFrequencyCheck::watchElementMembers(hmi::param::Param *)
{
    for (KindTaggedNode *scan : configcheckinputs::scans(*config()))
        watchNode(frequencyOf(scan));
}

bool AcquisitionFrequencyCheck::recompute()
{
    bool passes = true;
    if (!file()->hasAcquisitionData()) {
        for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
            if (differsFromDefault(frequencyOf(scan))) {
                passes = false;
                break;
            }
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList AcquisitionFrequencyCheck::scanMessages(const QString &scanName)
{
    hmi::param::ParamLocker locker;
    if (scanName.isEmpty() || file()->hasAcquisitionData())
        return {};
    const SingleEntryChoiceParam *frequency = frequencyOf(scanNamed(scanName));
    if (!differsFromDefault(frequency))
        return {};
    return {checkText(kAcquisitionFrequencyContext, "The acquisition frequency differs from the recommended %1.")
                .arg(frequencyName(*frequency, defaultFrequency(frequency)))};
}
