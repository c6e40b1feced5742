// The XML form of lists: writing adds the removed committed members in the
// debug mode; reading brings the elements into line with the document.
#include "param/core/paramlist.h"

#include "param/core/param_p.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/versioncheck.h"

#include <QDomElement>
#include <QScopedValueRollback>
#include <QSet>

namespace hmi {
namespace param {

namespace {

const QString kRemovedMembersTag = QStringLiteral("removedMembers");

} // namespace

QDomElement ParamList::writeXml(XmlSnapshot &snapshot)
{
    ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    if (snapshot.mode() == XmlDebug) {
        QDomElement removed = snapshot.createElement(kRemovedMembersTag);
        element.appendChild(removed);
        for (Param *member : removedCommittedElements())
            removed.appendChild(member->writeXml(snapshot));
    }
    return element;
}

void ParamList::readXml(const QDomElement &element)
{
    ParamLocker locker;
    bool changed = false;
    {
        // Cleared on every way out of the loop, whatever it throws.
        const QScopedValueRollback<bool> quiet(m_quietStructure, true);
        try {
            changed = readElementsInOrder(element);
        } catch (const HException &) {
            markChanged(true);
            throw;
        } catch (const std::exception &e) {
            // Only the program's own exceptions reach the caller; the elements
            // read so far stay.
            logError(path() + QStringLiteral(": reading the list stopped: ") + QString::fromLocal8Bit(e.what()));
            markChanged(true);
        } catch (...) {
            logError(path() + QStringLiteral(": reading the list stopped on an unknown exception"));
            markChanged(true);
        }
    }
    if (changed) {
        setStamp(ParamSys::nextStamp());
        markChanged(false);
    }
    readWatchLinksXml(element);
}

bool ParamList::readElementsInOrder(const QDomElement &element)
{
    bool changed = false;
    QSet<Param *> seen;
    int i = 0;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        Param *existing = findChild(e.tagName(), 0);
        Param *stands = readElementXml(e, existing);
        if (stands != existing)
            changed = true;
        QList<Param *> &elements = privateData()->children;
        // Usually the element already stands at i, or was just appended.
        const int index = (i < elements.size() && elements.at(i) == stands) ? i : elements.lastIndexOf(stands);
        if (index >= 0 && index != i && i < elements.size()) {
            elements.swapItemsAt(i, index);
            privateData()->childrenReordered();
            changed = true;
        }
        seen.insert(stands);
        ++i;
    }
    const QList<Param *> current = children();
    for (Param *child : current) {
        if (!seen.contains(child)) {
            remove(child);
            changed = true;
        }
    }
    return changed;
}

Param *ParamList::readElementXml(const QDomElement &element, Param *existing)
{
    ParamFactory *factory = elementFactory();
    if (!factory)
        throw HException(path() + QStringLiteral(": the list has no element factory"), HException::Internal);
    const QString defaultType = existing ? existing->elementTypeName() : defaultElementTypeName();
    const QString type = element.hasAttribute(StandardNames::classAttribute())
        ? element.attribute(StandardNames::classAttribute())
        : defaultType;
    const unsigned documentVersion = readXmlVersion(element);
    int index = -1;
    if (existing) {
        if (existing->version() != documentVersion) {
            index = children().indexOf(existing);
            remove(existing);
            existing = nullptr;
        } else if (existing->elementTypeName() != type
                   && factory->creatorFor(existing->elementTypeName()) != factory->creatorFor(type)) {
            existing = replace(existing, type);
        }
    }
    if (!existing) {
        existing = createElement(element.tagName(), type);
        if (!existing)
            throw HException(path() + QStringLiteral(": cannot create the element ") + element.tagName(),
                             HException::Internal);
        QList<Param *> &elements = privateData()->children;
        if (index >= 0 && index < elements.size() && elements.last() == existing) {
            elements.move(elements.size() - 1, index);
            privateData()->childrenReordered();
        }
    }
    checkVersion(existing->path(), documentVersion, existing->version(), 0);
    existing->readXml(element);
    return existing;
}

void ParamList::readElementsXml(const QDomElement &element)
{
    ParamLocker locker;
    QDomElement copy = element.cloneNode(true).toElement();
    QDomElement e = copy.firstChildElement();
    for (int i = 0; !e.isNull() && i < childCount(); ++i, e = e.nextSiblingElement())
        e.setTagName(children().at(i)->objectName());
    for (; !e.isNull(); e = e.nextSiblingElement()) {
        const QString type = e.hasAttribute(StandardNames::classAttribute())
            ? e.attribute(StandardNames::classAttribute())
            : defaultElementName();
        // The type names the new element: refuse what no node may be called.
        if (!isValidNodeName(classNameAsNodeName(type))) {
            throw HException(path() + QStringLiteral(": the element <") + e.tagName()
                                 + QStringLiteral("> names its class \"") + type
                                 + QStringLiteral("\", which cannot name a node: a name starts with a "
                                                  "letter or \"_\" and holds only letters, digits, "
                                                  "\"_\", \".\" and \"-\""),
                             HException::Internal);
        }
        Param *appended = append(type);
        if (!appended)
            throw HException(path() + QStringLiteral(": cannot append an element of type ") + type,
                             HException::Internal);
        e.setTagName(appended->objectName());
    }
    readXml(copy);
}

} // namespace param
} // namespace hmi
