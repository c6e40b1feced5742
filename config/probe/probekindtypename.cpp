/*
 * Maps a probe kind to the type name under which the list creates a probe of that kind.
 */
#include "config/probe/probekindtypename.h"

#include "config/probe/probevariantdelta.h"
#include "config/registeredtypes.h"

#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/probekind.h"

#include "support/hexception.h"

#include <QCoreApplication>

const QString &typeNameForProbeKind(int kind)
{
    switch (kind) {
    case PlainProbeKind:
        return ProbeConfig::typeName();
    case AlphaProbeKind:
        return ProbeVariantAlpha::typeName();
    case BetaProbeKind:
        return ProbeVariantBeta::typeName();
    case GammaProbeKind:
        return ProbeVariantGamma::typeName();
    case DeltaProbeKind:
        return ProbeVariantDelta::typeName();
    default:
        // An unknown kind throws instead of returning a name, so no probe is created for it;
        // ProbeKindLeaf::setValue() makes the call inside its try block and returns false.
        throw HException(QCoreApplication::translate("ProbeKindLeaf", "No probe class is of the kind %1.")
                             .arg(hmi::param::enumValueName<FiveWayChoiceD>(kind)),
                         HException::Internal);
    }
}
