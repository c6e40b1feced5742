#pragma once

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include <QDomElement>

// Reads an enumeration member of the extended scan by its value name, then
// its children: a name of no value, or of a value the leaf does not take
// here, reads as the leaf's default. Older files hold codes that today's
// rules refuse, and a refused code must not stay behind.
template <typename ChoiceLeaf>
void readChoiceByName(ChoiceLeaf &leaf, const QDomElement &element)
{
    using Choice = decltype(leaf.value());
    static const QString valueAttribute = QStringLiteral("value");
    hmi::param::ParamLocker locker;
    if (leaf.isEnabled(nullptr) && element.hasAttribute(valueAttribute)) {
        const QString name = element.attribute(valueAttribute);
        Choice chosen = leaf.defaultValue();
        for (int code = int(leaf.minimum()); code <= int(leaf.maximum()); ++code) {
            if (hmi::param::enumValueName<Choice>(code) == name) {
                if (leaf.accept(Choice(code)))
                    chosen = Choice(code);
                break;
            }
        }
        leaf.setValue(chosen);
    }
    leaf.readChildrenXml(element);
}
