// The XML form of lists: writing adds the removed committed members in the
// debug mode; reading brings the elements into line with the document.
#include "param/core/paramlist.h"

#include "param/core/findconfigroot.h"
#include "param/core/param_p.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/strictlistreading.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/versioncheck.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QScopedValueRollback>
#include <QSet>

namespace hmi {
namespace param {

namespace {

// Tag of the extra child that writeXml adds in the debug mode, beside the elements of the list
// themselves.
const QString kRemovedMembersTag = QStringLiteral("removedMembers");

// The list as the user finds it in a file: its path below the configuration
// that holds it; outside one the whole path, or the name of a list that has
// no parent.
QString pathInConfiguration(const Param *list)
{
    // The + 1 also drops the separator after the root's path: with a root path of 6 characters and
    // a list path of 11, mid(7) leaves the last 4. The HException handler serves a list for which
    // no configuration root is found.
    try {
        const QString rootPath = findConfigRoot(list)->path();
        return list->path().mid(rootPath.size() + 1);
    } catch (const HException &) {
        const QString path = list->path();
        return path.isEmpty() ? list->objectName() : path;
    }
}

} // namespace

QDomElement ParamList::writeXml(XmlSnapshot &snapshot)
{
    ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    if (snapshot.mode() == XmlDebug) {
        QDomElement removed = snapshot.createElement(kRemovedMembersTag);
        element.appendChild(removed);
        // These members are detached and no longer among the children, so the ordinary writing
        // above does not reach them. The wrapper is appended even when there are none.
        for (Param *member : removedCommittedElements())
            removed.appendChild(member->writeXml(snapshot));
    }
    return element;
}

// Virtual, so a subclass can read more or fewer elements than m_maximumCount; returning NoLimit
// switches the check in refuseBeyondLimit off.
quint32 ParamList::readingLimit()
{
    return m_maximumCount;
}

void ParamList::refuseBeyondLimit(const QDomElement &element)
{
    const quint32 limit = readingLimit();
    if (limit == NoLimit)
        return;
    quint32 stored = 0;
    // Counts direct child elements only; text, comments and deeper levels do not add to the
    // number. A limit of 4 lets 4 elements pass and refuses the fifth.
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++stored;
    if (stored <= limit)
        return;
    throw HException(QCoreApplication::translate("ParamList",
                                                 "the list \"%1\" holds %2 elements, more than the %3 "
                                                 "it may hold")
                         .arg(pathInConfiguration(this))
                         .arg(stored)
                         .arg(limit),
                     HException::FileFormat);
}

// Elements are matched to children by tag name, and children the document does not name are
// removed. Observers hear of a changed membership or order once, after the loop, rather than at
// each step.
void ParamList::readXml(const QDomElement &element)
{
    ParamLocker locker;
    // Before anything is built: an element may cost megabytes.
    refuseBeyondLimit(element);
    bool changed = false;
    {
        // Cleared on every way out of the loop, whatever it throws.
        const QScopedValueRollback<bool> quiet(m_quietStructure, true);
        try {
            changed = readElementsInOrder(element);
        } catch (const HException &) {
            // The loop may have created, replaced or removed elements before it threw. Marking the
            // list changed queues it with the transaction, while the quiet form leaves its
            // observers untold.
            markChanged(true);
            throw;
        } catch (const std::exception &e) {
            // Outside a strict reading only the program's own exceptions
            // reach the caller, and the elements read so far stay.
            markChanged(true);
            // In a strict reading this throws out of the handler, and the rollback above still
            // restores m_quietStructure. Otherwise it returns, changed is still false because the
            // assignment never took place, and the watch links are read all the same.
            stopReading(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            markChanged(true);
            stopReading(QStringLiteral("an unknown exception"));
        }
    }
    if (changed) {
        // The new stamp outdates the targets that references cached from this list (see
        // ParamRef::target), so it is set before the observers are told and look their targets up
        // again.
        setStamp(ParamSys::nextStamp());
        markChanged(false);
    }
    readWatchLinksXml(element);
}

void ParamList::stopReading(const QString &reason) const
{
    if (StrictListReading::isActive()) {
        throw HException(QCoreApplication::translate("ParamList", "the list \"%1\" could not be read to its end: %2")
                             .arg(pathInConfiguration(this), reason),
                         HException::FileFormat);
    }
    logError(path() + QStringLiteral(": reading the list stopped: ") + reason);
}

// Brings children to the document's order by swapping. With children a, b, c and a document of c,
// a: c is swapped to 0, giving c, b, a; a is swapped to 1, giving c, a, b; b was never seen and is
// removed.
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
        // Fetched after the element was read, since that may have appended, replaced or moved
        // children. The search runs from the back, where a new element stands.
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
    // A copy of the list, because remove changes the children while the loop runs.
    const QList<Param *> current = children();
    for (Param *child : current) {
        if (!seen.contains(child)) {
            remove(child);
            changed = true;
        }
    }
    return changed;
}

// The class attribute decides the type; without one an existing element keeps its own type and a
// new one gets the default. An element of another version is removed and created afresh instead of
// being read over.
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
            // The position must be taken before remove, which takes the element out of the
            // children.
            index = children().indexOf(existing);
            remove(existing);
            existing = nullptr;
        } else if (existing->elementTypeName() != type
                   && factory->creatorFor(existing->elementTypeName()) != factory->creatorFor(type)) {
            // Reached only if the factory has different creators for the two names; two type names
            // served by one creator keep the element as it is.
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
            // Puts a re-created element back where its predecessor stood: with b removed from a,
            // b, c the new one makes a, c, b, and the move from 2 to 1 restores a, b, c. A wholly
            // new element has index -1 and stays last for the caller to place.
            elements.move(elements.size() - 1, index);
            privateData()->childrenReordered();
        }
    }
    // Also needed after a re-creation, since the new element's version can still differ from the
    // document's.
    checkVersion(existing->path(), documentVersion, existing->version(), 0);
    existing->readXml(element);
    return existing;
}

// Matches by position instead of by name: the document's elements are given the names of the
// children in turn, and further ones get newly appended children. For two children and three
// elements, two are renamed and one is appended; for one element, readXml removes the second
// child.
void ParamList::readElementsXml(const QDomElement &element)
{
    ParamLocker locker;
    refuseBeyondLimit(element);
    // QDomElement copies share their node, so the renaming needs a deep clone to leave the
    // caller's document as it was.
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
        // The appended node's name is known only now; with it as the tag, readXml finds this child
        // instead of creating another.
        e.setTagName(appended->objectName());
    }
    readXml(copy);
}

} // namespace param
} // namespace hmi
