#include "config/inspection/referenceslotlist.h"

#include "config/productprofilenode.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

namespace {

int referenceSlotSetting(ProductProfileNode *properties, const QString &key)
{
    if (!properties)
        return 0;
    bool ok = false;
    const int number = properties->settings().value(key).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace

const QString &ReferenceSlotList::countKey()
{
    static const QString key = QStringLiteral("referenceSlots");
    return key;
}

const QString &ReferenceSlotList::labelCountKey()
{
    static const QString key = QStringLiteral("referenceSlotInputs");
    return key;
}

const QString &ReferenceSlotList::slotPrefix()
{
    static const QString prefix = QStringLiteral("slot");
    return prefix;
}

ReferenceSlotList::ReferenceSlotList(hmi::param::Param *parent, const QString &name, ProductProfileNode *properties)
    : TypedParamList(parent, name, 0, NoLimit)
    , m_properties(properties)
{
    hmi::param::ParamLocker locker;
    if (properties)
        watch(properties);
    resize();
}

ReferenceSlotList::~ReferenceSlotList() = default;

QString ReferenceSlotList::displayText() const
{
    hmi::param::ParamLocker locker;
    return QCoreApplication::translate("ReferenceSlotList", "Reference slots (%1 inputs)")
        .arg(referenceSlotSetting(m_properties, labelCountKey()));
}

void ReferenceSlotList::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_properties)
        resize();
    notifyChanged();
}

void ReferenceSlotList::resize()
{
    const int wanted = referenceSlotSetting(m_properties, countKey());
    while (count() < wanted) {
        if (!createElement(slotPrefix() + QString::number(count() + 1), QString()))
            return;
    }
    while (count() > wanted)
        remove(childAt(count() - 1));
}
