#include "param/catalogue/thresholdmirror.h"

namespace hmi {
namespace param {
namespace thresholdmirror {

const char *const kLowBaseKey = "lowThreshold";
const char *const kHighBaseKey = "highThreshold";

Leaf *sourceOf(const Param *options, bool low)
{
    if (!options)
        return nullptr;
    return qobject_cast<Leaf *>(
        options->findChild(QString::fromLatin1(low ? kLowBaseKey : kHighBaseKey)));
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
