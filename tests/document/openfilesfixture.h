#pragma once

#include "document/filelist.h"

#include "config/preferences.h"

#include "common/paramtreefixture.h"

// A tree with the preferences, which a file's configuration reads, and the
// list of open files, both removed before the tree.
class OpenFilesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
    }

    void TearDown() override
    {
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }
};
