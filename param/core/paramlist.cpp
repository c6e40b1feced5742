/*
 * Implements a list node whose elements are its child nodes and whose structural edits can be
 * committed or rejected. The children show the current state, while m_committedMembers holds the
 * elements as of the last commit. Removing a committed element only suspends and detaches it, so
 * that reject can put it back and commit can delete it; an element made since the last commit is
 * deleted at once. Growth passes through createElement, which asks the element factory for the
 * node, except for nodes made elsewhere, which adoptElement attaches. Edits give the list a new
 * stamp when its structure differs and mark it changed unless m_quietStructure is set.
 */
#include "param/core/paramlist.h"

#include "param/core/discardedsuspension.h"

#include "param/core/creatorregistration.h"
#include "param/core/param_p.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/versioncheck.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QSet>

#include <algorithm>

namespace hmi {
namespace param {

namespace {

const QLatin1String kSeparator(" | ");

// The exception is returned, not thrown, so that the throw stays visible at the place of the
// check.
HException listError(const ParamList *list, const QString &text)
{
    return HException(list->path() + kSeparator + text, HException::Internal);
}

} // namespace

// One factory serves every list that does not override elementFactory, so a creator registered
// here becomes available to all of them. It is made at the first call and is not deleted.
ParamFactory *defaultElementFactory()
{
    // Plain nodes under the default element type name; start-up code adds
    // the creators of its own element classes.
    static ParamFactory *factory = [] {
        auto *f = new ParamFactory(Param::defaultElementName());
        f->registerCreator(Param::defaultElementName(), &createParam<Param>);
        return f;
    }();
    return factory;
}

// A "::" becomes one underscore, and each listed character becomes one of its own: "QList<ns::Item
// *>" gives "QList_ns_Item___".
QString classNameAsNodeName(const QString &typeName)
{
    QString name = typeName;
    name.replace(QLatin1String("::"), QLatin1String("_"));
    for (QChar &c : name) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(',') || c == QLatin1Char(' ')
            || c == QLatin1Char('*') || c == QLatin1Char('&'))
            c = QLatin1Char('_');
    }
    return name;
}

QString uniqueChildName(Param *node, const QString &baseName)
{
    // The counter is shared by all lists and has no guard of its own, so callers hold the global
    // lock. It does not restart for another base name.
    static quint64 counter = 0;
    // The name is written as an XML tag: it must be a node name whatever the
    // base, or the saved document would not load again.
    QString base = classNameAsNodeName(baseName);
    for (QChar &c : base) {
        const bool nameCharacter = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('_')
            || c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!nameCharacter)
            c = QLatin1Char('_');
    }
    // An XML name cannot start with a digit, a dot or a hyphen: "3D view" has become "3D_view" by
    // now and leaves as "_3D_view". An empty base becomes "_".
    if (base.isEmpty() || !(base.at(0) == QLatin1Char('_') || (base.at(0).unicode() < 128 && base.at(0).isLetter())))
        base.prepend(QLatin1Char('_'));
    // An exact comparison: read as a path, a name starting with "@" or "~"
    // would find a node for every candidate.
    for (;;) {
        // Three digits are the least width, not a limit: with base "Item", 7 gives "Item007" and
        // 1000 gives "Item1000".
        const QString candidate = base + QStringLiteral("%1").arg(counter, 3, 10, QLatin1Char('0'));
        ++counter;
        if (!node->findChild(candidate, 0))
            return candidate;
    }
}

// Virtual calls made during this constructor reach ParamList's own versions, not those of a
// derived class. A nonzero minimum is therefore filled here with elements of the default type from
// defaultElementFactory.
ParamList::ParamList(Param *parent, const QString &name, quint32 minimumCount, quint32 maximumCount)
    : Param(parent, name)
    , m_maximumCount(maximumCount)
    , m_minimumCount(minimumCount)
{
    fillToMinimum();
    markChanged(false);
}

