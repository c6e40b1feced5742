#include "document/filelist.h"

#include "config/configtoberead.h"

#include "param/core/paramlocker.h"

#include <QPointer>

namespace {
// Guarded: the root deletes its children, the list among them.
QPointer<FileList> g_fileList;
} // namespace

FileList::FileList(hmi::param::Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
}

FileList::~FileList() = default;

FileNode *FileList::openFile(const QString &path)
{
    hmi::param::ParamLocker locker;
    FileNode *file = nullptr;
    {
        // The load replaces a new configuration's probe and scan.
        const ConfigToBeRead toBeRead;
        file = static_cast<FileNode *>(append(FileNode::typeName()));
    }
    try {
        file->load(path);
    } catch (...) {
        remove(file);
        throw;
    }
    return file;
}

void FileList::childRemoved(hmi::param::Param *child)
{
    // A node being destroyed has left its file node part behind already.
    if (auto *file = qobject_cast<FileNode *>(child))
        file->prepareRemoval();
    TypedParamList::childRemoved(child);
}

void createFileList(hmi::param::Param *parent, const QString &name)
{
    hmi::param::ParamLocker locker;
    g_fileList = new FileList(parent, name);
}

FileList *fileList()
{
    return g_fileList;
}

void destroyFileList()
{
    hmi::param::ParamLocker locker;
    delete g_fileList.data();
    g_fileList = nullptr;
}
