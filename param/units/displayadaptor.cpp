/*
 * Reads the inner leaf's value as a double under the lock, giving 0 once that leaf is gone.
 */
#include "param/units/displayadaptor.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QVariant>

namespace hmi {
namespace param {

DisplayAdaptor::~DisplayAdaptor() = default;

double DisplayAdaptor::innerValue() const
{
    ParamLocker locker;
    Leaf *leaf = inner();
    return leaf ? leaf->variantValue().toDouble() : 0.0;
}

} // namespace param
} // namespace hmi
