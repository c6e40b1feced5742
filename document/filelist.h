#pragma once

#include "param/core/paramlist.h" // base class

// The list "files" under the root: one element per open file.
class FileList : public hmi::param::ParamList
{
    Q_OBJECT
    HMI_PARAM_TYPE(FileList, hmi::param::ParamList)

public:
    FileList(hmi::param::Param *parent, const QString &name);
    ~FileList() override;
};

// Under the parameter lock creates the one list of open files and keeps it.
void createFileList(hmi::param::Param *parent, const QString &name);
// The list of open files; null before createFileList and after destroyFileList.
FileList *fileList();
// Under the parameter lock deletes the list and every file in it.
void destroyFileList();
