/*
 * Prefers the kind held in the scan's parameters, falling back to the element when either pointer
 * is null.
 */
#include "layout/records/computedscankind.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"

int computedScanKind(KindTaggedNode &scan)
{
    ScanConfig *parameters = scan.scanParameters();
    if (parameters && parameters->scanKind())
        return parameters->scanKind()->currentKind();
    return scan.scanKind();
}
