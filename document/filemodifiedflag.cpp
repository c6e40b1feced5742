#include "document/filemodifiedflag.h"

#include "config/configroot.h"

#include "param/core/undohistory.h"
#include "param/values/parentorthrow.h"

#include <QFileInfo>

FileNode::ModifiedFlag::ModifiedFlag(FileNode *parent, const QString &name)
    : ComputedLeaf(parent, name, false)
{
    hmi::param::ParamLocker locker;
    watch(parent);
}

FileNode::ModifiedFlag::~ModifiedFlag() = default;

void FileNode::ModifiedFlag::takeSavedState()
{
    hmi::param::ParamLocker locker;
    auto *file = parentOrThrow<FileNode>(this);
    // A file of the list shares its history's snapshot while that one is
    // current.
    m_saved = file->parentParam() ? hmi::param::ParamSys::currentUndoSnapshot(file->configRoot())
                                  : hmi::param::XmlSnapshot(file->configRoot(), hmi::param::XmlNormal);
    invalidate();
}

bool FileNode::ModifiedFlag::recompute()
{
    auto *file = parentOrThrow<FileNode>(this);
    const QString path = file->filePath();
    bool modified = path.isEmpty() || !QFileInfo::exists(path);
    // The history holds one snapshot while nothing was committed since the
    // load; after that the saved state tells whether the edits are on disk.
    if (!modified && file->parentParam() && hmi::param::ParamSys::undoHistoryCount(file->configRoot()) > 1)
        modified = !(hmi::param::XmlSnapshot(file->configRoot(), hmi::param::XmlNormal) == m_saved);
    setComputedValue(modified);
    // Stays dirty: the file on disk is asked again at the next read.
    return false;
}
