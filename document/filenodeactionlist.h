#pragma once

#include "param/core/paramlist.h" // base class

class FileAction;

// The action list "action" of a file node: its elements are FileActions,
// made by this list alone, each under the key that the editors' rows name.
// No count limits.
class FileNodeActionList : public hmi::param::ParamList
{
    Q_OBJECT
    HMI_PARAM_TYPE(FileNodeActionList, hmi::param::ParamList)

public:
    FileNodeActionList(hmi::param::Param *parent, const QString &name);
    ~FileNodeActionList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
    QString defaultElementTypeName() const override;

    // Under the lock, the action of the key, made when missing as a structure
    // change of its own; null for a key that can name no node.
    FileAction *ensureAction(const QString &key);
};
