#include "config/scan/scanusertypeparam.h"

#include "config/scan/scankindparam.h"
#include "config/scanconfig.h"

#include "support/logging.h"

#include <QLatin1String>

namespace {

// The triples by user type. Values 4 to 6 are the single-element kinds 2 and
// 3, which instruments without single-element scans refuse together; 8 is the
// TFM kind that the TFM result writer sets.
constexpr ScanUserTypeParam::Triple kUserTypeTriples[ScanUserTypeParam::valueCount] = {
    {0, false, false}, {0, true, false}, {1, false, false}, {1, true, false},
    {2, false, false}, {2, true, false}, {3, false, false}, {1, false, true},
    {4, false, false}, {5, false, false}, {6, false, false}};

} // namespace

ScanUserTypeParam::ScanUserTypeParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ComputedLeaf(parent, name)
    , m_scan(scan)
{
}

ScanUserTypeParam::~ScanUserTypeParam() = default;

ScanUserTypeParam::Triple ScanUserTypeParam::tripleOf(int userType)
{
    return kUserTypeTriples[userType];
}

bool ScanUserTypeParam::recompute()
{
    const int kind = m_scan->scanKind()->kind();
    const bool separate = m_scan->separateRxProbe()->value();
    const bool variant = m_scan->kindVariantFlag()->value();
    for (int userType = 0; userType < valueCount; ++userType) {
        const Triple &triple = kUserTypeTriples[userType];
        if (triple.kind == kind && triple.separateRxProbe == separate && triple.kindVariant == variant) {
            setComputedValue(static_cast<ElevenWayChoice>(userType));
            return true;
        }
    }
    return false;
}

bool ScanUserTypeParam::setValue(const ElevenWayChoice &userType)
{
    // The value is read back from the members written below.
    invalidate();
    hmi::param::ParamLocker locker;
    const int number = static_cast<int>(userType);
    if (number < 0 || number >= valueCount) {
        logError(QLatin1String("The user scan type ") + hmi::param::enumValueName<ElevenWayChoice>(number)
                 + QLatin1String(" does not exist; ") + path() + QLatin1String(" writes nothing"));
        return false;
    }
    const Triple triple = kUserTypeTriples[number];
    ScanConfig *scan = m_scan;
    bool changed = scan->separateRxProbe()->setValue(triple.separateRxProbe);
    changed = scan->kindVariantFlag()->setValue(triple.kindVariant) || changed;
    // Last: a new kind replaces the element that holds this member.
    changed = scan->scanKind()->setKind(triple.kind) || changed;
    return changed;
}
