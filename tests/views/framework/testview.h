#pragma once

#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/stages/softwaregainstage.h"

#include "config/preferences.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

// A view type of the tests' own: a chain of two stages of the kinds 3 and
// 7, axes x and z.
class TestView : public HView
{
public:
    static constexpr int firstKind = 3;
    static constexpr int lastKind = 7;
    static constexpr int testViewType = 9;

    TestView(const QString &fileKey, const QString &scanKey, const QString &dataSource = QString(),
             int viewType = testViewType, bool contentFlag = true)
        : HView(viewType, fileKey, scanKey, new ViewContentDescriptor(contentFlag), false, Axis(0), Axis(2), dataSource,
                stages())
    {
    }
    ~TestView() override { shutdown(); }

    static const StageList &stages()
    {
        static const HViewStage<SoftwareGainStage, firstKind> first;
        static const HViewStage<SoftwareGainStage, lastKind> last;
        static const StageList list{&first, &last};
        return list;
    }
};

// The preferences and the list of open files with one new file, whose first
// scan the views show.
class OpenFileTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        fileKey = file->objectName();
    }

    void TearDown() override
    {
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    FileNode *file = nullptr;
    QString fileKey;
};
