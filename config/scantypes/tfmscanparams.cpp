/*
 * Builds the parameter structure of a TFM scan and fills its scan record. The base constructor
 * receives a factory that supplies a self-fitting range in place of the usual one; the TFM
 * settings, aperture, acquisition group and sub-group are added afterwards. The record starts from
 * the plain scan's fields and is completed with fixed focusing values, the part's thickness, the
 * kind flag and the wedge velocity.
 */
#include "config/scantypes/tfmscanparams.h"

#include "config/extendedscan/focalisationleaves.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/scan/autofitpathparam.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scankindrules.h"
#include "config/scan/scanrecord.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgegeometryrecord.h"
#include "config/wedge/wedgeparams.h"

#include "param/catalogue/scansubgroupbeta.h"
#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"
#include "param/values/fileboundleaf.h"

#include "support/hexception.h"

namespace {

// The TFM scan's range fits itself to the image while asked to.
class TfmRangeFactory final : public ScanConfig::MemberFactory
{
public:
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *scan) override
    {
        hmi::param::ParamLocker locker;
        auto *range = new AutoFitPathParam(parent, name, scan);
        // A new range that does not hold its default is put back to it, and its file is marked
        // while the differing value is still in place. A range already at its default leaves the
        // file unmarked.
        if (!hmi::param::fileboundleaf::sameValue(range->value(), range->defaultValue())) {
            hmi::param::fileboundleaf::markFileOfInitialValue(*range);
            range->setValue(range->defaultValue());
        }
        return range;
    }
};

} // namespace

TfmScanParams::TfmScanParams(KindTaggedNode *element)
    : ExtendedScanConfig(element, std::make_unique<TfmRangeFactory>(), defaultLawRecordFactory(),
                         defaultBeamRecordFactory(), defaultAmplitudeCountFactory())
{
    hmi::param::ParamLocker locker;
    m_tfm = new TfmConfig(element, QStringLiteral("tfm"), this, attributeWord);
    m_aperture = new OwnerBoundIntNode(element, QStringLiteral("receptionAperture"), this, attributeWord);
    // Takes the aperture made just above, so the two lines cannot be swapped.
    m_acquisition = new FmcAcquisitionGroup(element, QStringLiteral("tfmAcquisitionSetup"), this, m_aperture);
    m_subgroup = new ScanSubgroupBeta(element, QStringLiteral("tfmReconstructionSubgroup"));
}

// The members are the element's children and go with it.
TfmScanParams::~TfmScanParams() = default;

bool TfmScanParams::fillScanRecord(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    // Calls the plain scan's version on purpose, passing over the extended one, whose focusing
    // checks do not apply here.
    if (!ScanConfig::fillScanRecord(record))
        return false;
    record.focalisation = int(focalisation()->value());
    record.fixedFocus = true;
    record.focalDistanceTx = recordFocalDistance;
    record.focalDistanceRx = recordFocalDistance;
    // Without a part the thickness keeps whatever the record held before.
    if (PartConfig *section = part())
        record.thickness = section->thickness()->value();
    // The reconstruction's fields are filled, as an FMC scan's are.
    record.isFmc = true;
    // The read brings the flag up to date.
    record.kindFlag =
        hmi::param::typedChild<KindDependentFlagParam>(element(), QStringLiteral("computedFlagB"))->value();
    // The base record has just resolved the transmitting probe; one without
    // a wedge sends through none.
    try {
        // A geometry record that cannot be filled gives velocity 0, and so does an HException on
        // the way to the wedge. Neither makes the scan record fail: the method still returns true.
        WedgeGeometryRecord wedge;
        record.wedgeVelocity = probeNameTx()->target()->wedge()->fillGeometryRecord(wedge) ? wedge.velocity : 0.0;
    } catch (const HException &) {
        record.wedgeVelocity = 0.0;
    }
    return true;
}
