#pragma once

class QString;
class QStringList;

namespace hmi {
namespace param {

class Leaf;

// The limit of a text value in characters, or of a text-list value in
// elements, is the leaf's maximum length (its decimals(): 9999 unless the
// leaf says otherwise).
bool lengthWithinLimit(const Leaf &leaf, const QString &text);
QString truncateToLimit(const Leaf &leaf, const QString &text);
bool listWithinLimit(const Leaf &leaf, const QStringList &list);
// Drops elements from the end until the list is within the limit.
QStringList truncateListToLimit(const Leaf &leaf, const QStringList &list);

} // namespace param
} // namespace hmi
