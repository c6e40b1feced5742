// The 2D container's "Export to CSV" in a real window with the exporters
// that the program's start-up installs: every built view type that offers
// the export, over a data file written with the program's writers, writes a
// file that Python's csv module reads back, and no message box comes up;
// the beam top view's values and the A-scan's samples are the amplitudes
// of the file's samples (a computed sector scan whose beams hold one peak
// each), and in depth mode the beam top view's values are the depths of
// those peaks along their laws.
// Without the exporter of its role a view has no command to trigger, and
// its export writes no file and says why in the log.
#include "../../views/types/depthamplitudeoption.h"
#include "../sectorpeakplaces.h"
#include "../sectorscandatafile.h"
#include "startedservicesfixture.h"

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/window/quillonmainwindow.h"

#include "gui/actions/actions.h"
#include "gui/actions/viewtypeactions.h"
#include "gui/export/amplitudecsvexporter.h"
#include "gui/export/installdataexporters.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "views/framework/hview.h"
#include "views/types/hviewtango.h"
#include "views/types/viewdataexport.h"
#include "views/waitforrendering.h"

#include "param/enums/viewtype.h"

#include "common/filedialoganswer.h"
#include "common/loggederrors.h"
#include "common/pythoncsv.h"
#include "common/qtwarnings.h"
#include "common/realwindows.h"
#include "common/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace sectorscandatafile;

constexpr int kAnalysisMode = 1;

class ViewCsvExportWindowTest : public RealWindows::Fixture<StartedServicesFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<StartedServicesFixture>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString name = QStringLiteral("recorded, \"one\".utdata");
        write(pathOf(name));
        file = openFile(name);
        ASSERT_NE(file, nullptr);
        {
            hmi::param::ParamLocker locker;
            fileKey = file->objectName();
            // Not null, so that a refusal is told in words; the check also
            // computes the scan's beams.
            QString refusal(QLatin1String(""));
            ASSERT_TRUE(file->configRoot()->isValid(&refusal)) << refusal.toStdString();
            file->configRoot()->analysisState()->setValue(FourWayChoiceM(kAnalysisMode));
        }
        window = std::make_unique<QuillonMainWindow>(nullptr, QStringLiteral("MainWindow_0"), QString());
        window->context().activeObjects().setActiveFileId(fileKey);
        container = new LayoutContainerViewData2D(window.get(), &window->context());
        window->setCentralWidget(container);
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The views go while their file is open.
        if (container) {
            container->setActive(false);
            container->setHostedWidget(nullptr);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        // The panes replaced in the container go with the window's widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RealWindows::Fixture<StartedServicesFixture>::TearDown();
    }

    // The container hosting a pane of the view type on the file, once the
    // view has drawn.
    HView *host(int viewType)
    {
        container->setActive(false);
        LayoutDocItem item;
        item.itemType = HViewFrame::typeName();
        item.fileKey = fileKey;
        item.subtype = viewType;
        item.noSource = true;
        auto *frame = new HViewFrame;
        frame->applyLayoutElement(item, StLayoutContext(), false);
        container->setHostedWidget(frame);
        HView *view = frame->view();
        if (!view)
            return nullptr;
        waitUntil([view] {
            QCoreApplication::processEvents();
            return view->fileMode() == kAnalysisMode;
        });
        waitForFirstRendering(*view);
        container->setActive(true);
        return view;
    }

    QAction *exportAction() const { return window->actions().action(QStringLiteral("view_exportToCSV")); }

    // The container's command run on the hosted view into the path, once its
    // file is there or a message came; the messages that came.
    QList<UserMessage> exportThroughTheCommand(const QString &path)
    {
        answerNextFileDialog(path);
        // The trigger reaches the command through the event loop, which the
        // dialog and the export run in.
        exportAction()->trigger();
        waitUntil([&path] {
            QCoreApplication::processEvents();
            return QFile::exists(path) || hasPendingUserMessages();
        });
        expectOnlyDialogFocusWarnings();
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    FileNode *file = nullptr;
    QString fileKey;
    std::unique_ptr<QuillonMainWindow> window;
    LayoutContainerViewData2D *container = nullptr;
};

} // namespace

