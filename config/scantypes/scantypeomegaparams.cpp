#include "config/scantypes/scantypeomegaparams.h"

#include "config/scan/kindtaggednode.h"

#include "param/catalogue/scansubgroupdelta.h"
#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "param/values/valueleaf.h"

ScanTypeOmegaParams::ScanTypeOmegaParams(KindTaggedNode *element)
    : TransformSettingsGroup(element)
{
    hmi::param::ParamLocker locker;
    m_subgroup = new ScanSubgroupDelta(element, QStringLiteral("omegaSubgroup"));
    for (hmi::param::Param *input : {static_cast<hmi::param::Param *>(secondaryBaseMember()),
                                     element->child(QStringLiteral("usableElementCountTx")),
                                     element->child(QStringLiteral("activatedElements"))}) {
        if (!beamQty()->trigger()->watchedParams().contains(input))
            beamQty()->addDependency(input);
    }
}

// The members are the element's children and go with it.
ScanTypeOmegaParams::~ScanTypeOmegaParams() = default;
