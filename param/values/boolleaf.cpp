#include "param/values/boolleaf.h"

namespace hmi {
namespace param {

BoolLeaf::BoolLeaf(Param *parent, const QString &name, bool initial)
    : BoolValueLeaf(parent, name, initial)
{
}

bool BoolLeaf::setValue(const bool &raised)
{
    ParamLocker locker;
    if (raised)
        return BoolValueLeaf::setValue(true);
    // A lowering only acknowledges: nobody is told, and no transaction that
    // holds the leaf has to be waited for.
    if (!value())
        return false;
    storeValue(false);
    markChanged(true);
    setStamp(ParamSys::nextStamp());
    return true;
}

void BoolLeaf::commit()
{
    const bool current = value();
    if (savedValue() && !current) {
        storeSavedValue(current);
        clearChanged();
        return;
    }
    BoolValueLeaf::commit();
}

} // namespace param
} // namespace hmi
