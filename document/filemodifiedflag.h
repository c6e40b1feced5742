#pragma once

#include "document/filenode.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/computedleaf.h" // base class

// Whether the open file has changes that are not on disk: true while the
// file does not exist there, and, for a file of the list, while its
// configuration differs from the state last loaded or saved. It computes on
// every read, so that a file deleted on disk shows at once. It watches the
// file node (a new path) and, through the file node's wiring, the modified
// flag.
class FileNode::ModifiedFlag : public hmi::param::ComputedLeaf<hmi::param::BoolValueLeaf>
{
    HMI_PARAM_TYPE(ModifiedFlag, hmi::param::ComputedLeaf<hmi::param::BoolValueLeaf>)

public:
    ModifiedFlag(FileNode *parent, const QString &name);
    ~ModifiedFlag() override;

    // The configuration as it stands is the one on disk.
    void takeSavedState();

protected:
    bool recompute() override;

private:
    hmi::param::XmlSnapshot m_saved;
};
