#include "param/values/flagsetleaf.h"

#include <QSet>

namespace hmi {
namespace param {

namespace {

// Stands for a covered group: its own entry says only that it was covered.
const QLatin1String kGroupMarker("<group>");

using Texts = QHash<const Param *, QString>;

void collect(const Param *node, Texts &texts, QSet<const Param *> &expanded)
{
    for (Param *watched : node->watchedParams()) {
        if (watched->isSuspended())
            continue;
        switch (watched->kind()) {
        case Param::ValueKind: {
            const Leaf *leaf = qobject_cast<const Leaf *>(watched);
            texts.insert(watched, leaf ? leaf->valueText() : QString());
            break;
        }
        case FlagSetLeaf::GroupKind:
            texts.insert(watched, kGroupMarker);
            // Groups may watch each other; each is expanded once.
            if (!expanded.contains(watched)) {
                expanded.insert(watched);
                collect(watched, texts, expanded);
            }
            break;
        default:
            texts.insert(watched, QString());
            break;
        }
    }
}

// Adds the texts of the nodes that the node covers; the caller holds the lock.
void collectCoveredTexts(const Param *node, Texts &texts)
{
    QSet<const Param *> expanded;
    collect(node, texts, expanded);
}

} // namespace

FlagSetLeaf::FlagSetLeaf(Param *parent, const QString &name)
    : BoolLeaf(parent, name, true)
{
}

bool FlagSetLeaf::setValue(const bool &raised)
{
    ParamLocker locker;
    // Lowering adds to the recorded texts: entries of nodes no longer covered
    // stay, and make the next covered change raise the flag.
    if (raised)
        m_snapshot.clear();
    else
        collectCoveredTexts(this, m_snapshot);
    return BoolLeaf::setValue(raised);
}

void FlagSetLeaf::watchedParamChanged(Param *)
{
    if (value())
        return;
    Texts current;
    collectCoveredTexts(this, current);
    if (current == m_snapshot)
        return;
    setValue(true);
}

} // namespace param
} // namespace hmi
