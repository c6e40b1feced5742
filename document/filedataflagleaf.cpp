/*
 * Joins a file node's two signs of change into one answer, true as soon as either is.
 */
#include "document/filedataflagleaf.h"

#include "document/filemodifiedflag.h"

#include "param/values/boolleaf.h"
#include "param/values/parentorthrow.h"

FileDataFlagLeaf::FileDataFlagLeaf(FileNode *parent, const QString &name, hmi::param::Param *modifiedFlag,
                                   hmi::param::Param *modifiedState)
    : ComputedLeaf(parent, name, false)
{
    hmi::param::ParamLocker locker;
    watch(modifiedFlag);
    watch(modifiedState);
}

FileDataFlagLeaf::~FileDataFlagLeaf() = default;

bool FileDataFlagLeaf::recompute()
{
    const auto *file = parentOrThrow<const FileNode>(this);
    setComputedValue(file->modifiedFlag()->value() || file->modifiedState()->value());
    // False keeps the leaf dirty, so that the next read computes again.
    return false;
}
