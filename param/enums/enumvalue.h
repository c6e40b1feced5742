#pragma once

#include <QtGlobal> // qint32

class QString;
class QVariant;

namespace hmi {
namespace param {

// An enumeration value taken out of a variant without knowing its static type:
// the number and the meta-type id of its enumeration type.
struct EnumValue
{
    qint32 value = 0;
    qint32 typeId = 0;

    // True when the type is a registered enumeration and 0 <= value < its
    // label count.
    bool isValid() const;
    // The value's label, or one shared empty text when the value is not valid;
    // the reference stays valid for the rest of the run.
    const QString &label() const;
    QString translatedLabel() const;

    // typeId becomes the variant's user type; value is the enumeration number
    // when that type is a registered enumeration, else 0.
    void fromVariant(const QVariant &variant);
};

} // namespace param
} // namespace hmi
