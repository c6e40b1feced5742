/*
 * Implements a leaf that designates a child of a container node by storing the child's object name
 * as its value. The name last asked for is kept in m_targetName apart from the value, so a request
 * for an absent child leaves the value empty but is met once the container gains that child.
 * Setters funnel into setTargetName, and the container, being watched, reports its changes to
 * watchedParamChanged, which settles the value again. target() turns the value into a node and
 * caches it, preValidate judges the result before a commit, and reject returns both value and
 * request to the restored state.
 */
#include "param/core/paramref.h"

#include "param/core/creatorregistration.h"
#include "param/core/param_p.h"
#include "param/core/paramexception.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/prevalidation.h"

#include "support/logging.h"
#include "support/stacktrace.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

namespace {

const char *const kParamRefContext = "hmi::param::ParamRef";

// Created during static initialization, so the registration exists without a call from start-up
// code.
ParamFactory *const g_registration = new CreatorRegistration<ParamRef>;

// The constructor uses this for both the value and the request, so the two start equal. It takes
// the first child without asking acceptsTarget.
QString initialText(Param *container, bool allowEmpty)
{
    if (allowEmpty || !container || container->childCount() == 0)
        return QString();
    return container->childAt(0)->objectName();
}

void appendMessage(QString *message, const QString &text)
{
    // A null string means that no text is wanted; an empty but non-null one is appended to.
    if (message && !message->isNull())
        message->append(text);
}

} // namespace

ParamFactory *paramRefRegistration()
{
    return g_registration;
}

ParamRef::ParamRef(Param *parent, const QString &name)
    : TypedLeaf(parent, name)
{
}

ParamRef::ParamRef(Param *parent, const QString &name, Param *container, bool allowEmpty, bool allowUnresolved)
    : TypedLeaf(parent, name, initialText(container, allowEmpty))
    , m_container(container)
    , m_targetName(initialText(container, allowEmpty))
    , m_allowEmpty(allowEmpty)
    , m_allowUnresolved(allowUnresolved)
{
    // Without this link the reference would not hear of children that come or go.
    if (container)
        watch(container);
}

ParamRef::~ParamRef()
{
    detachPathWatches(this);
}

// Throws ParamException when the container is missing or suspended, or when the child found is
// suspended.
Param *ParamRef::target() const
{
    if (!m_container || m_container->isSuspended()) {
        throw ParamException(
            QCoreApplication::translate(kParamRefContext, "Reference %1 has no usable container.").arg(path()));
    }
    // The container's own stamp, read in its record: a layer's placement
    // asks its source's target several times.
    if (m_cachedTarget && m_cacheStamp > m_container->privateData()->stamp && !m_cachedTarget->isSuspended())
        return m_cachedTarget;
    Param *found = m_container->child(value());
    m_cachedTarget = found;
    m_cacheStamp = ParamSys::nextStamp();
    if (found->isSuspended()) {
        m_cachedTarget = nullptr;
        throw ParamException(
            QCoreApplication::translate(kParamRefContext, "The node designated by reference %1 is being removed.")
                .arg(path()));
    }
    return found;
}

Param *ParamRef::committedTarget() const
{
    if (!m_container || m_container->isSuspended()) {
        throw ParamException(QCoreApplication::translate(
                                 kParamRefContext, "Reference %1 has no usable container for its committed value.")
                                 .arg(path()));
    }
    // Looked up each time, because the cache belongs to the current value and not to the saved
    // one.
    return m_container->child(savedValue());
}

// Calls the base class by name: the setValue of this class leads back into setTargetName and would
// overwrite the request.
bool ParamRef::storeValue(const QString &value)
{
    return TypedLeaf::setValue(value);
}

bool ParamRef::setValue(const QString &value)
{
    return setTargetName(value);
}

bool ParamRef::setTarget(Param *node)
{
    if (!node)
        return false;
    // Only the name is passed on, so what gets designated is the container's own child of that
    // name, whatever the parent of the given node.
    return setTargetName(node->objectName());
}

// Returns whether the value or, for an absent child, the request changed. With children a and b
// and the value a, asking for x empties the value, keeps x as the request and returns true.
bool ParamRef::setTargetName(const QString &name)
{
    ParamLocker locker;
    // Repeating a request is a no-op only while the value is filled; with an empty value it is
    // tried again, as the child may exist by now.
    if (name == m_targetName && !value().isEmpty() && m_container)
        return false;
    refreshPathWatches(this, false);
    const QString previous = m_targetName;
    m_targetName = name;
    m_cachedTarget = nullptr;
    if (!m_container) {
        logError(QStringLiteral("Reference %1 has no container and cannot designate '%2'. Stack: %3")
                     .arg(path(), name, stackTrace(10).join(QStringLiteral(" <- "))));
        return storeValue(QString());
    }
    if (m_allowUnresolved || m_container->hasChild(name)) {
        const bool changed = storeValue(name);
        refreshPathWatches(this, true);
        return changed;
    }
    const bool changed = storeValue(QString());
    const bool requestChanged = name != previous;
    // Observers learn of the new request even when the value stays empty.
    if (requestChanged && !changed)
        markChanged(false);
    return requestChanged;
}

