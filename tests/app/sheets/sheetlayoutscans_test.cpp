// A layout of general views dropped onto a sheet of a data file of one scan
// of a kind of its own (TOFD, FMC, omega): the sheet matches the layout's
// scan to the file's, loads both views and shows them on the file's scan.
#include "../onescandatafile.h"
#include "../window/windowfixture.h"

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"

#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/hview.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/enums/viewtype.h"

#include "support/logging.h"

#include "config/scan/fixedbeamssolver.h"

#include "../../layout/xml/cataloguelayouts.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using hmi::param::ParamLocker;

constexpr int kGeneralViews[] = {AScanViewType, TopViewType};

class SheetLayoutScansTest : public FileWindowFixture
{
protected:
    void SetUp() override
    {
        FileWindowFixture::SetUp();
        // The beams of the written scans straight down, as the view tests
        // place them; the FMC scan's come from its elements.
        m_installed.reset(new ScopedRayPathSolver(&m_solver));
        LayoutContainerViewData2D::registerContainerType();
        for (int viewType : kGeneralViews)
            ASSERT_TRUE(registerBuiltViewType(viewType));
    }

    void TearDown() override
    {
        FileWindowFixture::TearDown();
        for (int viewType : kGeneralViews)
            ViewTypeRegistry::registerCreator(viewType, ViewTypeRegistry::Creator());
        m_installed.reset();
    }

    // The layout file of an A-scan and a top view, side by side on one scan
    // of the code that general views get.
    QString generalLayout()
    {
        return catalogue_layouts::saveLayout(
            m_folder.path(), QStringLiteral("general.xml"),
            catalogue_layouts::oneScanLayout(QStringLiteral("General"), {AScanViewType, TopViewType}));
    }

    // What the sheet logs at the information level while it loads the
    // layout into its active pane for the file's scans, as a drop of the
    // layout meant for the whole file asks.
    std::string loadOnto(Sheet *sheet, const QString &fileId, const QString &layout)
    {
        StLayoutContext context;
        context.fileId = fileId;
        ChildSheet *pane = sheet->tree().activeLeaf();
        const int previous = logLevel();
        setLogLevel(2);
        testing::internal::CaptureStdout();
        const bool invoked =
            QMetaObject::invokeMethod(sheet, "slotLoadLayout", Qt::DirectConnection, Q_ARG(ChildSheet *, pane),
                                      Q_ARG(QString, layout), Q_ARG(StLayoutContext, context), Q_ARG(int, 0));
        const std::string said = testing::internal::GetCapturedStdout();
        setLogLevel(previous);
        EXPECT_TRUE(invoked);
        return said;
    }

private:
    onescandatafile::StraightBeamsSolver m_solver;
    std::unique_ptr<ScopedRayPathSolver> m_installed;
};

TEST_F(SheetLayoutScansTest, generalViewsLoadOntoAFileOfOneScanOfAnyKindAndShowItsScan)
{
    const QString layout = generalLayout();
    const QString scanTypes[] = {SettingsGroupBeta::typeName(), SettingsGroupAlpha::typeName(), FmcScan::typeName(),
                                 ScanTypeOmega::typeName()};
    for (const QString &scanType : scanTypes) {
        SCOPED_TRACE(qPrintable(scanType));
        const QString name = scanType + QStringLiteral(".utdata");
        onescandatafile::write(pathOf(name), scanType);
        const QString fileId = openedFileId(name);
        QString scanKey;
        {
            ParamLocker locker;
            ConfigRoot *config = fileList()->typedChild(fileId)->configRoot();
            ASSERT_EQ(config->scans()->count(), 1);
            scanKey = config->scans()->childAt(0)->objectName();
            auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
            ASSERT_EQ(scan->elementTypeName(), scanType);
            // The views draw the scan's beams, the FMC scan's its own.
            ASSERT_EQ(int(scan->scanParameters()->beamQty()->value()), onescandatafile::kBeams);
        }
        window->showFile(fileId);
        Sheet *sheet = window->tabWidget()->currentSheet();
        ASSERT_NE(sheet, nullptr);

        const std::string said = loadOnto(sheet, fileId, layout);
        EXPECT_EQ(said.find("Could not reorder scanids"), std::string::npos) << said;
        ASSERT_EQ(sheet->leafCount(), 2);
        QList<int> shown;
        for (LayoutTree<UTChildSheet>::LeafIterator it(sheet->tree()); !it.atEnd(); ++it) {
            auto *frame = qobject_cast<HViewFrame *>(it.current()->shownItem());
            ASSERT_NE(frame, nullptr);
            ASSERT_NE(frame->view(), nullptr);
            EXPECT_EQ(frame->view()->fileKey(), fileId);
            EXPECT_EQ(frame->view()->scanKey(), scanKey);
            shown << frame->view()->viewTypeId();
        }
        EXPECT_EQ(shown, QList<int>({AScanViewType, TopViewType}));
        QCoreApplication::processEvents();
        window->closeFileAndSheets();
    }
}

} // namespace
