/*
 * Keeps a tree of named nodes: each node owns its children, finds them by name or path, and
 * carries the change, edit and validation state that its subtree reads by walking up. Lookups by
 * name go through an index that is built on demand, with a cache beside it that remembers
 * failures. Attaching, detaching, renaming and reordering must therefore keep list, index and
 * cache in step. Children may be deferred until something first asks for them. Destruction first
 * marks the whole subtree and cuts its links, then deletes the children, and only then leaves the
 * parent.
 */
#include "param/core/param.h"

#include "param/core/editstaterelay.h"
#include "param/core/framechain.h"
#include "param/core/leaf.h"
#include "param/core/param_p.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/staticentrytable.h"
#include "param/core/typepath.h"
#include "param/core/undohistory_p.h"
#include "param/units/unavailabletext.h"
#include "param/units/valuetext.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/stacktrace.h"
#include "support/unitname.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QMetaType>
#include <QMutex>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>

namespace hmi {
namespace param {

namespace {

const char *const kParamContext = "hmi::param::Param";

const QString &defaultObjectName()
{
    static const QString name = QStringLiteral("UnnamedNodeName");
    return name;
}

// Path parts with a meaning of their own.
const QLatin1Char kStopPart('.');
// A path part starting with '@' picks the first child whose name ends like this.
const QLatin1String kSelectedSuffix("Sel");
const QLatin1String kUpText("../");
const QLatin1String kSuspiciousPartText(" | ");

// Every node alive in the process, so that identities read from XML are
// only followed when they name a live node.
QBasicMutex g_liveMutex;
// Callers hold g_liveMutex for as long as they use the set.
NodeSet &liveNodes()
{
    static NodeSet nodes;
    return nodes;
}

} // namespace

// Counts the cells that point at a node, so that detachFromParent searches the cache for old names
// only when there are some. A null node stands for a remembered failure.
ChildCacheCell::ChildCacheCell(Param *found)
    : node(found)
{
    if (node)
        ++node->privateData()->cacheCells;
}

// Reaches into the node, so a cell must go before its node does; detachFromParent sees to that
// while the node's data still exists.
ChildCacheCell::~ChildCacheCell()
{
    if (node)
        --node->privateData()->cacheCells;
}

// QObject gets no parent, as the tree keeps its own links and ownership. A null name becomes the
// default one, an empty name stays empty. The name is set before the node is attached because the
// parent's index and cache go by it. The parent's childAdded runs from here, before the
// constructors of derived classes, so it may use the new node only as a plain Param.
Param::Param(Param *parent, const QString &name)
    : QObject(nullptr)
    , d(new ParamPrivate)
{
    d->stamp = ParamSys::nextStamp();
    setObjectName(name.isNull() ? defaultObjectName() : name);
    {
        QMutexLocker locker(&g_liveMutex);
        liveNodes().insert(this);
    }
    setParentParam(parent);
    if (parent)
        EditStateRelay::relayTo(parent, this);
}

// Derived parts are gone by now, so virtual calls on this node end in Param's own versions. The
// children's loop ends because each deleted child takes itself out of the list in
// detachFromParent. The node's data must last until that is done and the live set has let go of
// the node.
Param::~Param()
{
    EditStateRelay::forget(this);
    beginDestruction();
    forgetUndoHistory(this);
    while (!d->children.isEmpty())
        delete d->children.last();
    EditStateRelay::releaseAll(this);
    detachFromParent();
    {
        QMutexLocker locker(&g_liveMutex);
        liveNodes().remove(this);
    }
    delete d;
    d = nullptr;
}

// The pointer is compared and not followed, so it may name a node that is long gone.
bool Param::isLiveNode(const void *node)
{
    QMutexLocker locker(&g_liveMutex);
    return liveNodes().contains(node);
}

QString Param::pathText() const
{
    return path();
}

void Param::readXml(const QDomElement &element)
{
    readChildrenXml(element);
}

QDomElement Param::writeXml(XmlSnapshot &snapshot)
{
    return writeXmlElement(snapshot);
}

bool Param::isValid(QString *message)
{
    return validate(message);
}

// A suspended node passes unchecked. Otherwise preValidate may settle the matter either way, and
// only when it leaves it open does validateDetails look closer; Param's version there asks the
// children, which brings each of them back here through isValid.
bool Param::validate(QString *message)
{
    ParamLocker locker;
    if (d->suspended)
        return true;
    switch (preValidate(message)) {
    case PreValidation::Invalid:
        return false;
    case PreValidation::Valid:
        return true;
    default:
        return validateDetails(message);
    }
}

// The question climbs to the root, each node naming itself to its parent as the one who asks. A
// root is enabled.
bool Param::isEnabled(const Param *) const
{
    ParamLocker locker;
    return d->parent ? d->parent->isEnabled(this) : true;
}

// Only the node's own active flag counts here, while being enabled depends on the ancestors too.
bool Param::isActive() const
{
    return isEnabled(nullptr) && d->active;
}

bool Param::isEditable() const
{
    return isEnabled(nullptr) && !isLockedByOtherTransaction();
}

int Param::kind() const
{
    return PlainKind;
}

bool Param::stampFilter() const
{
    return true;
}

void Param::watchedParamChanged(Param *)
{
}

int Param::preValidate(QString *)
{
    return PreValidation::CheckDetails;
}

// Stops at the first invalid child, so the message is about that one. Deferred children are not
// made just to be checked.
bool Param::validateDetails(QString *message)
{
    for (Param *child : qAsConst(d->children)) {
        if (!child->isValid(message))
            return false;
    }
    return true;
}

void Param::childAdded(Param *)
{
}

void Param::childRemoved(Param *)
{
}

void Param::reject()
{
    clearChanged();
}

void Param::commit()
{
    deliverChangeSignals();
}

void Param::suspend()
{
    suspendNode();
}

void Param::resume()
{
    resumeNode();
}

// Marks the whole subtree before any node in it is deleted, so that no node makes deferred
// children or refills its cache entry by entry on the way down. The children's destructors call
// this again and return at once on the flag.
void Param::beginDestruction()
{
    if (d->beingDestroyed)
        return;
    d->beingDestroyed = true;
    for (Param *child : qAsConst(d->children))
        child->beginDestruction();
    // A changed node that is not suspended is taken off the pending list without asking. For the
    // others the list is consulted only if this thread holds the lock.
    if (d->changed && !d->suspended)
        ParamSys::removePending(this);
    else if (ParamSys::isLockedByCurrentThread() && ParamSys::isPending(this))
        ParamSys::removePending(this); // committed already in the commit that deletes it
    d->changed = false;
    unwatchAll();
    removeAllObservers();
}

QString Param::elementTypeName() const
{
    return QString();
}

// The chain comes from the nearest ancestor that gives its own, and a root without one has the
// identity.
FrameChain Param::frameChain() const
{
    return d->parent ? d->parent->frameChain() : FrameChain::identity();
}

unsigned Param::version() const
{
    return 1;
}

int Param::typeCategory() const
{
    return LeafValueKind;
}

int Param::extraFlags() const
{
    return 0;
}

int Param::metaTypeId() const
{
    return 0;
}

QVariant Param::variantValue() const
{
    return QVariant();
}

// False tells the caller that a plain node has no value to take.
bool Param::setValueFromVariant(const QVariant &)
{
    return false;
}

// Detaching first keeps a node in one list of children at most. From here on the parent owns the
// node and deletes it in its destructor. A null parent leaves the node a root that its holder must
// delete.
void Param::setParentParam(Param *parent)
{
    if (parent == d->parent)
        return;
    detachFromParent();
    if (!parent)
        return;
    d->parent = parent;
    parent->d->children.append(this);
    // Only an index that exists is kept up; otherwise nameIndex picks the child up when it builds
    // one.
    if (parent->d->childIndex)
        parent->indexChild(this);
    // A failure remembered under this name would otherwise hide the new child.
    parent->uncacheChild(objectName());
    parent->childAdded(this);
}

// Takes the node out of the parent's cache, index and list, in that order. The node is not
// deleted, so ownership passes to the caller.
void Param::detachFromParent()
{
    Param *parent = d->parent;
    if (!parent)
        return;
    ParamPrivate *pd = parent->d;
    if (!pd->childCache.isEmpty())
        pd->childCache.remove(objectName());
    // A child renamed after a lookup is still cached under its old name.
    if (d->cacheCells > 0) {
        // The keys are copied because the loop removes entries from the cache.
        const QList<QString> keys = pd->childCache.keys();
        for (const QString &key : keys) {
            const ChildCacheCell *cell = pd->childCache.object(key);
            if (cell && cell->node == this)
                pd->childCache.remove(key);
        }
    }
    // Among children with equal names, removing by name could lose a sibling's entry, so the index
    // is dropped and built again on the next lookup. Without duplicates the entry is this child's,
    // since a rename drops the index as well.
    if (pd->childIndex) {
        if (pd->childIndex->duplicates)
            pd->dropChildIndex();
        else
            pd->childIndex->remove(objectName());
    }
    // Children go last first, so the search from the end finds them at once.
    const int index = pd->children.lastIndexOf(this);
    if (index >= 0)
        pd->children.removeAt(index);
    // Cleared before the hook runs, so that childRemoved sees a node that is already out of the
    // tree.
    d->parent = nullptr;
    parent->childRemoved(this);
}

// Moving A in A, B, C gives B, C, A. A node that is no child, null included, throws and changes
// nothing.
void Param::moveChildToEnd(Param *child)
{
    const int index = d->children.indexOf(child);
    if (index < 0) {
        throw HException(QStringLiteral("moveChildToEnd: ") + (child ? child->path() : QStringLiteral("(null)"))
                             + QStringLiteral(" is not a child of ") + path(),
                         HException::Internal);
    }
    d->children.move(index, d->children.size() - 1);
    d->childrenReordered();
}

void Param::reserveChildren(int count)
{
    d->children.reserve(count);
}

// A null name, or a node being destroyed, empties the whole cache, and an empty cache cannot
// disagree with the index. Removing one name leaves cacheDisagrees as it is, because another entry
// may still disagree.
void Param::uncacheChild(const QString &name)
{
    if (name.isNull() || d->beingDestroyed) {
        d->childCache.clear();
        d->cacheDisagrees = false;
    } else if (!d->childCache.isEmpty()) {
        d->childCache.remove(name);
    }
}

void Param::forgetChildName(Param *child)
{
    uncacheChild(child->objectName());
}

Param *Param::parentParam() const
{
    return d->parent;
}

// For callers that cannot go on without a parent: it throws where parentParam returns null.
Param *Param::requireParent() const
{
    if (!d->parent) {
        throw HException(path() + QStringLiteral(": the node ") + objectName() + QStringLiteral(" has no parent"),
                         HException::MissingElement);
    }
    return d->parent;
}

Param *Param::topAncestor() const
{
    ParamLocker locker;
    const Param *node = this;
    while (node->d->parent)
        node = node->d->parent;
    return const_cast<Param *>(node);
}

// Counts the ancestors on top of start: from 0, a root gives 0 and a grandchild of the root gives
// 2.
int Param::depth(int start) const
{
    ParamLocker locker;
    int result = start;
    for (const Param *node = d->parent; node; node = node->d->parent)
        ++result;
    return result;
}

// A node lies in its own subtree; nothing lies in that of null.
bool Param::isInSubtreeOf(const Param *other) const
{
    if (!other)
        return false;
    for (const Param *node = this; node; node = node->d->parent) {
        if (node == other)
            return true;
    }
    return false;
}

// The reference is to the live list, so a caller that adds, removes or deletes children while
// iterating needs a copy.
const QList<Param *> &Param::children() const
{
    makeChildrenIfDeferred();
    return d->children;
}

int Param::childCount() const
{
    makeChildrenIfDeferred();
    return d->children.size();
}

namespace {

// Lowers stamps and never raises one: with a limit of 5, a stamp of 7 becomes 5 and a stamp of 3
// stays.
void stampNoNewerThan(Param *node, quint64 stamp)
{
    ParamPrivate *pd = node->privateData();
    pd->stamp = qMin(pd->stamp, stamp);
    for (Param *child : qAsConst(pd->children))
        stampNoNewerThan(child, stamp);
}

} // namespace

// Only sets the flag. The first call that needs the children runs makeDeferredChildren, which a
// derived class overrides to create them.
void Param::deferChildren()
{
    d->childrenDeferred = true;
}

void Param::makeDeferredChildren()
{
}

// Const because readers call it, although it fills the list. A node being destroyed makes no
// children any more.
void Param::makeChildrenIfDeferred() const
{
    if (Q_LIKELY(!d->childrenDeferred) || d->beingDestroyed)
        return;
    ParamLocker locker;
    // Cleared before the hook runs, so that a hook which looks at the children does not start the
    // making again.
    d->childrenDeferred = false;
    // Children attached earlier keep their stamps and their state; the loop below handles only the
    // new ones.
    const int before = d->children.size();
    const_cast<Param *>(this)->makeDeferredChildren();
    // Made late, they are what they would be had they been made with the
    // node: no newer than it, and suspended with it.
    for (int i = before; i < d->children.size(); ++i) {
        Param *child = d->children.at(i);
        // The child's constructor drew a fresh stamp, which would make the node look modified by a
        // mere look at it. With 40 on the node and 95 on the child, the child gets 40.
        stampNoNewerThan(child, d->stamp);
        if (d->suspended)
            child->suspend();
    }
}

namespace {

// From this many children on, searches go through the name index; a lookup
// by name builds it at any size.
const int kIndexedChildCount = 32;

// A key over characters that the caller keeps, for looking up without
// copying them. Each thread reuses its own, so that a lookup allocates
// nothing; it is valid until the next call on the thread. The library is
// linked, never loaded at run time: its thread-local data may live in the
// static block and be reached without a call.
const QString &viewKey(QStringView text)
{
    thread_local QString key __attribute__((tls_model("initial-exec")));
    // The key shares the caller's characters, so it serves for searching only; what goes into the
    // cache is a copy made with toString.
    key.setRawData(text.data(), static_cast<int>(text.size()));
    return key;
}

} // namespace

// All lookups by name that remember failures end here. While cache and index agree, the index
// decides; once they disagree, an entry in the cache wins over the index until uncacheChild
// removes it.
Param *Param::cachedChild(QStringView name)
{
    // Must come before the test of cacheDisagrees, since building the index makes the deferred
    // children and sets that flag anew.
    const ChildNameIndex &index = nameIndex();
    if (!d->cacheDisagrees) {
        // Every cached entry gives what the index gives: the index answers
        // alone, and the cache only remembers failures.
        if (Param *found = index.find(name))
            return found;
        if (!d->childCache.object(viewKey(name)))
            d->childCache.insert(name.toString(), new ChildCacheCell(nullptr), 1);
        return nullptr;
    }
    const QString &key = viewKey(name);
    // A cell with a null node is an answer too: the name was looked up before and not found.
    if (const ChildCacheCell *cell = d->childCache.object(key))
        return cell->node;
    Param *found = index.find(name);
    d->childCache.insert(name.toString(), new ChildCacheCell(found), 1);
    return found;
}

// The throwing form of the lookup; hasChild and childIfAny report the same failure as false and
// null.
Param *Param::child(const QString &name)
{
    if (Param *found = cachedChild(name))
        return found;
    throw ParamException(this, name);
}

bool Param::hasChild(const QString &name)
{
    return cachedChild(name) != nullptr;
}

Param *Param::childIfAny(const QString &name)
{
    return cachedChild(name);
}

// The cast to unsigned lets one comparison reject both ends: -1 becomes 4294967295, which is also
// the number the message shows.
Param *Param::childAt(int index) const
{
    makeChildrenIfDeferred();
    if (static_cast<uint>(index) < static_cast<uint>(d->children.size()))
        return d->children.at(index);
    throw ParamException(path() + QStringLiteral(": no child at index ") + QString::number(static_cast<uint>(index))
                         + QStringLiteral(" (index out of range)"));
}

// The index must exist already. One equal name marks it as having duplicates, and the mark stays
// until the index is dropped.
void Param::indexChild(Param *child) const
{
    ChildNameIndex &index = *d->childIndex;
    if (!index.insert(child->objectName(), child))
        index.duplicates = true;
    // Unique, because every rebuild of the index comes through here again. Detaching does not cut
    // the connection, which is why the slot checks the parent.
    connect(child, &QObject::objectNameChanged, this, &Param::slotChildRenamed, Qt::UniqueConnection);
}

// The index is dropped and not patched, as the signal's old name is not at hand; the next lookup
// builds it again. A child that has moved to another parent, or whose data is gone, is ignored.
void Param::slotChildRenamed()
{
    const Param *renamed = qobject_cast<const Param *>(sender());
    if (renamed && renamed->d && renamed->d->parent == this)
        d->dropChildIndex();
}

// Goes past the cache, so a failure is neither remembered nor taken from there. A small node
// without an index is searched in the order of its children.
Param *Param::findDirectChild(const QString &name) const
{
    makeChildrenIfDeferred();
    if (d->childIndex || d->children.size() >= kIndexedChildCount)
        return nameIndex().find(name);
    for (Param *child : qAsConst(d->children)) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

const ChildNameIndex &Param::nameIndex() const
{
    makeChildrenIfDeferred();
    if (d->childIndex)
        return *d->childIndex;
    d->childIndex = std::make_unique<ChildNameIndex>();
    d->childIndex->reserve(d->children.size());
    for (Param *child : qAsConst(d->children))
        indexChild(child);
    // The index is built anew after a rename or a reordering among equal
    // names, the events after which a cached entry may no longer give what a
    // search gives. Found children are the index's to answer from now on; a
    // remembered failure stays, and disagrees once a child bears its name.
    d->cacheDisagrees = false;
    // Suppose "A" was looked up in vain and a child is then renamed to "A". The new index contains
    // "A" while the remembered failure stays, so the flag is set and cachedChild asks the cache
    // first.
    const QList<QString> keys = d->childCache.keys();
    for (const QString &key : keys) {
        const ChildCacheCell *cell = d->childCache.object(key);
        if (cell && cell->node)
            d->childCache.remove(key);
        else if (d->childIndex->contains(key))
            d->cacheDisagrees = true;
    }
    return *d->childIndex;
}

// Looks at all direct children before going deeper, then takes the children's subtrees one after
// the other. Depth 0 means direct children only, 2 reaches the great-grandchildren, and a negative
// depth has no limit.
Param *Param::findChild(const QString &name, int depth) const
{
    if (Param *direct = findDirectChild(name))
        return direct;
    if (depth == 0)
        return nullptr;
    const int next = depth < 0 ? -1 : depth - 1;
    // The list is complete here, since findDirectChild has made any deferred children.
    for (Param *child : qAsConst(d->children)) {
        if (Param *found = child->findChild(name, next))
            return found;
    }
    return nullptr;
}

// Climbs from the nearest ancestor up. At each one its subtree, down to the given depth, comes
// before its own name, so a descendant wins over an ancestor of the same name. Running out of
// ancestors throws.
Param *Param::findInAncestors(const QString &name, int depth) const
{
    const Param *node = this;
    while (Param *parent = node->d->parent) {
        if (Param *found = parent->findChild(name, depth))
            return found;
        if (parent->objectName() == name)
            return parent;
        node = parent;
    }
    throw HException(node->path() + QStringLiteral(": no child '") + name + QStringLiteral("' in ancestors"),
                     HException::MissingElement);
}

// Uses up the caller's list: after a stop or a failure it holds the parts not yet looked at,
// without the one that ended the walk. An empty list gives this node.
Param *Param::findByParts(QStringList &parts)
{
    ParamLocker locker;
    Param *current = this;
    while (!parts.isEmpty()) {
        const QString part = parts.takeFirst();
        bool stop = false;
        current = current->stepByPart(part, stop);
        if (!current || stop)
            return current;
    }
    return current;
}

namespace {

// Whether the part is one of the path language's forms other than a name.
inline bool isMarkedPart(QStringView part)
{
    const QChar first = part.at(0);
    return first == QLatin1Char('@') || first == QLatin1Char('~') || first == QLatin1Char('#')
        || (part.size() == 1 && first == kStopPart);
}

} // namespace

// Takes one step of a path. A single dot sets stop and ends the walk at this node, so "a/./b"
// gives a. The other marked forms pick a child by suffix, pattern or position, and anything else
// is a name.
Param *Param::stepByPart(QStringView part, bool &stop)
{
    if (part.size() == 1 && part.at(0) == kStopPart) {
        stop = true;
        return this;
    }
    // Reached from findByParts, where an empty part is a failure; findByPath skips such parts
    // before it calls.
    if (part.isEmpty())
        return nullptr;
    const QChar first = part.at(0);
    // The marked forms below read the list directly, so deferred children have to exist by now.
    makeChildrenIfDeferred();
    if (first == QLatin1Char('@')) {
        for (Param *child : qAsConst(d->children)) {
            if (child->objectName().endsWith(kSelectedSuffix))
                return child;
        }
        // Without such a child the step stays on this node, unlike the other forms, which fail
        // with null.
        return this;
    }
    if (first == QLatin1Char('~')) {
        // The pattern is not anchored, so a match anywhere in the name is enough, and the first
        // child in order wins.
        const QRegularExpression pattern(part.mid(1).toString());
        for (Param *child : qAsConst(d->children)) {
            if (pattern.match(child->objectName()).hasMatch())
                return child;
        }
        return nullptr;
    }
    if (first == QLatin1Char('#')) {
        bool ok = false;
        // Positions count from zero: "#2" is the third child. A part without a valid number, or
        // with one past the end, gives null.
        const qulonglong index = part.mid(1).toString().toULongLong(&ok);
        if (!ok || index >= static_cast<qulonglong>(d->children.size()))
            return nullptr;
        return d->children.at(static_cast<int>(index));
    }
    return cachedChild(part);
}

// Walks from this node and not from the root, even if the path starts with a slash: "/a//b" means
// child a, then its child b. A path with no parts gives this node.
Param *Param::findByPath(QStringView path)
{
    ParamLocker locker;
    Param *current = this;
    const char16_t *chars = path.utf16();
    const qsizetype size = path.size();
    qsizetype start = 0;
    while (start < size) {
        // Empty parts are skipped.
        if (chars[start] == u'/') {
            ++start;
            continue;
        }
        // One pass finds the end of the part and hashes it for the index.
        qsizetype length = 0;
        const quint32 hash = ChildNameIndex::hashUpTo(chars + start, size - start, u'/', length);
        const QStringView part(chars + start, length);
        const ParamPrivate *cd = current->d;
        // A plain name in a node whose index answers alone: no call.
        Param *found = nullptr;
        // The part is never empty here, which isMarkedPart relies on when it reads the first
        // character.
        if (cd->childIndex && !cd->cacheDisagrees && !isMarkedPart(part))
            found = cd->childIndex->find(part, hash);
        if (found) {
            current = found;
        } else {
            bool stop = false;
            // Also taken when the quick search found nothing: stepByPart makes deferred children,
            // builds the index and remembers a failure.
            current = current->stepByPart(part, stop);
            if (!current || stop)
                return current;
        }
        // Steps over the slash as well. After the last part this lands one past the end, which
        // ends the loop: in "a/b" start goes 0, 2, 4.
        start += length + 1;
    }
    return current;
}

// The root's own name is left out: B under A under the root gives "/A/B".
QString Param::path() const
{
    ParamLocker locker;
    QStringList names;
    for (const Param *node = this; node->d->parent; node = node->d->parent)
        names.prepend(node->objectName());
    if (names.isEmpty())
        return QString(QLatin1String(""));
    return QLatin1Char('/') + names.join(QLatin1Char('/'));
}

// From base /a/d to target /a/b/c the first two parts are common, counting the empty one before
// the slash; one step up remains and the result is "../b/c". From five steps up on, the full path
// is returned instead.
QString Param::relativePath(const Param *target, const Param *base)
{
    ParamLocker locker;
    const QString targetPath = target->path();
    const QStringList targetParts = targetPath.split(QLatin1Char('/'));
    const QStringList baseParts = base->path().split(QLatin1Char('/'));
    int common = 0;
    while (common < targetParts.size() && common < baseParts.size() && targetParts.at(common) == baseParts.at(common))
        ++common;
    const int up = baseParts.size() - common;
    if (up >= 5)
        return targetPath;
    QString result;
    for (int i = 0; i < up; ++i)
        result += kUpText;
    return result + targetParts.mid(common).join(QLatin1Char('/'));
}

// Looks the three texts up once and keeps them beside the key, so the getters need no lookup. An
// empty key clears all four.
void Param::setRegistryKey(const QString &key)
{
    if (key.isEmpty()) {
        d->registryKey = QString();
        d->nameText.clear();
        d->secondText.clear();
        d->thirdText.clear();
        return;
    }
    d->registryKey = key;
    d->nameText = registeredNameText(key);
    d->secondText = registeredSecondText(key);
    d->thirdText = registeredThirdText(key);
}

QString Param::registryKey() const
{
    return d->registryKey;
}

// Replaces only the name text, and the next setRegistryKey overwrites it.
void Param::setKeyBytes(const QString &text)
{
    d->nameText = text.toUtf8();
}

// Without a name text the object name serves: one leading underscore goes and the others become
// spaces, so "_Flow_rate" gives "Flow rate". The result is kept for later calls.
QString Param::untranslatedName() const
{
    if (!d->nameText.isEmpty())
        return QString::fromUtf8(d->nameText.constData());
    if (d->derivedName.isNull()) {
        QString name = objectName();
        if (name.startsWith(QLatin1Char('_')))
            name.remove(0, 1);
        name.replace(QLatin1Char('_'), QLatin1Char(' '));
        d->derivedName = name;
    }
    return d->derivedName;
}

// Only a name text is translated; a name derived from the object name is shown as it is.
QString Param::displayName() const
{
    if (d->nameText.isEmpty())
        return untranslatedName();
    return QCoreApplication::translate(kParamContext, d->nameText.constData());
}

QString Param::displayText() const
{
    return pathText();
}

QString Param::descriptionText() const
{
    return pathText();
}

// The text goes to the node's value and not to thirdText. Whether the node accepted it is not
// reported.
void Param::setThirdProperty(const QString &text)
{
    setValueFromVariant(QVariant(text));
}

QString Param::translatedSecondText() const
{
    if (d->secondText.isEmpty())
        return QString();
    return QCoreApplication::translate(kParamContext, d->secondText.constData());
}

QString Param::translatedThirdText() const
{
    if (d->thirdText.isEmpty())
        return QString();
    return QCoreApplication::translate(kParamContext, d->thirdText.constData());
}

// Only logs, with the call stack to find who built the path; the paths stay as they are and
// nothing is refused.
void Param::checkPathParts(const QList<QStringList> &paths) const
{
    for (const QStringList &parts : paths) {
        for (const QString &part : parts) {
            if (part.contains(kSuspiciousPartText)) {
                logWarning(QStringLiteral("Suspicious path part '") + part + QStringLiteral("' at: ")
                           + stackTrace(30).join(QStringLiteral("; ")));
            }
        }
    }
}

quint32 Param::tag() const
{
    return d->flags;
}

void Param::setTag(quint32 flags)
{
    d->flags = flags;
}

void Param::setActive(bool active)
{
    d->active = active;
}

bool Param::isActiveFlag() const
{
    return d->active;
}

bool Param::isChanged() const
{
    return d->changed;
}

bool Param::isBeingDestroyed() const
{
    return d->beingDestroyed;
}

bool Param::isSuspended() const
{
    return d->suspended;
}

const QString &Param::typePath()
{
    static const QString path = QStringLiteral("QuillonParamRoot");
    return path;
}

const QString &Param::defaultElementName()
{
    static const QString name = QStringLiteral("entry");
    return name;
}

// An accepted name holds no slash and does not start with '@', '~', '#' or a dot, so it cannot be
// mistaken for a marked path part. An empty name is refused.
bool Param::isValidNodeName(const QString &name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_.\\-]{0,}")));
    return pattern.match(name).hasMatch();
}

// Accepts plain names only, so "a/#2" fails although findByPath can follow it. Empty parts are
// skipped, and a text with no parts passes.
bool Param::isValidPathText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!isValidNodeName(part))
            return false;
    }
    return true;
}

