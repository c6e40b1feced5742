#pragma once

#include "../items/itemfixture.h"

#include "document/filelist.h"
#include "document/filenode.h"

// A tree with the preferences and the list of open files, for the summary of
// a file of that list.
class SummaryFixture : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        createFileList(root(), QStringLiteral("files"));
    }

    void TearDown() override
    {
        destroyFileList();
        ItemFixture::TearDown();
    }

    // A new open file: one probe and one sector scan.
    static FileNode *openFile()
    {
        hmi::param::ParamLocker locker;
        return static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }
};
