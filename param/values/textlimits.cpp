/*
 * Measures texts and lists against the leaf's decimals(), read here as a length; the checks only
 * answer, while the truncating functions return a copy.
 */
#include "param/values/textlimits.h"

#include "param/core/leaf.h"

#include <QStringList>

namespace hmi {
namespace param {

bool lengthWithinLimit(const Leaf &leaf, const QString &text)
{
    return text.length() <= leaf.decimals();
}

QString truncateToLimit(const Leaf &leaf, const QString &text)
{
    // left() returns the whole text for a negative count, so a negative limit counts as 0.
    return text.left(qMax(0, leaf.decimals()));
}

bool listWithinLimit(const Leaf &leaf, const QStringList &list)
{
    return list.size() <= leaf.decimals();
}

QStringList truncateListToLimit(const Leaf &leaf, const QStringList &list)
{
    QStringList truncated = list;
    const double limit = leaf.decimals();
    while (double(truncated.size()) > limit)
        truncated.removeLast();
    return truncated;
}

} // namespace param
} // namespace hmi