QString Param::valueTextWithUnit(const Leaf &leaf)
{
    // The value text, not displayText: displayText is this text itself.
    // A real that is not a number has no value to show, with or without unit.
    const int type = leaf.metaTypeId();
    if ((type == QMetaType::Double || type == QMetaType::Float) && std::isnan(leaf.variantValue().toDouble()))
        return unavailableValueText();
    const int code = leaf.unitCode();
    // Without a unit the value text itself is translated; with one, only the format is.
    if (code == 0) {
        const QByteArray text = leaf.valueText().toUtf8();
        return QCoreApplication::translate(kValueTextContext, text.constData());
    }
    // For these codes the unit follows the value without a space.
    const bool joined = code == 26 || code == 40 || code == 42;
    const QString format = joined ? tr("%1%2") : tr("%1 %2");
    // One pass over both placeholders, so that a value text holding "%2" stays as it is.
    return format.arg(leaf.valueText(), unitName(code, false));
}

// Marks this node alone; ancestors notice it through a recursive modificationStamp.
void Param::setStamp(quint64 stamp)
{
    d->stamp = stamp;
}

// With filtering, a node that stampFilter refuses counts as 0 while its children still count: a
// refused 9 above 4 and 6 gives 6. Deferred children are not made for this, and being no newer
// than their node they could not raise an unfiltered result.
quint64 Param::modificationStamp(bool recursive, bool filtered) const
{
    quint64 result = (filtered && !stampFilter()) ? 0 : d->stamp;
    if (recursive) {
        for (const Param *child : qAsConst(d->children))
            result = qMax(result, child->modificationStamp(true, filtered));
    }
    return result;
}

