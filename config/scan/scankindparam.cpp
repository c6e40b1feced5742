/*
 * Derives a scan's kind from the owning scan element, and turns a written kind into a replacement
 * of that element. Reads go through currentKind, whose value() relies on recompute for an
 * up-to-date answer. Writes go through setKind, which maps the kind to a type name and hands it to
 * the list holding the element.
 */
#include "config/scan/scankindparam.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/ownerscanorthrow.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/stacktrace.h"

#include <QLatin1String>

ScanKindParam::~ScanKindParam() = default;

int ScanKindParam::currentKind() const
{
    hmi::param::ParamLocker locker;
    return static_cast<int>(value());
}

bool ScanKindParam::recompute()
{
    const int found = ownerScanOrThrow(this)->scanKind();
    setComputedValue(static_cast<SevenWayChoiceC>(found));
    // The value 7 is stored for the reader, but the false result keeps it from counting as
    // computed, so a later read asks the element again.
    return found != undetermined;
}

QString ScanKindParam::typeNameOfKind(int kind)
{
    switch (kind) {
    case BeamScanKind:
        return BeamScan::typeName();
    case SecondaryTfmScanKind:
        return SecondaryTfmScan::typeName();
    case PlainScanKind:
        return SettingsGroupBeta::typeName();
    case TofdScanKind:
        return SettingsGroupAlpha::typeName();
    case TfmScanKind:
        return TfmScan::typeName();
    case FmcScanKind:
        return FmcScan::typeName();
    case ScanTypeOmegaKind:
        return ScanTypeOmega::typeName();
    default:
        // setKind evaluates this call before the replacement starts, so a kind such as 7 leaves
        // the list as it was.
        throw HException(QLatin1String("There is no scan type of the kind ")
                             + hmi::param::enumValueName<SevenWayChoiceC>(kind),
                         HException::Internal);
    }
}

bool ScanKindParam::setKind(const int &kind)
{
    hmi::param::ParamLocker locker;
    if (isLockedByOtherTransaction())
        return false;
    const QString kindName = hmi::param::enumValueName<SevenWayChoiceC>(kind);
    // Tested before the kind is read, so a dying member is not asked to recompute.
    if (isBeingDestroyed()) {
        logWarning(QLatin1String("The kind ") + kindName + QLatin1String(" is not set on ") + path()
                   + QLatin1String(", which is being destroyed. Stack: ") + stackTrace(10).join(QLatin1String(" <- ")));
        return false;
    }
    if (currentKind() == kind)
        return false;
    // Taken before the replacement, so the error text does not depend on this member still being
    // there.
    const QString memberPath = path();
    try {
        Param *element = parentParam();
        auto *list = dynamic_cast<hmi::param::ParamList *>(element ? element->parentParam() : nullptr);
        if (!list)
            throw HException(QLatin1String("the scan element is in no list"), HException::MissingElement);
        // The element, and this member with it, is gone once replace returns.
        list->replace(element, typeNameOfKind(kind));
        // From here on no member may be touched; only locals are left.
        return true;
    } catch (const HException &e) {
        logError(QLatin1String("The kind ") + kindName + QLatin1String(" could not be set on ") + memberPath
                 + QLatin1String(": ") + e.message());
        return false;
    }
}
