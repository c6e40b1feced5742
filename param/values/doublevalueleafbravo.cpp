#include "param/values/doublevalueleafbravo.h"

#include "param/values/doublevalueleafbravocompanion.h"

#include "support/hexception.h"

namespace hmi {
namespace param {

DoubleValueLeafBravo::DoubleValueLeafBravo(Param *parent, const QString &name, const double &initial,
                                           bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        ParamLocker locker;
        setTraits(new DoubleValueLeafBravoCompanion(this));
    }
}

bool DoubleValueLeafBravo::setUnit(const int &code)
{
    auto *companion = traits() == this ? nullptr : dynamic_cast<DoubleValueLeafBravoCompanion *>(traits());
    if (!companion)
        throw HException(path() + QStringLiteral(": this value has no unit of its own to choose"), HException::Internal);
    // The companion refuses a code it does not offer, and keeps its unit then.
    companion->setUnit(code);
    return true;
}

} // namespace param
} // namespace hmi
