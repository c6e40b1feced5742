/*
 * Ties a computed double to the scan members it depends on: nine in the constructor, and two more
 * once a change arrives under kind 5. Each change then goes on to the base class.
 */
#include "config/scan/scaninputscomputeddouble.h"

#include "config/kindtaggednode.h"
#include "config/scan/scankindparam.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"

ScanInputsComputedDouble::ScanInputsComputedDouble(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ScanComputedMember(parent, name, true)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    for (const char *input : {"storedValueD", "startPath", "computedIntI", "samplingRate", "computedValueM",
                              "computedValueN", "soundVelocity", "scanKind", "computedFlagB"})
        addDependency(scan->element()->child(QString::fromLatin1(input)));
}

ScanInputsComputedDouble::~ScanInputsComputedDouble() = default;

void ScanInputsComputedDouble::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (m_scan->scanKind()->currentKind() == 5) {
        // Found by name: the FMC structure builds them after the scan's own
        // members.
        for (const char *name : {"windowExtentInDepthOfTheRoi", "windowDepthStartInsideRoi"}) {
            hmi::param::Param *input = m_scan->element()->findChild(QString::fromLatin1(name));
            // An input not built yet is null and gets another try at the next change; one already
            // watched is skipped, so repeated changes add no second dependency.
            if (input && !trigger()->watchedParams().contains(input))
                addDependency(input);
        }
    }
    // Passed on last, so that new dependencies are in place before the base class handles the
    // change.
    ScanComputedMember::watchedParamChanged(source);
}