ParamList::~ParamList()
{
    beginDestruction();
    // Works on a copy because childRemoved takes entries out of m_committedMembers while elements
    // are being deleted. The copy also covers members that were removed but not committed, which
    // are no longer children.
    const QList<Param *> members = m_committedMembers;
    for (int i = members.size() - 1; i >= 0; --i)
        delete members.at(i);
    m_committedMembers.clear();
}

// A member that is only detached stays in m_committedMembers, since commit and reject find removed
// elements there.
void ParamList::childRemoved(Param *child)
{
    // An element deleted directly must not stay behind as a committed member;
    // the elements a reject deletes never were one. Members are unique, and
    // a list deletes them last first: the search starts at the end.
    if (!m_rejecting && child->isBeingDestroyed()) {
        const int index = m_committedMembers.lastIndexOf(child);
        if (index >= 0)
            m_committedMembers.removeAt(index);
    }
    Param::childRemoved(child);
}

void ParamList::fillToMinimum()
{
    while (static_cast<quint32>(childCount()) < m_minimumCount) {
        // Null means that the list has no element factory. The count would then never rise, and
        // the loop would not end without the break.
        if (!append(QString()))
            break;
    }
}

int ParamList::kind() const
{
    return ListKind;
}

QString ParamList::defaultElementName() const
{
    return Param::defaultElementName();
}

// The text is translated in the context of the object's actual class, since metaObject is virtual.
QString ParamList::displayText() const
{
    const QString elements = metaObject()->tr("list of %1", nullptr).arg(defaultElementName());
    // One pass over both placeholders: a name holding "%2" stays as it is.
    return QString::fromLatin1("%1 (%2)").arg(objectName(), elements);
}

ParamFactory *ParamList::elementFactory() const
{
    return defaultElementFactory();
}

QString ParamList::defaultElementTypeName() const
{
    return defaultElementName();
}

Param *ParamList::append(const QString &typeName)
{
    const QString base = typeName.isEmpty() ? defaultElementName() : typeName;
    return createNamedElement(base, typeName);
}

Param *ParamList::createNamedElement(const QString &baseName, const QString &typeName)
{
    // The lock spans both the choice of the name and the creation, so no other thread can take the
    // name in between. createElement locks again, so the lock has to nest.
    ParamLocker locker;
    return createElement(uniqueChildName(this, baseName), typeName);
}

Param *ParamList::createElement(const QString &name, const QString &typeName)
{
    ParamLocker locker;
    if (name.isNull()) {
        logError(QStringLiteral("List %1: cannot create an element%2without a name").arg(path(), kSeparator));
        return nullptr;
    }
    ParamFactory *factory = elementFactory();
    if (!factory) {
        logError(QStringLiteral("List %1: cannot create an element%2%3: the list has no element factory")
                     .arg(path(), kSeparator, name));
        return nullptr;
    }
    // A creator can only append, so comparing the count closes the structure
    // change without copying the children as a snapshot would.
    const int countBefore = childCount();
    const auto closeStructure = [this, countBefore] {
        if (childCount() != countBefore)
            setStamp(ParamSys::nextStamp());
        if (!m_quietStructure)
            markChanged(false);
    };
    // Only a null type name selects the default type; an empty one goes to the factory as it is.
    const QString type = typeName.isNull() ? defaultElementTypeName() : typeName;
    Param *element = nullptr;
    try {
        element = factory->create(this, name, type);
    } catch (...) {
        // The creator may have attached a node before it threw, so the stamp and the change mark
        // are brought up to date before the exception goes on.
        closeStructure();
        throw;
    }
    closeStructure();
    if (!element)
        throw listError(this,
                        QStringLiteral("the factory created no element ") + name + QStringLiteral(" of type ") + type);
    return element;
}

