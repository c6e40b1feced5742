#pragma once

#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/computedleaf.h" // base class

class FileNode;

// Whether closing the file would lose changes: the modified flag, raised by
// every edit, or the file node's modified state. The application reads it
// before it closes a file. It computes on every read, as the modified state
// does, so that it never answers from an outdated file.
class FileDataFlagLeaf : public hmi::param::ComputedLeaf<hmi::param::BoolValueLeaf>
{
    HMI_PARAM_TYPE(FileDataFlagLeaf, hmi::param::ComputedLeaf<hmi::param::BoolValueLeaf>)

public:
    FileDataFlagLeaf(FileNode *parent, const QString &name, hmi::param::Param *modifiedFlag,
                     hmi::param::Param *modifiedState);
    ~FileDataFlagLeaf() override;

protected:
    bool recompute() override;
};
