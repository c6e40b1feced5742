#include "config/scan/ownerscanorthrow.h"

#include "config/scan/kindtaggednode.h"

#include "param/values/parentorthrow.h"

KindTaggedNode *ownerScanOrThrow(const hmi::param::Param *member)
{
    return parentOrThrow<KindTaggedNode>(member);
}
