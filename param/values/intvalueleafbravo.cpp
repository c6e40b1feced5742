#include "param/values/intvalueleafbravo.h"

#include "param/values/computedchildleaf.h"
#include "param/values/leafcompanion.h"

#include <sstream>

namespace hmi {
namespace param {

IntValueLeafBravo::IntValueLeafBravo(Param *parent, const QString &name, const unsigned int &initial, bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        ParamLocker locker;
        setTraits(new LeafCompanion<ComputedChildLeaf>(this));
    }
}

bool IntValueLeafBravo::setValueText(const QString &text)
{
    std::istringstream stream(text.toStdString());
    stream >> std::ws;
    // The stream would wrap a negative number around to a huge one.
    unsigned int number = 0;
    if (stream.peek() != '-')
        stream >> number;
    return setValue(number);
}

} // namespace param
} // namespace hmi
