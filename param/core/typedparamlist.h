#pragma once

#include "param/core/creatorregistration.h"
#include "param/core/paramlist.h"
#include "param/core/typednodebypath.h" // typedChild
#include "param/core/typepath.h"

namespace hmi {
namespace param {

// A list whose elements are all of class T (or of classes derived from it):
// it creates new elements as T, through T's own registration, and its
// validation refuses a child of another class. It fills itself to its
// minimum count once its own element creation is in place.
template <typename T>
class TypedParamList : public ParamList
{
    HMI_PARAM_TYPE(TypedParamList<T>, ParamList)

public:
    TypedParamList(Param *parent, const QString &name, quint32 minimumCount, quint32 maximumCount)
        : ParamList(parent, name, 0, maximumCount)
    {
        setMinimumCount(minimumCount);
        fillToMinimum();
    }

    ~TypedParamList() override { beginDestruction(); }

    ParamFactory *elementFactory() const override
    {
        static CreatorRegistration<T> *registration = new CreatorRegistration<T>;
        return registration;
    }

    QString defaultElementTypeName() const override { return T::typeName(); }

    // The first child that is no T fails the list with a message that names
    // it, its type and the expected type (replacing the caller's text unless
    // that is null); otherwise the count decides.
    bool checkCount(bool deep, QString *message) override
    {
        for (Param *element : children()) {
            if (dynamic_cast<T *>(element))
                continue;
            if (message && !message->isNull()) {
                // A class without a registered type name is named by its run-time type.
                QString actual = element->elementTypeName();
                if (actual.isEmpty())
                    actual = demangledTypeName(typeid(*element).name());
                *message = QStringLiteral("%1: element '%2' is a %3, expected a %4")
                               .arg(pathText(), element->objectName(), actual, defaultElementTypeName());
            }
            return false;
        }
        return ParamList::checkCount(deep, message);
    }

    // The child of that key: ParamException when there is none,
    // ParamTypeException<T> when it is of another class. The caller holds
    // the lock.
    T *typedChild(const QString &key) { return ::hmi::param::typedChild<T>(this, key); }

    // The elements in list order; a child of another class is left out. The
    // caller holds the lock.
    QList<T *> childListOf() const
    {
        QList<T *> elements;
        elements.reserve(childCount());
        for (Param *element : children()) {
            if (T *typed = dynamic_cast<T *>(element))
                elements.append(typed);
        }
        return elements;
    }
};

} // namespace param
} // namespace hmi
