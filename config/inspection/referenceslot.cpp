#include "config/inspection/referenceslot.h"
#include "config/inspection/referenceslottarget.h"
#include "config/inspection/referenceslottext.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/values/grandparentwatcher.h"

#include <QCoreApplication>

namespace {

// The file's list of entries: a child of the file node, which holds the
// configuration root, which holds the slot's section.
hmi::param::Param *referenceSlotContainer(hmi::param::Param *slot)
{
    for (hmi::param::Param *p = slot; p; p = p->parentParam()) {
        if (p->kind() == hmi::param::Param::ConfigRootKind) {
            hmi::param::Param *file = p->parentParam();
            return file ? file->findChild(ReferenceSlot::fileListKey()) : nullptr;
        }
    }
    return nullptr;
}

} // namespace

const QString &ReferenceSlot::fileListKey()
{
    static const QString key = QStringLiteral("excluded");
    return key;
}

ReferenceSlot::ReferenceSlot(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_indexWatcher = new hmi::param::GrandparentWatcher(this, QStringLiteral("indexWatcher"));
    m_slotTarget = new ReferenceSlotTarget(this, QStringLiteral("slotTarget"), referenceSlotContainer(this));
    m_slotText = new ReferenceSlotText(this, QStringLiteral("slotText"), m_slotTarget);
}

ReferenceSlot::~ReferenceSlot() = default;

QString ReferenceSlot::referencedNameOrEmpty(const ReferenceSlotText *text)
{
    hmi::param::ParamLocker locker;
    auto *slot = text ? dynamic_cast<const ReferenceSlot *>(text->parentParam()) : nullptr;
    if (!slot || slot->slotTarget()->value().isEmpty())
        return QString();
    try {
        return slot->slotTarget()->target()->pathText();
    } catch (const hmi::param::ParamException &) {
        return QCoreApplication::translate("ReferenceSlot", "(unknown reference)");
    }
}
