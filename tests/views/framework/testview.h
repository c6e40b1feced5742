#pragma once

#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h" // the tests read the file's lists of layers
#include "document/stages/softwaregainstage.h"

#include "config/preferences.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

// A view type of the tests' own: a chain of two stages of the kinds 3 and
// 7 unless it is given another, axes x and z. In layout modes 0 and 1 it shows a point's x and z
// linearly over the ranges of its two sides, through the world strategy.
class TestView : public HView
{
public:
    static constexpr int firstKind = 3;
    static constexpr int lastKind = 7;
    static constexpr int testViewType = 9;

    TestView(const QString &fileKey, const QString &scanKey, const QString &dataSource = QString(),
             int viewType = testViewType, bool contentFlag = true, const StageList &stageList = stages())
        : HView(viewType, fileKey, scanKey, new ViewContentDescriptor(contentFlag), false, Axis(XAxisKind),
                Axis(ZAxisKind), dataSource, stageList)
    {
    }
    ~TestView() override { shutdown(); }

    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override
    {
        fitWorldScale();
        DataMapping::worldValueToPixel(LayerPointPlace::of(*point), geometry(), &x, &y);
        mirrorPixel(x, y);
    }

    // The scale set-up: the world units per pixel and the offsets that put
    // the low ends of both ranges on pixel 0. The tests set the ranges and
    // the picture's size directly, so it runs before every conversion.
    void fitWorldScale()
    {
        float low1 = 0.0f;
        float high1 = 0.0f;
        float low2 = 0.0f;
        float high2 = 0.0f;
        rangeOfSide1(low1, high1);
        rangeOfSide2(low2, high2);
        ViewGeometry &g = geometry();
        g.unitsPerPixelX = g.width > 0 ? (double(high1) - low1) / g.width : 0.0;
        g.unitsPerPixelY = g.height > 0 ? (double(high2) - low2) / g.height : 0.0;
        g.horizontalOffset = g.unitsPerPixelX != 0.0 ? qRound(low1 / g.unitsPerPixelX) : 0;
        g.verticalOffset = g.unitsPerPixelY != 0.0 ? qRound(low2 / g.unitsPerPixelY) : 0;
    }

    static const StageList &stages()
    {
        static const HViewStage<SoftwareGainStage, RenderStageKind(firstKind)> first;
        static const HViewStage<SoftwareGainStage, RenderStageKind(lastKind)> last;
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
