#pragma once

#include "param/core/typedparamlist.h" // the default base
#include "param/core/typepath.h"

#include <QList>

// A list whose elements answer a marked test (isMarked, false unless an
// element class says otherwise), and that counts the elements that are not
// marked. A child of another class counts as unmarked.
template <typename Element, typename Base = hmi::param::TypedParamList<Element>>
class MarkedElementList : public Base
{
    HMI_PARAM_TYPE(MarkedElementList, Base)

public:
    using Base::Base;

    // Walks a copy of the children, so that a change of the live list does
    // not disturb the walk. The caller holds the lock.
    int countUnmarkedChildren() const
    {
        const QList<hmi::param::Param *> children = this->children();
        int count = 0;
        for (hmi::param::Param *child : children) {
            const auto *element = dynamic_cast<const Element *>(child);
            if (!element || !element->isMarked())
                ++count;
        }
        return count;
    }
};
