/*
 * Derives the elements of a list from its source nodes and carries the user's choices over each
 * rebuild. Two triggers drive it: the rebuild trigger leads to rebuildElements(), while the relay,
 * which watches the elements, makes the list renew its stamp and notify its observers. Both are
 * made without a parent, so the list passes suspension, resumption and destruction on to them
 * itself.
 */
#include "param/core/configlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicefeature.h"

#include <QDomElement>
#include <QSet>

namespace hmi {
namespace param {

ConfigList::ConfigList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
    , m_ptrRebuildTrigger(new Trigger(nullptr, QStringLiteral("rebuildTrig")))
    , m_ptrElementRelay(new Trigger(nullptr, QStringLiteral("elemRelay")))
{
    watch(m_ptrRebuildTrigger);
    watch(m_ptrElementRelay);
}

ConfigList::~ConfigList()
{
    // Without a parent, the triggers are the list's own to delete.
    delete m_ptrElementRelay;
    delete m_ptrRebuildTrigger;
}

ParamFactory *ConfigList::elementFactory() const
{
    return paramRefRegistration();
}

Param *ConfigList::sourceContainer(Param *source) const
{
    auto *feature = qobject_cast<DeviceFeature *>(source);
    return feature ? feature->options() : nullptr;
}

void ConfigList::rebuildElements()
{
    ParamLocker locker;
    // Taken before clear(), which removes the elements whose choices it records.
    const XmlSnapshot choices(this, XmlNormal);
    clear();
    for (Param *source : sourceNodes()) {
        // The cast relies on elementFactory() making ParamRef nodes.
        auto *element = static_cast<ParamRef *>(createElement(source->objectName(), QString()));
        if (!element)
            continue;
        element->setContainer(sourceContainer(source));
        element->setRegistryKey(source->registryKey());
        m_ptrElementRelay->watch(element);
        m_ptrElementRelay->markChanged(false);
    }
    // Restored only now, when each new element has its container and key.
    choices.restoreInto(this);
    m_ptrRebuildTrigger->acknowledge(ParamSys::nextStamp());
}

void ConfigList::watchedParamChanged(Param *source)
{
    if (source == m_ptrRebuildTrigger) {
        // A suspended trigger's change causes no rebuild, and in neither case does it go on to the
        // notification below.
        if (!m_ptrRebuildTrigger->isSuspended())
            rebuildElements();
        return;
    }
    // Any change of an element shows as a change of the list.
    setStamp(ParamSys::nextStamp());
    notifyChanged();
}

void ConfigList::readXml(const QDomElement &element)
{
    ParamLocker locker;
    readChildrenXml(element);
    QSet<QString> named;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        named.insert(e.tagName());
    // A copy: resetting a reference may change the list.
    const QList<Param *> elements = children();
    // With elements A and B and a document that names only A, A keeps what was just read and B
    // returns to its default text.
    for (Param *child : elements) {
        if (named.contains(child->objectName()))
            continue;
        auto *reference = static_cast<ParamRef *>(child);
        reference->setValue(reference->defaultText());
    }
}

void ConfigList::suspend()
{
    Param::suspend();
    m_ptrRebuildTrigger->suspend();
    m_ptrElementRelay->suspend();
}

void ConfigList::resume()
{
    Param::resume();
    m_ptrRebuildTrigger->resume();
    m_ptrElementRelay->resume();
}

void ConfigList::beginDestruction()
{
    Param::beginDestruction();
    m_ptrRebuildTrigger->beginDestruction();
    m_ptrElementRelay->beginDestruction();
}

} // namespace param
} // namespace hmi