void Param::setEditState(int state)
{
    const bool differs = state != d->editState;
    d->editState = state;
    // Every call drops the claim, even one that changes nothing, so claimForCurrentTransaction has
    // to come after this.
    d->lockingTransaction = 0;
    if (differs) {
        // The new state is stored by now, so slots that read it back see it. Setting the same
        // state again emits nothing.
        const EditStateEmission emission(this);
        emit editStateChanged();
    }
}

int Param::editState() const
{
    return d->editState;
}

void Param::claimForCurrentTransaction()
{
    d->lockingTransaction = ParamSys::currentTransaction();
}

// The nearest node on the way up that is locked or unlocked decides, this one included, so an
// unlocked node under a locked parent is free. A lock holds off every transaction but the one that
// claimed it. If no node decides, nothing is locked.
bool Param::isLockedByOtherTransaction() const
{
    for (const Param *node = this; node; node = node->d->parent) {
        switch (node->d->editState) {
        case LockedEdit:
            return node->d->lockingTransaction != ParamSys::currentTransaction();
        case UnlockedEdit:
            return false;
        default:
            break;
        }
    }
    return false;
}

void Param::setSecondEditState(int state)
{
    d->validationState = state;
}

int Param::secondEditState() const
{
    return d->validationState;
}

// The same walk for validation: the nearest node with a definite setting decides for those below
// it, and without one validation is allowed.
bool Param::secondEditStateAllows() const
{
    for (const Param *node = this; node; node = node->d->parent) {
        if (node->d->validationState == Validate)
            return true;
        if (node->d->validationState == DoNotValidate)
            return false;
    }
    return true;
}

// Takes the lock for the question, so the caller need not hold it.
bool Param::hasPendingNotification() const
{
    ParamLocker locker;
    return ParamSys::isPending(this);
}

} // namespace param
} // namespace hmi