TEST_F(ViewCsvExportWindowTest, everyViewTypeWithAnExportWritesAFileThatAnotherReaderReads)
{
    // The file's codes as amplitudes.
    const QSet<QString> amplitudes{DataExporter::generalNumber(AmplitudeCsvExporter::amplitudeOf(kLowLevel)),
                                   DataExporter::generalNumber(AmplitudeCsvExporter::amplitudeOf(kPeakLevel))};
    int exported = 0;
    for (int viewType = 0; viewType < viewtypes::rowCount(); ++viewType) {
        if (!viewtypes::rowOf(viewType)->built
            || !hmi::gui::viewTypeOffersAction(viewType, QStringLiteral("view_exportToCSV")))
            continue;
        SCOPED_TRACE(viewtypes::describe(viewType).toStdString());
        HView *view = host(viewType);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(exportAction()->isEnabled());
        // The file dialog takes quotes as the marks of several names.
        const QString path = pathOf(QStringLiteral("view %1, donn\u00e9es.csv").arg(viewType));
        const QList<UserMessage> messages = exportThroughTheCommand(path);
        EXPECT_TRUE(messages.isEmpty()) << messages.value(0).text.toStdString();
        const auto rows = pythonCsvRows(path);
        ASSERT_TRUE(rows) << "no file, or Python does not read it";
        ASSERT_GT(rows->size(), 6);
        EXPECT_EQ(rows->first(),
                  (QStringList{QStringLiteral("File"), QStringLiteral("recorded"), QStringLiteral(" \"one\".utdata")}));
        ++exported;
        if (viewType == AScanViewType) {
            // The shown frame's A-scan, a sample a row after its law's mark.
            const int law = rows->indexOf(QStringList{QStringLiteral("#FL1")});
            ASSERT_GT(law, 0);
            QList<QStringList> samples = rows->mid(law + 1);
            // The export ends in an empty line.
            while (!samples.isEmpty() && samples.last().join(QString()).isEmpty())
                samples.removeLast();
            EXPECT_EQ(samples.size(), 200);
            for (const QStringList &row : samples)
                EXPECT_TRUE(row.size() == 1 && amplitudes.contains(row.first())) << row.join(',').toStdString();
            EXPECT_TRUE(samples.contains(
                QStringList{DataExporter::generalNumber(AmplitudeCsvExporter::amplitudeOf(kPeakLevel))}))
                << "the A-scan's peak";
        }
        if (viewType != HViewTango::typeId)
            continue;
        int values = 0;
        for (const QStringList &row : rows->mid(9)) {
            for (const QString &cell : row.mid(1)) {
                if (cell.isEmpty())
                    continue;
                ++values;
                EXPECT_TRUE(amplitudes.contains(cell)) << cell.toStdString();
            }
        }
        EXPECT_GT(values, 0) << "the beam top view exported values";
    }
    EXPECT_GE(exported, 6);
}

TEST_F(ViewCsvExportWindowTest, withoutTheExporterOfItsRoleAViewWritesNoFileAndSaysWhyInTheLog)
{
    ViewDataExport::setMaker(ViewDataExport::ImageData, ViewDataExport::Maker());
    auto *view = dynamic_cast<HViewTango *>(host(HViewTango::typeId));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(exportAction()->isEnabled());
    const QString path = pathOf(QStringLiteral("none.csv"));
    EXPECT_FALSE(view->exportToCsv(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(tookLoggedError(path));
}

TEST_F(ViewCsvExportWindowTest, theBeamTopViewsDepthExportHoldsEachBeamsPeakAtItsDepthAlongItsLaw)
{
    PeakDepths depths;
    {
        hmi::param::ParamLocker locker;
        depths = peakDepthsOf(*static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0)));
    }
    ASSERT_EQ(int(depths.size()), kLaws);
    auto *view = dynamic_cast<HViewTango *>(host(HViewTango::typeId));
    ASSERT_NE(view, nullptr);
    setDepthAmplitude(view->viewParams(), true);
    ASSERT_TRUE(waitUntil([view] {
        QCoreApplication::processEvents();
        return view->csvExportRole() == ViewDataExport::FrameTable;
    }));
    const QString path = pathOf(QStringLiteral("depths.csv"));
    const QList<UserMessage> messages = exportThroughTheCommand(path);
    EXPECT_TRUE(messages.isEmpty()) << messages.value(0).text.toStdString();
    const auto rows = pythonCsvRows(path);
    ASSERT_TRUE(rows) << "no file, or Python does not read it";
    const int laws = rows->indexOf(
        QStringList{QStringLiteral("#Law depths"), QStringLiteral("Depth of each value's sample along its focal law")});
    ASSERT_GT(laws, 0);
    ASSERT_EQ(rows->value(laws + 2).value(0), QStringLiteral("Law position"));
    QList<QStringList> lines = rows->mid(laws + 3);
    // The export ends in an empty line.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeLast(), QStringList());
    // A line a frame, at the frame's scan position (in thousandths of a mm,
    // as the file records it), its beams' peaks in beam order.
    ASSERT_EQ(lines.size(), kFrames);
    for (int k = 0; k < kFrames; ++k) {
        SCOPED_TRACE(testing::Message() << "frame " << k);
        const QStringList &line = lines.at(k);
        EXPECT_EQ(line.value(0), DataExporter::generalNumber(k / 1000.0));
        QStringList values = line.mid(1);
        values.removeAll(QString());
        ASSERT_EQ(values.size(), kLaws);
        for (int b = 0; b < kLaws; ++b) {
            const double expected = depths[std::size_t(b)][std::size_t(k)];
            // Six significant digits of a depth of some tens of mm.
            EXPECT_NEAR(values.at(b).toDouble(), expected, 1e-4) << "beam " << b << ": " << values.at(b).toStdString();
        }
    }
}
