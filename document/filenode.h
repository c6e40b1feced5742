#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

// The node of one open file in the list of open files, its key the file id.
// The list creates it by type name through its registration.
class FileNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(FileNode, hmi::param::Param)

public:
    FileNode(hmi::param::Param *parent, const QString &name);
    ~FileNode() override;

    QString elementTypeName() const override { return typeName(); }
};
