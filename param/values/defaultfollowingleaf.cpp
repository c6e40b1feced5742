#include "param/values/defaultfollowingleaf.h"

#include "param/values/parentorthrow.h"

#include "support/hexception.h"

#include <QCoreApplication>

DefaultFollowingLeaf::DefaultFollowingLeaf(hmi::param::Param *parent, const QString &name, const QString &holdKey,
                                           double initial)
    : TypedLeaf(parent, name, initial)
    , m_holdKey(holdKey)
{
}

void DefaultFollowingLeaf::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // The hold member is looked up at each change: the group may build it
    // after this leaf.
    hmi::param::Param *group = parentOrThrow(this);
    const auto *hold = dynamic_cast<const hmi::param::Leaf *>(group->child(m_holdKey));
    if (!hold) {
        throw HException(
            path()
                + QCoreApplication::translate("DefaultFollowingLeaf", ": the member %1 of its group holds no value.")
                      .arg(m_holdKey),
            HException::MissingElement);
    }
    // A computed member computes again in its value read when it is dirty.
    if (hold->integerValue() == 0)
        setValue(defaultValue());
    notifyChanged();
}
