/*
 * Holds either the name of a list item or the marker for the automatic choice, and treats the two
 * differently when setting, watching, showing and validating. The marker names no node, so it
 * bypasses ParamRef and goes straight to TypedLeaf, while other names take ParamRef's way. While
 * the marker is held, the effective name child works out the item, and automaticText() builds the
 * shown text from its result.
 */
#include "config/scan/autoselectreference.h"

#include "config/scan/autoselecteffectivename.h"
#include "config/scan/autoselectitem.h"
#include "param/catalogue/editflags.h"
#include "param/core/creatorregistration.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/units/namedvaluelist.h"
#include "param/values/creatorregistrations.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QDomElement>

namespace Parameter {

namespace {

const char *const kContext = "Parameter::AutoSelectReference";

// Made during static initialisation and never destroyed.
hmi::param::ParamFactory *const g_registration = new hmi::param::CreatorRegistration<AutoSelectReference>;

} // namespace

AutoSelectReference::AutoSelectReference(hmi::param::Param *parent, const QString &name)
    : ParamRef(parent, name)
    , m_effectiveName(new AutoSelectEffectiveName(this))
{
}

AutoSelectReference::AutoSelectReference(hmi::param::Param *parent, const QString &name, hmi::param::Param *container)
    : ParamRef(parent, name, container, false, false)
    , m_effectiveName(new AutoSelectEffectiveName(this))
{
    // The base and the child are complete by now. A virtual call in a constructor goes no further
    // than this class, so its own setValue() stores the marker.
    hmi::param::ParamLocker locker;
    setValue(autoMarker());
}

AutoSelectReference::~AutoSelectReference() = default;

const QString &AutoSelectReference::autoMarker()
{
    // Not translated, unlike the texts shown for it, because it is compared and stored as the
    // value.
    static const QString marker = QStringLiteral("automatic");
    return marker;
}

bool AutoSelectReference::setValue(const QString &value)
{
    if (value != autoMarker())
        return ParamRef::setValue(value);
    hmi::param::ParamLocker locker;
    // False reports that nothing changed, and a request is not dropped a second time.
    if (holdsAutomaticChoice())
        return false;
    // The request for an item is dropped, so that the next one is new.
    if (container())
        ParamRef::setTargetName(QString());
    // ParamRef::setValue() would take the marker for the name of an item, hence the call to the
    // class above it.
    return TypedLeaf::setValue(value);
}

bool AutoSelectReference::accept(const QString &candidate) const
{
    // The marker passes without a look at the list, so it is acceptable even when there is no
    // container.
    return candidate == autoMarker() || ParamRef::accept(candidate);
}

void AutoSelectReference::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // The choice is the effective name's, whatever the list holds.
    if (holdsAutomaticChoice()) {
        // The stored value stays the marker, but the text shown for it may differ now, so
        // listeners are told. ParamRef's own handling is left out.
        notifyChanged();
        return;
    }
    ParamRef::watchedParamChanged(source);
}

int AutoSelectReference::extraFlags() const
{
    return hmi::param::EditableInModeOne;
}

bool AutoSelectReference::holdsAutomaticChoice() const
{
    hmi::param::ParamLocker locker;
    return value() == autoMarker();
}

QString AutoSelectReference::automaticText() const
{
    // The effective name is read first, in a lock scope of its own; the list is looked up under a
    // new lock afterwards.
    QString name;
    {
        hmi::param::ParamLocker locker;
        name = m_effectiveName->value();
    }
    try {
        hmi::param::ParamLocker locker;
        hmi::param::Param *list = container();
        if (!list)
            throw hmi::param::ParamException(QStringLiteral("Reference %1 has no list").arg(path()));
        const QString itemText = list->child(name)->pathText();
        return QCoreApplication::translate(kContext, "Automatic (%1)").arg(itemText);
    } catch (const HException &) {
    }
    hmi::param::ParamLocker locker;
    // An empty name means that no choice could be made, for instance without a probe, and is
    // passed over silently. Only a name that was chosen but led to no text is logged.
    if (!m_effectiveName->value().isEmpty())
        logError(QStringLiteral("%1: the automatic choice names no item of its list").arg(path()));
    // The designated node's text, or the reference's own value text.
    return ParamRef::pathText();
}

QString AutoSelectReference::shownText() const
{
    if (holdsAutomaticChoice())
        return automaticText();
    return ParamRef::pathText();
}

hmi::param::NamedValueList AutoSelectReference::allowedValues(bool filter) const
{
    hmi::param::ParamLocker locker;
    hmi::param::NamedValueList values = ParamRef::allowedValues(filter);
    // An empty list stays empty: the automatic entry is offered only beside real items.
    if (values.isEmpty())
        return values;
    // While the choice is automatic, the entry also names the item chosen now; otherwise it is the
    // plain word, since no automatic item is in use.
    const QString text = holdsAutomaticChoice() ? automaticText() : QCoreApplication::translate(kContext, "Automatic");
    values.prepend(qMakePair(text, QVariant(autoMarker())));
    return values;
}

bool AutoSelectReference::acceptsTarget(hmi::param::Param *node) const
{
    // The type is tested first, so ParamRef is asked only about nodes that can take part in the
    // automatic choice.
    return dynamic_cast<const AutoSelectItem *>(node) && ParamRef::acceptsTarget(node);
}

bool AutoSelectReference::setTarget(hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    // The null test must come first, as the next one calls the node.
    if (!node || !node->isEnabled() || !acceptsTarget(node))
        return false;
    return ParamRef::setTarget(node);
}

int AutoSelectReference::preValidate(QString *message)
{
    {
        hmi::param::ParamLocker locker;
        // The default is the marker, which ParamRef would have to look up as an item. The inner
        // block ends this lock before the base class takes over.
        if (value() == defaultValue())
            return hmi::param::PreValidation::Valid;
    }
    return ParamRef::preValidate(message);
}

QDomElement AutoSelectReference::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    {
        hmi::param::ParamLocker locker;
        hmi::param::Param *list = container();
        // The owner is the node above the list, not the list itself. Without a list, or with a
        // parent of another type, the reference is written as usual.
        const auto *owner = list ? dynamic_cast<const AutoSelectOwner *>(list->parentParam()) : nullptr;
        if (owner && owner->suppressesReferenceWriting())
            return QDomElement();
    }
    return ParamRef::writeXml(snapshot);
}

} // namespace Parameter

// Stands outside namespace Parameter because a specialization has to be declared in a namespace
// that encloses its template.
template <>
hmi::param::ParamFactory *hmi::param::creatorRegistration<Parameter::AutoSelectReference>()
{
    return Parameter::g_registration;
}
