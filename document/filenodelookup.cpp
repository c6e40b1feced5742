/*
 * Finds file nodes from three starting points: a node inside the file, a file id, or the first
 * place in the file list. The search by node climbs the parent chain, and stopOwningFileRecording
 * builds on it to reach the live data source.
 */
#include "document/filenodelookup.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filenodenotfoundexception.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/typedchildat.h"

#include "support/hexception.h"

const FileNode *findFileNode(const hmi::param::Param *node)
{
    if (!node)
        throw HException(QStringLiteral("findFileNode: no node given"), HException::Internal);
    hmi::param::ParamLocker locker;
    for (const hmi::param::Param *current = node; current; current = current->parentParam()) {
        if (auto *file = qobject_cast<const FileNode *>(current))
            return file;
    }
    throw FileNodeNotFoundException(node->path());
}

FileNode *findFileNode(hmi::param::Param *node)
{
    // The cast to const selects the other overload; without it this function would call itself
    // without end.
    return const_cast<FileNode *>(findFileNode(static_cast<const hmi::param::Param *>(node)));
}

FileNode *openFileNodeOf(const QString &fileId)
{
    FileList *files = fileList();
    // The id is checked before child is called, so an unknown id gives null here.
    if (!files || fileId.isEmpty() || !files->hasChild(fileId))
        return nullptr;
    auto *file = qobject_cast<FileNode *>(files->child(fileId));
    return file && file->configRoot() ? file : nullptr;
}

FileNode *firstFileNode()
{
    hmi::param::ParamLocker locker;
    if (!hmi::param::ParamSys::hasRoot())
        throw HException(QStringLiteral("firstFileNode: the parameter tree has no root"), HException::Internal);
    FileList *files = fileList();
    if (!files || files->childCount() == 0)
        throw HException(QStringLiteral("firstFileNode: no file is open"), HException::Internal);
    return hmi::param::typedChildAt<FileNode>(files, 0);
}

void stopOwningFileRecording(hmi::param::Param *node)
{
    // findFileNode takes the lock again, so this relies on ParamLocker nesting within one thread.
    hmi::param::ParamLocker locker;
    FileNode *file = findFileNode(node);
    if (file->isRegisteredFile())
        file->liveDataSource()->setRecording(false);
}
