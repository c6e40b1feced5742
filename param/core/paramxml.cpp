// The XML form of parameter subtrees: one element per node, tagged with its
// object name, with attributes by XML mode and empty branches pruned.
#include "param/core/param.h"

#include "param/core/leaf.h"
#include "param/core/param_p.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"

#include "support/logging.h"
#include "support/stacktrace.h"
#include "support/versioncheck.h"

#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace hmi {
namespace param {

namespace {

const QString kVersionAttr = StandardNames::ver();
const QString kValueAttr = QStringLiteral("value");
const QString kSecondValueAttr = QStringLiteral("secondText");
const QString kRegistryKeyAttr = QStringLiteral("keyName");
const QString kInactiveAttr = QStringLiteral("enabled");
const QString kInactiveValue = QStringLiteral("false");
const QString kElementTypeAttr = StandardNames::classAttribute();
const QString kObserversAttr = QStringLiteral("observerIdents");
const QString kStampAttr = QStringLiteral("modificationId");
const QString kIdentityAttr = QStringLiteral("addr");
const QString kValidityAttr = QStringLiteral("valid");
const QString kSuspendedAttr = QStringLiteral("suspendState");
const QString kDestroyedAttr = QStringLiteral("destroy");
const QString kObserverPathsAttr = QStringLiteral("observedBy");
const QString kWatchedPathsAttr = QStringLiteral("watchedPaths");
const QString kNameTextAttr = QStringLiteral("trName");

// True when a change of the source reaches the target through observers
// (the source itself included).
bool changeReaches(const Param *source, const Param *target)
{
    QSet<const Param *> seen{source};
    std::vector<const Param *> pending{source};
    while (!pending.empty()) {
        const Param *node = pending.back();
        pending.pop_back();
        if (node == target)
            return true;
        const NodeSet *observers = node->observers();
        if (!observers)
            continue;
        for (const Param *observer : *observers) {
            if (!seen.contains(observer)) {
                seen.insert(observer);
                pending.push_back(observer);
            }
        }
    }
    return false;
}

QString identity(const void *node)
{
    return QString::number(reinterpret_cast<quintptr>(node), 16);
}

QString boolText(bool value)
{
    return QVariant(value).toString();
}

QStringList sortedPaths(const NodeSet &nodes)
{
    QStringList paths;
    for (const Param *node : nodes)
        paths << node->path();
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

void setXmlVersionAttribute(QDomElement &element, unsigned version)
{
    element.setAttribute(kVersionAttr, QString::number(version));
}

unsigned readXmlVersion(const QDomElement &element)
{
    // Most elements have none: no number to parse.
    if (!element.hasAttribute(kVersionAttr))
        return 1;
    const QString text = element.attribute(kVersionAttr);
    bool ok = false;
    const unsigned version = text.toUInt(&ok);
    if (ok)
        return version;
    logError(QStringLiteral("The version attribute is not a number and is read as 1; at: ")
             + stackTrace(10).join(QStringLiteral("; ")));
    return 1;
}

QDomElement Param::writeXmlElement(XmlSnapshot &snapshot)
{
    ParamLocker locker;
    const XmlMode mode = snapshot.mode();
    QDomElement element = snapshot.createElement(objectName());
    if (version() != 1)
        setXmlVersionAttribute(element, version());

    if (mode == XmlIdentity) {
        if (!d->registryKey.isNull())
            element.setAttribute(kRegistryKeyAttr, d->registryKey);
        if (!d->active)
            element.setAttribute(kInactiveAttr, kInactiveValue);
        if (d->parent && d->parent->kind() == ListKind)
            element.setAttribute(kElementTypeAttr, elementTypeName());
    } else if (mode == XmlFromFile || mode == XmlNormal) {
        // An element of another type than its list's default is created again
        // from the type saved with it; default-typed elements need no name.
        const ParamList *list =
            d->parent && d->parent->kind() == ListKind ? qobject_cast<const ParamList *>(d->parent) : nullptr;
        if (list) {
            const QString type = elementTypeName();
            if (!type.isEmpty() && type != list->defaultElementTypeName())
                element.setAttribute(kElementTypeAttr, type);
        }
    }

    if (mode == XmlObservation || mode == XmlDebug) {
        QStringList ids;
        for (const Param *observer : qAsConst(d->observers)) {
            if (mode == XmlObservation && observer->isInSubtreeOf(snapshot.node()))
                continue;
            ids << identity(observer);
        }
        if (mode == XmlDebug)
            std::sort(ids.begin(), ids.end());
        element.setAttribute(kObserversAttr, ids.join(QLatin1Char(',')));
        element.setAttribute(kStampAttr, QString::number(d->stamp));
    }

    if (mode == XmlDebug) {
        element.setAttribute(kIdentityAttr, identity(this));
        element.setAttribute(kElementTypeAttr, elementTypeName());
        element.setAttribute(kValidityAttr, boolText(isValid()));
        element.setAttribute(kSuspendedAttr, boolText(d->suspended));
        element.setAttribute(kDestroyedAttr, boolText(d->beingDestroyed));
        element.setAttribute(kObserverPathsAttr, sortedPaths(d->observers).join(QLatin1Char(',')));
        element.setAttribute(kWatchedPathsAttr, sortedPaths(d->watched).join(QLatin1Char(',')));
    }

    const bool prune = mode == XmlFromFile || mode == XmlNormal || mode == XmlIdentity;
    const bool isList = kind() == ListKind;
    for (Param *child : qAsConst(d->children)) {
        const QDomElement childElement = child->writeXml(snapshot);
        if (prune && !isList && child->kind() != ListKind && !childElement.hasAttributes()) {
            const int allowedChildren = child->version() != 1 ? 1 : 0;
            if (childElement.childNodes().size() <= allowedChildren)
                continue;
        }
        element.appendChild(childElement);
    }
    return element;
}

QDomElement Param::writeValueXml(XmlSnapshot &snapshot)
{
    ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    const Leaf *leaf = qobject_cast<const Leaf *>(this);
    if (!leaf)
        return element;
    if (snapshot.mode() == XmlDebug) {
        element.setAttribute(kValueAttr, leaf->plainValueText());
        element.setAttribute(kSecondValueAttr, leaf->secondText());
    } else if (isEnabled(nullptr)) {
        element.setAttribute(kValueAttr, leaf->plainValueText());
    }
    return element;
}

void Param::readValueXml(const QDomElement &element)
{
    ParamLocker locker;
    if (isEnabled(nullptr) && element.hasAttribute(kValueAttr)) {
        if (Leaf *leaf = qobject_cast<Leaf *>(this))
            leaf->setValueText(element.attribute(kValueAttr));
    }
    readChildrenXml(element);
}

void Param::readChildrenXml(const QDomElement &element)
{
    ParamLocker locker;
    readWatchLinksXml(element);
    if (d->children.isEmpty())
        return;

    // The first element of each tag counts; later ones are ignored. Sized
    // for one element per child, the usual case, so that it grows rarely.
    std::vector<QDomElement> elements;
    elements.reserve(std::size_t(d->children.size()));
    // One past the index of a tag's element, 0 for a tag not seen yet.
    QHash<QString, int> firstByTag;
    firstByTag.reserve(d->children.size());
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        int &first = firstByTag[e.tagName()];
        if (first == 0) {
            elements.push_back(e);
            first = int(elements.size());
        }
    }
    if (elements.empty())
        return;

    // A copy: reading a child may change the children of this node.
    const QList<Param *> children = d->children;
    for (Param *child : children) {
        const auto it = firstByTag.constFind(child->objectName());
        if (it == firstByTag.constEnd())
            continue;
        const QDomElement &childElement = elements[std::size_t(it.value() - 1)];
        const unsigned documentVersion = readXmlVersion(childElement);
        if (documentVersion != child->version())
            checkVersion(child->path(), documentVersion, child->version(), 0);
        child->readXml(childElement);
    }
}

void Param::readWatchLinksXml(const QDomElement &element)
{
    ParamLocker locker;
    const QStringList parts = element.attribute(kObserversAttr).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const quint64 id = part.toULongLong(&ok, 16);
        const void *address = reinterpret_cast<const void *>(static_cast<quintptr>(id));
        if (!ok || id == 0 || address == this)
            continue;
        // Only a node alive in this process may be linked again; an address
        // from a file or an older run names nothing.
        if (!isLiveNode(address))
            continue;
        // A link that closes a cycle of observers would have each tell the
        // next of its change without end.
        auto *observer = static_cast<Param *>(const_cast<void *>(address));
        if (changeReaches(observer, this)) {
            logError(
                QStringLiteral("%1 is not linked to its observer %2 again: the link would close a cycle of observers")
                    .arg(path(), observer->path()));
            continue;
        }
        observer->watch(this);
    }
    if (!parts.isEmpty()) {
        bool ok = false;
        const quint64 stamp = element.attribute(kStampAttr).toULongLong(&ok);
        setStamp(ok && element.hasAttribute(kStampAttr) ? stamp : ParamSys::nextStamp());
        markChanged(false);
    }
    if (XmlSnapshot::elementDocumentMode(element) == XmlIdentity) {
        setRegistryKey(element.attribute(kRegistryKeyAttr));
        setActive(element.attribute(kInactiveAttr) != kInactiveValue);
        if (element.hasAttribute(kNameTextAttr))
            setKeyBytes(element.attribute(kNameTextAttr));
    }
}

} // namespace param
} // namespace hmi
