/*
 * Builds the extra members of a secondary TFM scan and wires them so that changes run down a
 * chain: a new user type or part-following setting resets the first switch, which resets the
 * second, which in turn reaches the focal copy and the secondary value. Filling the scan record
 * starts from the extended record and adds this scan's fields once the checks pass. Creation order
 * matters, because later members watch earlier ones.
 */
#include "config/scantypes/secondarytfmscanparams.h"

#include "config/extendedscan/focalisationleaves.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanrecord.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/secondarytfmflag.h"
#include "config/scantypes/secondarytfmfocalcopy.h"
#include "config/scantypes/secondarytfmvalueleaf.h"
#include "config/tfm/tfmconfig.h"

#include "param/catalogue/scansubgroupalpha.h"
#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "param/values/valueleaf.h"

namespace {

// The TFM settings' attribute word of the secondary scans.
constexpr int kSecondaryTfmAttributeWord = 17;

// Runs after the base structure is built, so the element must have this leaf child by then; a
// child of another type gives null.
hmi::param::Leaf *secondaryTfmElementCountOf(KindTaggedNode *element)
{
    return qobject_cast<hmi::param::Leaf *>(element->child(QStringLiteral("activatedElements")));
}

} // namespace

SecondaryTfmScanParams::SecondaryTfmScanParams(KindTaggedNode *element)
    : TransformSettingsGroup(element)
    , m_elementCount(secondaryTfmElementCountOf(element))
{
    hmi::param::ParamLocker locker;
    m_flagA = new SecondaryTfmFlag(element, QStringLiteral("secondaryFlagA"), this, nullptr);
    // These two nodes are the ones the switch's availability is decided from.
    m_flagA->watch(followsPart());
    m_flagA->watch(userType());
    m_flagB = new SecondaryTfmFlag(element, QStringLiteral("secondaryFlagB"), this, m_flagA);
    for (hmi::param::Param *watched :
         {static_cast<hmi::param::Param *>(m_flagA), static_cast<hmi::param::Param *>(probeNameRx()),
          static_cast<hmi::param::Param *>(probeNameTx())})
        m_flagB->watch(watched);
    m_focalCopy = new SecondaryTfmFocalCopy(element, QStringLiteral("focalDistanceCopy"), this);
    m_focalCopy->addDependency(m_flagB);
    m_focalCopy->addDependency(focalDistance());
    // A scan without a part has no thickness to follow, so the copy then depends on the second
    // switch and the focal distance alone.
    if (part())
        m_focalCopy->addDependency(part()->thickness());
    m_value = new SecondaryTfmValueLeaf(element, QStringLiteral("secondaryValue"), this, m_elementCount);
    for (hmi::param::Param *watched :
         {beamRecords(), static_cast<hmi::param::Param *>(m_flagB), static_cast<hmi::param::Param *>(m_elementCount)})
        m_value->watch(watched);
    m_subgroup = new ScanSubgroupAlpha(element, QStringLiteral("secondarySubgroup"));
    m_tfm = new TfmConfig(element, QStringLiteral("secondaryTfm"), this, kSecondaryTfmAttributeWord);
    // The beam count follows the elements fired at once and the transform.
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_elementCount), static_cast<hmi::param::Param *>(secondaryBaseMember())}) {
        // The base structure may already have registered this input; the test keeps it from being
        // added twice.
        if (!beamQty()->trigger()->watchedParams().contains(input))
            beamQty()->addDependency(input);
    }
}

SecondaryTfmScanParams::~SecondaryTfmScanParams()
{
    hmi::param::ParamLocker locker;
    // Dependents go before what they follow: the value and the focal copy before the second
    // switch, and that one before the first, which it watches and points to.
    delete m_tfm;
    delete m_subgroup;
    delete m_value;
    delete m_focalCopy;
    delete m_flagB;
    delete m_flagA;
}

bool SecondaryTfmScanParams::fillScanRecord(ScanRecord &record)
{
    if (!ExtendedScanConfig::fillScanRecord(record))
        return false;
    hmi::param::ParamLocker locker;
    // Tested before the first write below, so a failure leaves the secondary fields as they were,
    // although the extended part of the record is already filled.
    if (!m_value->isValid() || !m_elementCount->isValid())
        return false;
    record.secondaryFocalDistance = m_focalCopy->value();
    record.secondaryFlagA = false;
    record.secondaryFlagB = false;
    // With the factor 1 and the divisor 1000, a setting of 2500 is recorded as 2.5, the same in
    // both fields.
    const double scaled = m_value->value() * recordFactor / recordDivisor;
    record.secondaryValueA = scaled;
    record.secondaryValueB = scaled;
    record.secondaryElementCount = m_elementCount->integerValue();
    record.secondaryTransform = secondaryBaseMember()->value();
    return true;
}
