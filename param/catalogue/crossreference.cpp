#include "param/catalogue/crossreference.h"

#include "param/catalogue/enclosinglayer.h"
#include "param/core/paramlocker.h"
#include "param/values/parentorthrow.h"

#include "support/hexception.h"

void appendCrossReference(const hmi::param::Param &node, const hmi::param::Param *referenced, int code,
                          QList<CrossReference> &list)
{
    if (!referenced)
        return;
    try {
        hmi::param::ParamLocker locker;
        const hmi::param::Param *owner = parentOrThrow(&node);
        const hmi::param::Param *referencedOwner = parentOrThrow(referenced);
        const int ownerLayer = EnclosingLayer::layerIdOf(owner);
        const int referencedLayer = EnclosingLayer::layerIdOf(referencedOwner);
        if (ownerLayer == referencedLayer)
            return;
        CrossReference record;
        record.ownerLayerId = ownerLayer;
        record.ownerIndex = EnclosingLayer::indexInLayer(owner);
        record.referencedLayerId = referencedLayer;
        record.referencedIndex = EnclosingLayer::indexInLayer(referencedOwner);
        record.code = code;
        list.append(record);
    } catch (const HException &) {
    }
}
