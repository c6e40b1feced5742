#include "config/inspection/referenceslottext.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/pathwatchregistry.h"

#include <QCoreApplication>

const QString &ReferenceSlotText::textPath()
{
    static const QString path = QStringLiteral("text");
    return path;
}

QString ReferenceSlotText::unavailableText()
{
    return QCoreApplication::translate("ReferenceSlotText", "(not available)");
}

ReferenceSlotText::ReferenceSlotText(hmi::param::Param *parent, const QString &name, hmi::param::ParamRef *target)
    : InspectionReferenceSlotText(parent, name)
    , m_target(target)
{
    hmi::param::ParamLocker locker;
    Param::watchPaths(target, trigger(), QStringList{textPath()});
    invalidate();
}

ReferenceSlotText::~ReferenceSlotText()
{
    hmi::param::ParamLocker locker;
    if (m_target)
        hmi::param::unregisterPathWatch(m_target, trigger());
}

bool ReferenceSlotText::recompute()
{
    QString text = unavailableText();
    try {
        // A slot that designates nothing shows the fixed text; a name that
        // cannot be resolved, nothing.
        const bool designates = m_target && m_target->container() && !m_target->value().isEmpty();
        hmi::param::Param *entry = designates ? m_target->target() : nullptr;
        if (entry && entry->isValid(nullptr) && entry->isEnabled()) {
            hmi::param::Param *shown = entry->findChild(textPath());
            text = shown ? shown->displayText() : entry->displayText();
        }
    } catch (const hmi::param::ParamException &) {
        text.clear();
    }
    setComputedValue(text);
    return true;
}
