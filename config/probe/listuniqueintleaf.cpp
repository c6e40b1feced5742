/*
 * Holds the connector number of one probe and keeps it apart from those of the other probes in the
 * same list. The constructor picks a number with defaultConnector(), enters the leaf in the list's
 * registry and sets the value; the destructor takes the leaf out again. A successful setValue()
 * tells the other registered connectors, which mark themselves changed so that preValidate() can
 * judge them anew. Duplicates can be set and are reported there. Without a list there is no
 * registry, and the leaf tells nobody.
 */
#include "config/probe/listuniqueintleaf.h"

#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QCoreApplication>

#include <set>

ListUniqueIntLeaf::ListUniqueIntLeaf(ProbeConfig *probe, const QString &name)
    : IntValueLeaf(probe, name)
    , m_list(probe ? dynamic_cast<ProbeList *>(probe->parentParam()) : nullptr)
{
    hmi::param::ParamLocker locker;
    // Taken before registering: the registry still holds the connector of
    // the probe this one replaces.
    const unsigned int initial = defaultConnector();
    if (m_list)
        m_list->connectorRegistry().insert(this, probe->objectName());
    setValue(initial);
}

ListUniqueIntLeaf::~ListUniqueIntLeaf()
{
    hmi::param::ParamLocker locker;
    // The registry is keyed by raw pointers, so a leaf that stayed in it would leave a dangling
    // key for the loops over the registry.
    if (m_list)
        m_list->connectorRegistry().remove(this);
}

const ProbeConfig *ListUniqueIntLeaf::probe() const
{
    return dynamic_cast<const ProbeConfig *>(parentParam());
}

unsigned int ListUniqueIntLeaf::secondaryConnector() const
{
    hmi::param::ParamLocker locker;
    const unsigned int own = value();
    const ProbeConfig *owner = probe();
    if (!owner || !owner->isDualElement())
        return own;
    // Only 1 and 3 open a pair. On 0, 2 or 4 even a dual-element probe reports its own connector
    // as the second.
    return own == 1 || own == 3 ? own + 1 : own;
}

unsigned int ListUniqueIntLeaf::defaultConnector() const
{
    hmi::param::ParamLocker locker;
    const ProbeConfig *owner = probe();
    if (!owner || !owner->conventionalFlag())
        return kNoConnector;
    if (!m_list)
        return 1;
    const QMap<ListUniqueIntLeaf *, QString> &registry = m_list->connectorRegistry();
    // Probes are matched by object name, since a replacement carries the name of the probe whose
    // place it takes. Entries without a connector are passed over, and the search goes on to a
    // free one.
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        if (it.key() != this && it.value() == owner->objectName() && it.key()->value() != kNoConnector)
            return it.key()->value();
    }
    // A dual-element probe on 1 and a single one on 3 give the set {1, 2, 3}, so the new probe
    // gets 4. A 0 from a phased-array probe does no harm, because the search starts at 1.
    std::set<unsigned int> used;
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        if (it.key() == this)
            continue;
        used.insert(it.key()->value());
        used.insert(it.key()->secondaryConnector());
    }
    for (unsigned int connector = 1; connector <= kLastConnector; ++connector) {
        if (!used.count(connector))
            return connector;
    }
    return kLastConnector;
}

bool ListUniqueIntLeaf::accept(const unsigned int &value) const
{
    const ProbeConfig *owner = probe();
    // The two tests are equal in exactly the refused cases: a conventional probe with 0, and
    // another probe with 1 to 4. Without a probe only the base class decides.
    if (owner && owner->isConventional() == (value == kNoConnector))
        return false;
    return IntValueLeaf::accept(value);
}

int ListUniqueIntLeaf::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const unsigned int own = value();
    const ProbeConfig *owner = probe();
    const hmi::param::Param *list = owner ? owner->parentParam() : nullptr;
    // Having no connector never clashes, so any number of phased-array probes can share the value
    // 0.
    if (own != kNoConnector && list) {
        for (hmi::param::Param *child : list->children()) {
            auto *other = dynamic_cast<ProbeConfig *>(child);
            if (!other || other == owner || !other->connectorMember())
                continue;
            const ListUniqueIntLeaf *connector = other->connectorMember();
            // A dual-element probe on 1 and a single one on 2 clash on the single one's side: its
            // own 2 meets the other's second connector.
            if (connector->value() != own && connector->secondaryConnector() != own)
                continue;
            if (message && !message->isNull()) {
                *message = QCoreApplication::translate("ListUniqueIntLeaf",
                                                       "%1: connector %2 is used by the probe %3 as well.")
                               .arg(path())
                               .arg(own)
                               .arg(other->objectName());
            }
            return hmi::param::PreValidation::Invalid;
        }
    }
    return IntValueLeaf::preValidate(message);
}

hmi::param::NamedValueList ListUniqueIntLeaf::allowedValues(bool filter) const
{
    const ProbeConfig *owner = probe();
    if (!owner || !owner->isDualElement())
        return IntValueLeaf::allowedValues(filter);
    static const hmi::param::NamedValueList pairs = {
        {QCoreApplication::translate("ListUniqueIntLeaf", "Connectors 1 and 2"), QVariant(1u)},
        {QCoreApplication::translate("ListUniqueIntLeaf", "Connectors 3 and 4"), QVariant(3u)},
    };
    return pairs;
}

bool ListUniqueIntLeaf::setValue(const unsigned int &value)
{
    hmi::param::ParamLocker locker;
    if (!IntValueLeaf::setValue(value))
        return false;
    tellOtherConnectors();
    return true;
}

void ListUniqueIntLeaf::tellOtherConnectors()
{
    if (!m_list)
        return;
    // keys() returns a separate list, so the loop does not depend on the registry staying
    // unchanged while the others react.
    const QList<ListUniqueIntLeaf *> others = m_list->connectorRegistry().keys();
    for (ListUniqueIntLeaf *other : others) {
        if (other != this && !other->isBeingDestroyed())
            other->watchedParamChanged(this);
    }
}

// News from another connector is not passed on; otherwise two connectors would keep telling each
// other without end. Other sources are passed on.
void ListUniqueIntLeaf::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    markChanged(false);
    // The second element moves the second connector this probe takes.
    if (!dynamic_cast<ListUniqueIntLeaf *>(source))
        tellOtherConnectors();
}