void ParamRef::setContainer(Param *container)
{
    if (container != m_container) {
        m_container = container;
        // The cache names a child of the previous container.
        m_cachedTarget = nullptr;
    }
    if (!container)
        return;
    watch(container);
    // A request made earlier, even one without a container, keeps the default out.
    if (value().isEmpty() && m_targetName.isEmpty() && !m_allowEmpty)
        setValue(defaultText());
}

QString ParamRef::pathText() const
{
    try {
        return target()->pathText();
    } catch (const ParamException &) {
        return valueTextWithUnit(*this);
    }
}

bool ParamRef::isActive() const
{
    if (!TypedLeaf::isActive())
        return false;
    // Without a container the leaf's own state decides alone.
    return !m_container || m_container->isActive();
}

// Tries the request first, then the current value, and empties the value last. If a is designated
// and removed, the value becomes empty; when a returns, the request a differs from the empty value
// and is stored again.
void ParamRef::watchedParamChanged(Param *source)
{
    if (!m_container || source->kind() != ListKind) {
        notifyChanged();
        return;
    }
    m_cachedTarget = nullptr;
    const QString current = value();
    if (current != m_targetName && m_container->hasChild(m_targetName)) {
        storeValue(m_targetName);
        refreshPathWatches(this, true);
        return;
    }
    const bool present = m_container->hasChild(current);
    if (m_allowUnresolved || present) {
        refreshPathWatches(this, present);
        notifyChanged();
        return;
    }
    // The designated child has gone; the request stays for its return.
    refreshPathWatches(this, false);
    // When storing changes nothing, the value having been empty already, the observers are still
    // told that the list changed.
    if (!storeValue(QString()))
        notifyChanged();
}

int ParamRef::preValidate(QString *message)
{
    if (m_container && m_container->isSuspended())
        return TypedLeaf::preValidate(message);
    ParamLocker locker;
    if (!m_container || m_allowUnresolved)
        return PreValidation::Valid;
    const QString current = value();
    // Comes before the check of the request, so where empty is allowed an empty value passes even
    // with an unmet request pending.
    if (current.isEmpty() && (m_allowEmpty || m_container->childCount() == 0))
        return PreValidation::Valid;
    if (!m_targetName.isEmpty() && m_targetName != current) {
        appendMessage(
            message,
            QCoreApplication::translate(kParamRefContext, "The requested node %1 does not exist.").arg(m_targetName));
        return PreValidation::Invalid;
    }
    try {
        // Throws when the name leads to no usable node; the handler below turns that into a
        // message and an Invalid result.
        Param *designated = target();
        if (acceptsTarget(designated))
            return PreValidation::Valid;
        appendMessage(message,
                      QCoreApplication::translate(kParamRefContext, "The node %1 cannot be designated here.")
                          .arg(designated->pathText()));
        return PreValidation::Invalid;
    } catch (const ParamException &) {
        appendMessage(message,
                      QCoreApplication::translate(kParamRefContext, "No node named %1 in %2.")
                          .arg(current.isEmpty() ? m_targetName : current, m_container->path()));
        return PreValidation::Invalid;
    }
}

void ParamRef::reject()
{
    // The watches are refreshed once before the base class restores the value and once after. The
    // request then follows the restored value, which drops one that was never met.
    refreshPathWatches(this, false);
    TypedLeaf::reject();
    m_targetName = value();
    m_cachedTarget = nullptr;
    refreshPathWatches(this, true);
}

NamedValueList ParamRef::allowedValues(bool filter) const
{
    ParamLocker locker;
    NamedValueList values;
    if (!m_container)
        return values;
    for (Param *child : m_container->children()) {
        // Each entry pairs the text to show with the object name, which is what the value stores.
        if (!filter || acceptsTarget(child))
            values.append(qMakePair(child->pathText(), QVariant(child->objectName())));
    }
    return values;
}

QString ParamRef::defaultText() const
{
    ParamLocker locker;
    if (!m_container || m_container->childCount() == 0)
        return QString();
    const NamedValueList accepted = allowedValues(true);
    if (!accepted.isEmpty())
        return accepted.first().second.toString();
    // With no acceptable child the first one is named all the same, and preValidate then decides
    // about it.
    return m_container->childAt(0)->objectName();
}

bool ParamRef::accept(const QString &candidate) const
{
    if (m_allowUnresolved || !m_container)
        return true;
    // Empty is acceptable where it is allowed or where the container offers nothing to choose.
    if (candidate.isEmpty())
        return m_allowEmpty || m_container->childCount() == 0;
    if (!m_container->hasChild(candidate))
        return false;
    return acceptsTarget(m_container->child(candidate));
}

bool ParamRef::acceptsTarget(Param *node) const
{
    // decimals() serves here as the longest permitted name: at 8, a name of 8 characters is
    // accepted and one of 9 is not.
    return node && node->objectName().length() <= decimals();
}

} // namespace param
} // namespace hmi