// The list owns the node from here on. Until the next commit it is not a committed member, so
// remove or reject deletes it.
void ParamList::adoptElement(Param *node)
{
    if (!node)
        throw listError(this, QStringLiteral("cannot adopt a null node"));
    if (node->parentParam())
        throw listError(this, QStringLiteral("cannot adopt ") + node->path() + QStringLiteral(", which has a parent"));
    if (node->isBeingDestroyed())
        throw listError(this,
                        QStringLiteral("cannot adopt ") + node->path() + QStringLiteral(", which is being destroyed"));
    ParamLocker locker;
    takeSnapshot();
    node->setParentParam(this);
    commitStructure();
}

void ParamList::remove(Param *element)
{
    ParamLocker locker;
    if (childCount() == 0)
        throw listError(this, QStringLiteral("cannot remove an element from an empty list"));
    if (!element)
        element = children().last();
    // Checked first: a node of another list must come out untouched.
    if (element->parentParam() != this)
        throw listError(this,
                        QStringLiteral("cannot remove ") + element->objectName()
                            + QStringLiteral(": it is not an element of the list"));
    // Unless the list changed in this transaction, the element's place among
    // the children is its place among the committed members: looked at first,
    // so that clearing a list does not search it once per element.
    const int position = children().lastIndexOf(element);
    const bool committed = (position < m_committedMembers.size() && m_committedMembers.at(position) == element)
        || m_committedMembers.contains(element);
    {
        // An element made in this transaction is deleted below: observers
        // inside it need not follow its suspension.
        const DiscardedSuspension discarded(committed ? nullptr : element);
        element->suspend();
    }
    uncacheChild(element->objectName());
    element->detachFromParent();
    setStamp(ParamSys::nextStamp());
    if (!committed) {
        element->beginDestruction();
        delete element;
    }
    if (!m_quietStructure)
        markChanged(false);
}

void ParamList::clear()
{
    ParamLocker locker;
    // A null element stands for the last one, so the list is emptied from its end and the
    // remaining elements keep their places.
    while (childCount() > 0)
        remove(nullptr);
}

Param *ParamList::replace(Param *element, const QString &typeName)
{
    ParamLocker locker;
    if (childCount() == 0)
        throw listError(this, QStringLiteral("cannot replace an element of an empty list"));
    if (!element)
        throw listError(this, QStringLiteral("cannot replace a null element"));
    if (element->elementTypeName() == typeName)
        return element;
    const int index = children().indexOf(element);
    Param *created = createElement(element->objectName(), typeName);
    QList<Param *> &elements = privateData()->children;
    const int last = elements.size() - 1;
    if (index >= 0 && index != last) {
        // The new element takes the old one's place, and the old one goes to the end: replacing b
        // in [a, b, c] gives [a, b2, c, b], and [a, b2, c] after the removal. Both share one name
        // meanwhile, so childrenReordered has to drop an index that holds duplicates.
        elements.swapItemsAt(index, last);
        privateData()->childrenReordered();
    }
    // The contents are copied before the removal, which deletes the old element if it was never
    // committed.
    XmlSnapshot(element, XmlObservation).restoreInto(created);
    remove(element);
    return created;
}

bool ParamList::resize(quint32 count, const QString &typeName)
{
    ParamLocker locker;
    bool changed = false;
    while (static_cast<quint32>(childCount()) > count) {
        remove(nullptr);
        changed = true;
    }
    while (static_cast<quint32>(childCount()) < count) {
        // Growth may pass the maximum but is bounded: with a maximum of 10 it stops once there are
        // 21 elements. checkCount is what reports a count above the maximum.
        if (static_cast<quint32>(2u * m_maximumCount) < static_cast<quint32>(childCount()))
            break;
        if (!append(typeName)) {
            logError(path() + kSeparator + QStringLiteral("cannot grow to ") + QString::number(count)
                     + QStringLiteral(" elements of ") + defaultElementName());
            break;
        }
        changed = true;
    }
    // True means that at least one element was added or removed, not that the requested count was
    // reached.
    return changed;
}

