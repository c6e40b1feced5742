/*
 * Answers an editor's questions about a parameter tree by combining a node's own state with that
 * of the bound configuration root. data() and flags() take the parameter lock, turn the index into
 * a node through liveNode and only then read the root's switches; roles without a case of their
 * own go to the base model. setConfigRoot moves the refresh connections from the old root's
 * members to the new one's.
 */
#include "document/configtreemodel.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"

#include "param/catalogue/editflags.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/model/paramtreecolumn.h"
#include "param/model/paramtreerole.h"
#include "param/units/namedvaluelist.h"

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::ParamTreeColumn;

namespace {

// The analysis state of a file without recorded data in use: every choice
// is offered, not only those the leaf accepts now.
const int kFreeMode = 0;

// The node behind the index, when it can be read.
Param *liveNode(const ConfigTreeModel &model, const QModelIndex &index)
{
    if (!index.isValid() || !index.internalPointer())
        return nullptr;
    Param *node = model.nodeForIndex(index);
    return node && !node->isBeingDestroyed() ? node : nullptr;
}

} // namespace

ConfigTreeModel::ConfigTreeModel(Param *rootNode, QObject *parent, const QString &name)
    : ParamTreeModel(rootNode, parent, name)
{
}

ConfigTreeModel::~ConfigTreeModel() = default;

ConfigRoot *ConfigTreeModel::configRoot() const
{
    return m_ptrConfigRoot.data();
}

QList<Param *> ConfigTreeModel::watchedMembers() const
{
    // The guarded pointer reads null once the root is destroyed. The list is then empty, so
    // setConfigRoot disconnects nothing from members that no longer exist.
    const ConfigRoot *root = m_ptrConfigRoot.data();
    if (!root)
        return {};
    return {root->inspection()->lockSetup(), root->inspection()->shortMenu(), root->acquisitionDataFlag(),
            root->analysisState()};
}

void ConfigTreeModel::setConfigRoot(ConfigRoot *root)
{
    if (root == m_ptrConfigRoot.data())
        return;
    {
        // Both loops ask watchedMembers, which follows the stored pointer: the assignment has to
        // stand between them, so that the first loop meets the old root's members and the second
        // the new ones.
        ParamLocker locker;
        for (Param *member : watchedMembers())
            disconnect(member, SIGNAL(affected()), this, SLOT(refreshAll()));
        m_ptrConfigRoot = root;
        for (Param *member : watchedMembers())
            member->connectAffected(this, SLOT(refreshAll()));
    }
    // The lock's scope ends before the rows are refreshed.
    refreshAll();
}

QVariant ConfigTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !index.internalPointer())
        return QVariant();
    switch (role) {
    case hmi::param::HiddenRole: {
        ParamLocker locker;
        Param *node = liveNode(*this, index);
        if (!node)
            return QVariant();
        // An inactive node is hidden with or without a root. Otherwise the hideable tag and the
        // short menu must come together, so an unbound model shows the node.
        if (!node->isActive())
            return true;
        const ConfigRoot *root = m_ptrConfigRoot.data();
        return (node->tag() & Param::HideableTag) && root && root->inspection()->shortMenu()->value();
    }
    case hmi::param::AllowedValuesRole: {
        ParamLocker locker;
        Param *node = liveNode(*this, index);
        const hmi::param::Leaf *leaf = node ? ParamTreeColumn::valueLeaf(node) : nullptr;
        if (!leaf)
            return QVariant();
        const ConfigRoot *root = m_ptrConfigRoot.data();
        const bool filter = !root || qint32(root->analysisState()->value()) == kFreeMode;
        return QVariant::fromValue(leaf->allowedValues(filter));
    }
    case hmi::param::DescriptionRole: {
        ParamLocker locker;
        Param *node = liveNode(*this, index);
        const QString text = node ? node->descriptionText() : QString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    default:
        return ParamTreeModel::data(index, role);
    }
}

Qt::ItemFlags ConfigTreeModel::flags(const QModelIndex &index) const
{
    ParamLocker locker;
    Param *node = liveNode(*this, index);
    if (!node)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = ParamTreeModel::flags(index);
    const ConfigRoot *root = m_ptrConfigRoot.data();
    if (!root)
        return flags;
    const auto editFlags = hmi::param::EditFlags(node->extraFlags());
    // The state and the lock can only take the editable flag away. What the base model did not
    // offer stays refused.
    const bool byState = hmi::param::editAllowedByFlags(editFlags, qint32(root->analysisState()->value()),
                                                        root->acquisitionDataFlag()->value());
    const bool locked = (node->tag() & Param::LockableTag) && root->inspection()->lockSetup()->value();
    if (!byState || locked)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}
