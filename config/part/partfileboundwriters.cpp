/*
 * Both writers go through one template that compares, then marks the file, then stores. The leaf's
 * type supplies the tolerance.
 */
#include "config/part/partfileboundwriters.h"

#include "config/part/partlengthleaves.h"

#include "param/core/paramlocker.h"
#include "param/values/doubleleafiota.h"
#include "param/values/owningfile.h"

#include "support/fuzzycompare.h"

namespace partfileboundwriters {

template <typename L>
bool storeMarkingTheFile(L &leaf, double value)
{
    hmi::param::ParamLocker locker;
    if (fuzzyEqual(value, leaf.value(), L::constants.tolerance))
        return false;
    // The mark stays even if the store below returns false, so a false result alone does not tell
    // whether the file was marked.
    hmi::param::markOwningFileModified(&leaf);
    return leaf.setValue(value);
}

} // namespace partfileboundwriters

bool setFileBoundDoubleInPartUnit(DoubleLeafIota &velocity, double value)
{
    return partfileboundwriters::storeMarkingTheFile(velocity, value);
}

bool setFileBoundDoubleOtherKindInPartUnit(PartThicknessLeaf &thickness, double value)
{
    return partfileboundwriters::storeMarkingTheFile(thickness, value);
}
