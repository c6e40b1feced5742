/*
 * Translates between one user-facing number and three members of the scan through a constant table
 * whose index is the user type. Reading searches the table for the row that equals the scan's
 * members, and writing copies a row into them. What may be offered is a separate question,
 * answered from the device properties and the scan's probe path flag; writing does not ask it, so
 * a value that is not offered can still be stored.
 */
#include "config/scan/scanusertypeparam.h"

#include "config/scan/kindtaggednode.h" // the element is a node
#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/units/namedvaluelist.h"
#include "param/values/enumtypedleaf.h"

#include "support/logging.h"

#include <QLatin1String>

#include <algorithm>
#include <initializer_list>

namespace {

// The triples by user type (param/enums/scanusertype.h).
constexpr ScanUserTypeParam::Triple kUserTypeTriples[ScanUserTypeParam::valueCount] = {
    {BeamScanKind, false, false},        {BeamScanKind, true, false},         {SecondaryTfmScanKind, false, false},
    {SecondaryTfmScanKind, true, false}, {PlainScanKind, false, false},       {PlainScanKind, true, false},
    {TofdScanKind, false, false},        {SecondaryTfmScanKind, false, true}, {TfmScanKind, false, false},
    {FmcScanKind, false, false},         {ScanTypeOmegaKind, false, false}};

bool userTypeIsAmong(int userType, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), userType) != values.end();
}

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
    const int kind = m_scan->scanKind()->currentKind();
    const bool separate = m_scan->separateRxProbe()->value();
    const bool variant = m_scan->kindVariantFlag()->value();
    // The rows differ from one another, so at most one matches. With SecondaryTfmScanKind, no
    // separate receiver and the variant flag set, rows 2 and 3 fail on the flags and row 7 is the
    // result. TofdScanKind with a separate receiver matches no row, and no value is set.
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
    // The row and the scan pointer are held in locals, and no member of this object is used after
    // setKind, which may have replaced it.
    const Triple triple = kUserTypeTriples[number];
    ScanConfig *scan = m_scan;
    bool changed = scan->separateRxProbe()->setValue(triple.separateRxProbe);
    // The write stands left of the || on purpose: with changed on the left, an earlier change
    // would short-circuit the expression and this member would not be written. The same holds for
    // setKind below.
    changed = scan->kindVariantFlag()->setValue(triple.kindVariant) || changed;
    // Last: a new kind replaces the element that holds this member.
    changed = scan->scanKind()->setKind(triple.kind) || changed;
    return changed;
}

// Each test below can only refuse, so their order does not affect the answer, and a type that no
// test names is allowed.
bool ScanUserTypeParam::isAllowed(const ElevenWayChoice &userType) const
{
    const int v = static_cast<int>(userType);
    if (v < static_cast<int>(minimum()) || v > static_cast<int>(maximum()))
        return false;
    hmi::param::ParamLocker locker;
    const ScanDeviceProperties properties(m_scan->element());
    if (properties.intValue(QStringLiteral("userTypeCapabilityE"), 4) == 1
        && userTypeIsAmong(v, {SeparateReceiverBeamScanUserType, SeparateReceiverSecondaryTfmScanUserType}))
        return false;
    if (properties.intValue(QStringLiteral("userTypeCapabilityF"), 4) == 1
        && userTypeIsAmong(v, {SeparateReceiverPlainScanUserType, TofdScanUserType}))
        return false;
    const int arrayScans = properties.intValue(QStringLiteral("maxArrayScanCount"), 4);
    const bool capabilityD = properties.boolValue(QStringLiteral("userTypeCapabilityD"), false);
    if (arrayScans == 0
        && userTypeIsAmong(v,
                           {BeamScanUserType, SeparateReceiverBeamScanUserType, SecondaryTfmScanUserType,
                            SeparateReceiverSecondaryTfmScanUserType, SecondaryTfmVariantScanUserType, TfmScanUserType,
                            OmegaScanUserType}))
        return false;
    if (arrayScans == 1 && capabilityD
        && userTypeIsAmong(v, {SecondaryTfmScanUserType, SeparateReceiverSecondaryTfmScanUserType}))
        return false;
    // With this count and the array count both 0, the two rules together leave only
    // FmcScanUserType, which allowedValues drops, so a filtered list then offers nothing.
    if (properties.intValue(QStringLiteral("maxSingleScanCount"), 2) == 0
        && userTypeIsAmong(v, {PlainScanUserType, SeparateReceiverPlainScanUserType, TofdScanUserType}))
        return false;
    if (m_scan->probePathFlag()->value()
        && userTypeIsAmong(v,
                           {SeparateReceiverBeamScanUserType, SecondaryTfmScanUserType,
                            SeparateReceiverSecondaryTfmScanUserType, SecondaryTfmVariantScanUserType,
                            TfmScanUserType}))
        return false;
    if (properties.boolValue(QStringLiteral("userTypeCapabilityB"), false)
        && userTypeIsAmong(
            v, {BeamScanUserType, SeparateReceiverBeamScanUserType, SeparateReceiverSecondaryTfmScanUserType}))
        return false;
    // userTypeCapabilityD works in two directions: it opens the omega type here, while with an
    // array count of 1 it closes two of the secondary TFM types above. The variant type stays open
    // in that case.
    if (!capabilityD && v == OmegaScanUserType)
        return false;
    return true;
}

hmi::param::NamedValueList ScanUserTypeParam::allowedValues(bool filter) const
{
    // The base is asked for its unfiltered list, because the filter is applied here by isAllowed.
    hmi::param::NamedValueList values = ComputedLeaf::allowedValues(false);
    // Runs from the end because removeAt shifts the later entries down: removing entry 9 leaves
    // entries 0 to 8, still to be visited, in place.
    for (int i = values.size() - 1; i >= 0; --i) {
        const int value = hmi::param::enumtypedleaf::indexOf(values.at(i).second, qMetaTypeId<ElevenWayChoice>());
        if (value == FmcScanUserType || (filter && !isAllowed(ElevenWayChoice(value))))
            values.removeAt(i);
    }
    return values;
}