void ParamList::sortByName()
{
    takeSnapshot();
    QList<Param *> &elements = privateData()->children;
    // Names compare by character code, so "Item1000" comes before "Item999". Elements of equal
    // name may end up in either order.
    std::sort(elements.begin(), elements.end(),
              [](const Param *a, const Param *b) { return a->objectName() < b->objectName(); });
    privateData()->childrenReordered();
    commitStructure();
}

void ParamList::takeSnapshot()
{
    m_snapshotTransaction = ParamSys::currentTransaction();
    // QList shares its data until one side is written to, so this copy is cheap and keeps the old
    // order when the children change afterwards.
    m_structureSnapshot = children();
}

void ParamList::commitStructure()
{
    m_snapshotTransaction = 0;
    const QList<Param *> &elements = children();
    bool differs = elements.size() != m_structureSnapshot.size();
    // Lists that still share their data have not been written to and need no comparison. Sorting a
    // list already in order ends the sharing, but the elements compare equal and the stamp stays.
    if (!differs && !elements.isSharedWith(m_structureSnapshot)) {
        for (int i = elements.size() - 1; i >= 0; --i) {
            if (elements.at(i) != m_structureSnapshot.at(i)) {
                differs = true;
                break;
            }
        }
    }
    if (differs)
        setStamp(ParamSys::nextStamp());
    m_structureSnapshot.clear();
    if (!m_quietStructure)
        markChanged(false);
}

bool ParamList::checkCount(bool deep, QString *message)
{
    ParamLocker locker;
    const quint32 n = static_cast<quint32>(childCount());
    // Both bounds are allowed: with 2 to 4, counts of 2 and 4 pass and 5 fails. A wrong count
    // returns before the elements are validated.
    if (n < m_minimumCount || n > m_maximumCount) {
        if (message && !message->isNull()) {
            *message = pathText() + QStringLiteral(": ")
                + QCoreApplication::translate("ParamList", "%1 elements, expected %2 to %3")
                      .arg(n)
                      .arg(m_minimumCount)
                      .arg(m_maximumCount);
        }
        return false;
    }
    return deep ? Param::validate(message) : true;
}

QList<Param *> ParamList::removedCommittedElements() const
{
    QList<Param *> removed;
    for (Param *member : m_committedMembers) {
        if (member->parentParam() != this)
            removed << member;
    }
    return removed;
}

// Removed members are deleted before m_committedMembers is overwritten, because that list is how
// they are found. With [a, b, c] committed, b removed and d appended, b is deleted and [a, c, d]
// becomes the committed state.
void ParamList::commit()
{
    for (Param *member : removedCommittedElements()) {
        member->beginDestruction();
        delete member;
    }
    m_committedMembers = children();
    deliverChangeSignals();
}

// Undoes the edits since the last commit. With [a, b, c] committed, b removed and d appended, d is
// deleted, b is attached again and the order returns to [a, b, c].
void ParamList::reject()
{
    QList<Param *> &elements = privateData()->children;
    const QSet<Param *> committed(m_committedMembers.cbegin(), m_committedMembers.cend());
    const QList<Param *> current = elements;
    // Last first, so that each deletion finds its child at the end.
    m_rejecting = true;
    for (int i = current.size() - 1; i >= 0; --i) {
        Param *child = current.at(i);
        if (committed.contains(child))
            continue;
        child->beginDestruction();
        setStamp(ParamSys::nextStamp());
        delete child;
    }
    m_rejecting = false;
    for (Param *member : qAsConst(m_committedMembers)) {
        if (member->parentParam() != this)
            member->setParentParam(this);
    }
    // Assigning the whole list restores the committed order, which a sort or the return of a
    // removed member can have changed. This bypasses the name index, so the index is dropped next.
    elements = m_committedMembers;
    privateData()->dropChildIndex();
    uncacheChild(QString());
    // The restored list gets a new stamp, not the one it had before the edits.
    setStamp(ParamSys::nextStamp());
    for (Param *member : qAsConst(m_committedMembers))
        member->resume();
    clearChanged();
}

} // namespace param
} // namespace hmi
