// The view factory makes the beam top view with table export from a pane's
// record in a real top-level window: a grab of its widget shows, pixel for
// pixel, the table of the whole file computed here from the file's samples;
// one export through its progress dialog, kept as a screenshot, writes the
// table of every beam of every line, read back with a parser of the test's
// own.
#include "analysedframewindow.h"
#include "forgetfactoryregistrations.h"

#include "views/types/beamtopviewfixture.h"
#include "views/types/wedgedreceiver.h"

#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/testcursor.h"
#include "views/framework/hviewwidget.h"
#include "views/types/hviewtango.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QWidget>

namespace beamtopwindowtest {

using hmi::param::ParamLocker;

constexpr int noDisplayMode = 0;

class BeamTopFrameTest : public BeamTopViewTest
{
protected:
    void SetUp() override
    {
        BeamTopViewTest::SetUp();
        registerBuiltViewType(BeamTopTableViewType);
        registerBuiltViewType(BeamTopViewType);
        for (int kind : {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind})
            HViewCursorManager::registerKind(kind, [kind](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, kind, false, false, nullptr);
            });
        ASSERT_TRUE(putReceivingProbeOnAWedge(scan()));
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(noDisplayMode));
    }

    void TearDown() override
    {
        forgetFactoryRegistrations();
        BeamTopViewTest::TearDown();
    }
};

using BeamTopFrameWindowTest = RealWindows::Fixture<BeamTopFrameTest>;

TEST_F(BeamTopFrameWindowTest, theGrabShowsTheWholeFilesTableAndOneExportRunsThroughItsDialog)
{
    AnalysedFrameWindow pane(fileKey, HViewTango::typeId);
    auto *view = dynamic_cast<HViewTango *>(pane.frame->view());
    ASSERT_NE(view, nullptr) << "the factory makes the beam top view for its id";
    ASSERT_TRUE(pane.show(*file->configRoot(), QSize(4 * 80, 4 * 70)));
    HViewWidget *widget = pane.widget();

    QString difference;
    QImage grab;
    const bool matches = waitUntil([&] {
        QCoreApplication::processEvents();
        grab = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        difference = firstDifference(grab, expectedImage(*view, false));
        return difference.isEmpty();
    });
    EXPECT_TRUE(matches) << qPrintable(difference);
    EXPECT_EQ(grab.size(), view->pixelSize());
    // The bands differ: the table is not one colour.
    EXPECT_NE(grab.pixel(0, 0), grab.pixel(0, grab.height() - 2));
    EXPECT_NE(grab.pixel(0, grab.height() / 2), grab.pixel(0, grab.height() - 2));
    Screenshots::keep(grab, Screenshots::currentTestName() + QStringLiteral(".view"));

    // The exporter ends its last row while the dialog still shows the last
    // frame read.
    QString dialogShot;
    int dialogValue = -1;
    bool dialogShown = false;
    ViewDataExport::setMaker(ViewDataExport::ImageData, [&](const ViewDataExport &request) {
        return std::make_unique<RecordingTableExporter>(request, [&](int rowsWritten) {
            QProgressDialog *dialog = view->progressDialog();
            if (!dialog || rowsWritten < viewdatafile::kFramesPerLine)
                return;
            dialogValue = dialog->value();
            dialogShown = dialog->isVisible();
            QTest::qWait(200);
            dialogShot = Screenshots::keep(Screenshots::grab(dialog->winId()),
                                           Screenshots::currentTestName() + QStringLiteral(".dialog"));
        });
    });
    const QString path = pathOf(QStringLiteral("table.csv"));
    ASSERT_TRUE(view->exportToCsv(path));
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(dialogValue, viewdatafile::kFrames);
    EXPECT_FALSE(dialogShot.isEmpty());
    EXPECT_EQ(view->progressDialog(), nullptr);
    EXPECT_EQ(csvRows(path), exportedTable(false));
}

} // namespace beamtopwindowtest
