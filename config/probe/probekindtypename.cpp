#include "config/probe/probekindtypename.h"

#include "config/probe/probevariantdelta.h"
#include "config/registeredtypes.h"

#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"

#include <QCoreApplication>

const QString &typeNameForProbeKind(int kind)
{
    switch (kind) {
    case 0:
        return ProbeConfig::typeName();
    case 1:
        return ProbeVariantAlpha::typeName();
    case 2:
        return ProbeVariantBeta::typeName();
    case 3:
        return ProbeVariantGamma::typeName();
    case 4:
        return ProbeVariantDelta::typeName();
    default:
        throw HException(QCoreApplication::translate("ProbeKindLeaf", "No probe class is of the kind %1.")
                             .arg(hmi::param::enumValueName<FiveWayChoiceD>(kind)),
                         HException::Internal);
    }
}
