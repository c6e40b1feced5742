// Gate layers made in the layer lists of files that validate their changes.
// A new gate's peaks and crossings start unplaced, and an unplaced point
// fails its transaction in a list that validates: there the gate is not
// made. The layer lists of an open file do not validate: its gates are
// made, hold a detection while their crossing is still unplaced, and a
// synchronised gate's chain is built from the gate before it.

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/gatesettings.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/preferences.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/gatesyncmode.h"

#include "document/openfilesfixture.h"

#include <memory>

namespace {

using hmi::param::ParamLocker;

class OpenFileGatesTest : public OpenFilesTest
{
protected:
    void TearDown() override
    {
        scratch.reset();
        OpenFilesTest::TearDown();
    }

    // The file's view of its first scan, named view1. The file validates its
    // changes, as one being analysed does.
    static void addView(FileNode *file)
    {
        ParamLocker locker;
        // What the analysis state does for a file whose whole configuration
        // is valid.
        file->setSecondEditState(hmi::param::Param::InheritValidation);
        auto *scan = dynamic_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        view->setScan(scan);
    }

    // A gate made as a cursor makes it, in a transaction of its own.
    static void addGate(FileNode *file, const QString &name)
    {
        ParamLocker locker;
        hmi::param::ParamList *list = file->liveDataSource()->cursors();
        list->takeSnapshot();
        new TwoPointCursorProperties(list, name, -1, LayerProperties::gateKind, AxisPair(false),
                                     QStringLiteral("view1"));
        list->commitStructure();
    }

    std::unique_ptr<FileNode> scratch;
};

TEST_F(OpenFileGatesTest, gatesWithUnplacedPointsAreMadeInTheListsOfAnOpenFileOnly)
{
    FileNode *open = nullptr;
    {
        ParamLocker locker;
        open = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        scratch = std::make_unique<FileNode>(nullptr, QStringLiteral("scratch"));
    }
    const struct
    {
        FileNode *file;
        bool kept;
    } cases[] = {{open, true}, {scratch.get(), false}};
    for (const auto &c : cases) {
        const char *name = c.file == open ? "open" : "scratch";
        addView(c.file);
        addGate(c.file, QStringLiteral("first"));
        addGate(c.file, QStringLiteral("second"));
        hmi::param::ParamList *list = c.file->liveDataSource()->cursors();
        TwoPointCursorProperties *second = nullptr;
        {
            ParamLocker locker;
            ASSERT_EQ(list->childCount(), c.kept ? 2 : 0) << name;
            if (!c.kept)
                continue;
            second = dynamic_cast<TwoPointCursorProperties *>(list->childAt(1));
            ASSERT_NE(second, nullptr);
            EXPECT_FALSE(second->firstPoint()->positionsComputed());
            EXPECT_FALSE(second->heldPeak()->positionsComputed());
            second->detectionHeld()->setValue(true);
            second->firstPoint()->amplitude()->setValue(10.0);
        }
        ParamLocker locker;
        EXPECT_TRUE(second->detectionHeld()->value()) << "a transaction that marks an unplaced point is kept";
        EXPECT_EQ(second->firstPoint()->record().amplitude, 10.0);
        second->syncMode()->setValue(PartnerGateSync);
        EXPECT_EQ(LayerProperties::findPartnerLayer(second), list->childAt(0));
        QList<GateSettings> chain;
        projectPointOnScan(second, LayerProperties::sourceFileOf(second), chain);
        ASSERT_EQ(chain.size(), 2);
        EXPECT_EQ(chain.first().layer, list->childAt(0));
        EXPECT_EQ(chain.last().layer, second);
    }
}

} // namespace
