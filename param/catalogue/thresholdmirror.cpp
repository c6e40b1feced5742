#include "param/catalogue/thresholdmirror.h"

namespace hmi {
namespace param {
namespace thresholdmirror {

Leaf *sourceOf(const Param *options, bool low)
{
    if (!options)
        return nullptr;
    return qobject_cast<Leaf *>(
        options->findChild(low ? QStringLiteral("lowThresholdBase") : QStringLiteral("highThresholdBase")));
}

double sourceValue(const Leaf &source)
{
    return source.variantValue().toDouble();
}

double sourceBound(const Leaf &source, int traitIndex)
{
    return source.traits(false).value<Leaf::Traits>().value(traitIndex).toDouble();
}

} // namespace thresholdmirror
} // namespace param
} // namespace hmi
