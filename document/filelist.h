#pragma once

#include "document/filenode.h"

#include "param/core/typedparamlist.h" // base class

// The list "files" under the root: one file node per open file, reached by
// its file id (typedChild) or all at once (childListOf).
class FileList : public hmi::param::TypedParamList<FileNode>
{
    Q_OBJECT
    // The type path keeps the plain list as the parent level.
    HMI_PARAM_TYPE(FileList, hmi::param::ParamList)

public:
    FileList(hmi::param::Param *parent, const QString &name);
    ~FileList() override;

    // Under the lock appends a file node and loads the file into it. A
    // refused load removes the node again, so the list stays as it was, and
    // the failure passes on.
    FileNode *openFile(const QString &path);

    // A file node taken out of the list prepares its removal.
    void childRemoved(hmi::param::Param *child) override;
};

// Under the parameter lock creates the one list of open files and keeps it.
void createFileList(hmi::param::Param *parent, const QString &name);
// The list of open files; null before createFileList and after destroyFileList.
FileList *fileList();
// Under the parameter lock deletes the list and every file in it.
void destroyFileList();
