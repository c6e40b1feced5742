#pragma once

#include "param/enums/enumleaf.h"     // base class
#include "param/values/computedleaf.h" // enumValueText

#include <QCoreApplication>

namespace hmi {
namespace param {

// The plain enumeration leaf over E: it reads the stored value, shows its
// label and lets the transaction's validation refuse a value outside 0..N-1.
// Structures use it where a member is simply an enumeration leaf with
// nothing of its own.
template <typename E>
class EnumChoiceLeaf : public EnumLeaf<E>
{
public:
    using EnumLeaf<E>::EnumLeaf;

    E value() const override
    {
        ParamLocker locker;
        return this->storedValue();
    }

    QVariant variantValue() const override { return QVariant::fromValue(value()); }

    QString valueText() const override
    {
        return computedleaf::enumValueText(qMetaTypeId<E>(), EnumLeaf<E>::valueCount, value(),
                                           staticTypeName<E>());
    }

    int preValidate(QString *message) override
    {
        const qint32 index = value();
        if (index >= 0 && index < EnumLeaf<E>::valueCount)
            return 2;
        if (message && !message->isNull())
            *message = outOfRangeMessage(index);
        return 0;
    }

protected:
    virtual QString outOfRangeMessage(qint32 index) const
    {
        return QCoreApplication::translate("hmi::param::EnumChoiceLeaf", "%1: %2 is not a value of %3")
            .arg(this->path(), QString::number(index), staticTypeName<E>());
    }
};

} // namespace param
} // namespace hmi
