#pragma once

#include "param/model/paramtreemodel.h" // base class

#include <QPointer>

class ConfigRoot;

// The parameter item model of the editors of one open file. Bound to the
// file's configuration root, it hides what the file's short menu leaves out,
// takes the editable flag from what the file's state forbids (its analysis
// state, its recorded data, its locked set-up) and serves the values a leaf
// offers. It follows four members of the root: the analysis state, the
// acquisition-data flag and the inspection section's lock-setup and
// short-menu switches. Lives in the user-interface thread.
class ConfigTreeModel : public hmi::param::ParamTreeModel
{
    Q_OBJECT

public:
    explicit ConfigTreeModel(hmi::param::Param *rootNode = nullptr, QObject *parent = nullptr,
                             const QString &name = QString());
    ~ConfigTreeModel() override;

    // Null when unbound, or when the bound root was destroyed.
    ConfigRoot *configRoot() const;
    // Rebinds the model: the members of the previous root no longer refresh
    // it, those of the new one do, and every row is repainted. The root
    // already bound changes nothing.
    void setConfigRoot(ConfigRoot *root);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<hmi::param::Param *> watchedMembers() const;

    QPointer<ConfigRoot> m_ptrConfigRoot;
    Q_DISABLE_COPY(ConfigTreeModel)
};
