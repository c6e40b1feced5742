// The base of the 3D widgets in a real window, through a widget on it as the
// 3D view's widgets stand on it, bound to an open file with a TFM scan: what
// the binding follows, once; changes and refreshes that end in one paint pass
// and one render; a first show whose one render holds what was marked before
// it; the legend pinned to the top-right corner in the unit
// system's and the language's texts; the mouse buttons VTK gets; the pinch;
// the welds followed by their kind.
#include "../vtkeventcounter.h"
#include "testview3dwidget.h"

#include "scene3d/widgets/view3dlegendwidget.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/part/partconfig.h"
#include "config/part/quadgroups.h"
#include "config/part/weldlist.h"
#include "config/part/weldtypeleaf.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTouchDevice>
#include <QTranslator>

#include <QVTKInteractor.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkWindowToImageFilter.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
namespace ParamSys = hmi::param::ParamSys;

constexpr int kViewWidth = 400;
constexpr int kViewHeight = 300;

// The rendered window as VTK reads it back, top row first.
QImage renderedPicture(vtkRenderWindow *window)
{
    vtkNew<vtkWindowToImageFilter> reader;
    reader->SetInput(window);
    // Three bytes per pixel, which is what the loop below reads as rgb[0] to rgb[2].
    reader->SetInputBufferTypeToRGB();
    // The filter renders the window again by default before it reads, and then takes the back
    // buffer, where that render was drawn.
    reader->ReadFrontBufferOff();
    reader->Update();
    vtkImageData *pixels = reader->GetOutput();
    int size[3];
    pixels->GetDimensions(size);
    QImage picture(size[0], size[1], QImage::Format_RGB32);
    for (int y = 0; y < size[1]; ++y) {
        for (int x = 0; x < size[0]; ++x) {
            // VTK's row 0 is the bottom one, so y is turned round: in a picture 300 rows high, row
            // 0 comes from VTK's row 299.
            const auto *rgb = static_cast<const unsigned char *>(pixels->GetScalarPointer(x, size[1] - 1 - y, 0));
            picture.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
        }
    }
    return picture;
}

// The nodes at and below top whose change reaches the slot of the receiver.
// Each connection found is taken away.
QSet<Param *> takeConnections(Param *top, QObject *receiver, const char *slot)
{
    QSet<Param *> connected;
    // The list serves as a stack of nodes still to visit, so the walk needs no recursion.
    QList<Param *> nodes = {top};
    while (!nodes.isEmpty()) {
        Param *node = nodes.takeLast();
        nodes << node->children();
        // disconnect answers true only if there was a connection to remove, so one call both asks
        // and takes away. A second walk with the same slot finds nothing until the receiver
        // subscribes again.
        if (QObject::disconnect(node, SIGNAL(affected()), receiver, slot))
            connected << node;
    }
    return connected;
}

bool isAtOrBelow(const Param *node, const Param *top)
{
    // Climbs from the node to the root, starting with the node itself, so a node counts as below
    // itself. A null node gives false.
    for (const Param *at = node; at; at = at->parentParam()) {
        if (at == top)
            return true;
    }
    return false;
}

// Marks every text it translates in the legend's context.
class MarkingTranslator : public QTranslator
{
public:
    // The base class answers true while no translation file is loaded, and Qt sends no language
    // change for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *text, const char *, int) const override
    {
        // A null string tells Qt that this translator has no text, so other contexts keep their
        // own.
        if (qstrcmp(context, "View3DLegendWidget") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(text) + QStringLiteral(">");
    }
};

// A weld that claims the type of the five-dimension bevels without being of
// their class: the fault that the weld subscription must survive.
class MislabelledWeld : public QuadGroupBase
{
public:
    using QuadGroupBase::QuadGroupBase;
    int weldType() const override { return BetaWWeldType; }
};

// Gives each test an open file with a TFM scan and a shown widget bound to it whose first pass is
// over. The widget's counters are not zero by then, so tests compare them with values noted at
// their start.
class View3DWidgetBaseWindowTest : public RealWindows::Fixture<ParamTreeTest>
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        // Turns null if the scan is deleted after the append, so that the cast below yields null
        // and the assertion stops the test instead of a dead object being read.
        QPointer<Param> made;
        {
            ParamLocker locker;
            file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            made = file->configRoot()->scans()->append(TfmScan::typeName());
        }
        tfm = dynamic_cast<TfmScan *>(made.data());
        ASSERT_NE(tfm, nullptr) << "the file takes a TFM scan";
        widget = showWidget();
    }

    void TearDown() override
    {
        // The widget goes first, while the nodes it is connected to in the file list and the
        // preferences still exist.
        widget.reset();
        destroyFileList();
        destroyPreferences();
        Fixture::TearDown();
    }

    std::unique_ptr<TestView3DWidget> showWidget()
    {
        auto shown = std::make_unique<TestView3DWidget>();
        shown->resize(kViewWidth, kViewHeight);
        shown->move(600, 200);
        shown->show();
        // ASSERT_TRUE returns without a value, which this function's return type forbids; the
        // lambda gives it a void function to leave. A failure is therefore recorded, but
        // showWidget itself goes on.
        [&] { ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get())); }();
        shown->setFile(fileId());
        TestView3DWidget *view = shown.get();
        [&] {
            // The count alone would also accept a pass from before setFile, so the three marks
            // have to be gone as well.
            ASSERT_TRUE(waitUntil([view] {
                return view->passes > 0 && !view->itemsDirty() && !view->partDirty() && !view->legendDirty();
            })) << "the first pass built everything";
        }();
        return shown;
    }

    QString fileId() const
    {
        ParamLocker locker;
        return file->objectName();
    }

    ConfigRoot *config() const { return file->configRoot(); }

    // Runs the queued notifications of the changes made so far, the paint
    // pass they schedule and what that pass posts: each round delivers what
    // the one before it posted, in order.
    static void settle()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents();
    }

    static void setUnitSystem(int value)
    {
        {
            // The block gives the lock back before settle() delivers the notifications.
            ParamLocker locker;
            hmi::param::unitSystemLeaf()->setValue(TwoWayChoiceY(value));
        }
        settle();
    }

    QStringList legendTexts() const
    {
        QStringList texts;
        for (const QLabel *label : widget->legendWidget()->textLabels())
            texts << label->text();
        return texts;
    }

    FileNode *file = nullptr;
    TfmScan *tfm = nullptr;
    std::unique_ptr<TestView3DWidget> widget;
};

// A configuration file's legend follows the TFM scan's first mode, a data
// file's whether its modes are combined.
TEST_F(View3DWidgetBaseWindowTest, theBindingFollowsTheSectionsOfTheFileOnce)
{
    const struct
    {
        const char *what;
        bool holdsData;
    } files[] = {{"a configuration file", false}, {"a data file", true}};
    for (const auto &c : files) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            // Set before the new widget is bound, because the flag decides which leaf its legend
            // follows. The widget from SetUp was bound earlier and plays no part: only connections
            // to the new one are taken below.
            config()->acquisitionDataFlag()->setValue(c.holdsData);
        }
        std::unique_ptr<TestView3DWidget> bound = showWidget();
        ASSERT_TRUE(bound->isSubscribed());
        EXPECT_EQ(bound->fileId(), fileId());
        // No file of this name is open, yet a widget that is bound already keeps its file and does
        // not look for another.
        bound->subscribeToFile(QStringLiteral("anotherFile"));
        EXPECT_EQ(bound->fileId(), fileId()) << "a second binding changes nothing";

        ParamLocker locker;
        TfmConfig *settings = tfm->scanParameters()->tfm();
        PartConfig *part = config()->part();
        EncodersConfig *encoders = config()->encoders();
        auto *weld = static_cast<QuadGroupBase *>(part->firstWeld());
        Param *picture = c.holdsData ? static_cast<Param *>(settings->intermodeToggle())
                                     : static_cast<Param *>(settings->propagationMode(0));
        // The thickness is in this set and in the part's, since it is connected to both slots.
        // Each slot is asked for separately, so taking one connection leaves the other in place.
        const QSet<Param *> items = {config()->probes(),      config()->scans(),       settings->roiMinIndex(),
                                     settings->roiMaxIndex(), settings->roiMinDepth(), settings->roiMaxDepth(),
                                     part->thickness()};
        // The part object's rebuild followed the weld without bevels too.
        const QSet<Param *> parts = {part->partGeometry(),
                                     part->child(QStringLiteral("haz")),
                                     part->weldList(),
                                     part->thickness(),
                                     part->child(QStringLiteral("diameter")),
                                     encoders->scanAxis()->start(),
                                     encoders->scanAxis()->distance(),
                                     encoders->indexAxis()->start(),
                                     encoders->indexAxis()->distance(),
                                     weld->weldTypeLeaf()};
        const QSet<Param *> legend = {picture, hmi::param::unitSystemLeaf()};
        const QSet<Param *> refresh = {encoders};
        // The expected nodes lie in two trees, and each tree is walked on its own. For each one
        // the expectation is cut down to the nodes it holds, so a slot with none there must have
        // no connection in it.
        for (Param *top : {static_cast<Param *>(config()), root()->child(QStringLiteral("prefs"))}) {
            SCOPED_TRACE(qPrintable(top->objectName()));
            const auto expect = [&](const char *slot, const QSet<Param *> &expected) {
                QSet<Param *> below;
                for (Param *node : expected) {
                    if (isAtOrBelow(node, top))
                        below << node;
                }
                // The sets must be equal, so a connection too many fails just as a missing one
                // does.
                EXPECT_EQ(takeConnections(top, bound.get(), slot), below) << slot;
            };
            expect(SLOT(markItemsDirty()), items);
            expect(SLOT(markPartDirty()), parts);
            expect(SLOT(markLegendDirty()), legend);
            expect(SLOT(refresh()), refresh);
        }
    }
}

TEST_F(View3DWidgetBaseWindowTest, aFileThatIsNotOpenIsLoggedAndTriedAgain)
{
    TestView3DWidget unbound;
    unbound.subscribeToFile(QStringLiteral("noSuchFile"));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("noSuchFile")));
    EXPECT_FALSE(unbound.isSubscribed());
    // The id stays empty after the failure, which leaves the widget free to bind later; a bound
    // one ignores further calls.
    EXPECT_TRUE(unbound.fileId().isEmpty());
    // The failing path has to give the lock back too, or this thread would go on holding it.
    EXPECT_FALSE(ParamSys::isLockedByCurrentThread());
    unbound.subscribeToFile(fileId());
    EXPECT_TRUE(unbound.isSubscribed());
    EXPECT_EQ(unbound.fileId(), fileId());
}

TEST_F(View3DWidgetBaseWindowTest, tenChangesAndFiveRefreshesMakeOnePassAndOneRender)
{
    // The render window sends EndEvent when a render is finished. The counter starts after SetUp,
    // so the renders of the first show are not in it.
    VtkEventCounter renders(widget->renderWindow(), vtkCommand::EndEvent);
    const int passes = widget->passes;
    const int rebuilds = widget->itemRebuilds;
    {
        ParamLocker locker;
        // The widget is connected to the probe list and not to this leaf, so the change has to
        // reach it through the list's own notification.
        Param *probe = config()->probes()->childAt(0);
        auto *name = qobject_cast<hmi::param::Leaf *>(probe->child(QStringLiteral("serial")));
        ASSERT_NE(name, nullptr);
        // Each round writes another text, from "serial 0" to "serial 9", so that each one is a
        // real change.
        for (int i = 0; i < 10; ++i)
            name->setValueFromVariant(QStringLiteral("serial %1").arg(i));
    }
    for (int i = 0; i < 5; ++i)
        widget->refresh();
    ASSERT_TRUE(waitUntil([&] { return widget->passes > passes; }));
    // Delivers what is still queued after the first pass, so that a second pass or render would
    // show in the counts.
    settle();
    EXPECT_EQ(widget->passes - passes, 1);
    EXPECT_EQ(widget->itemRebuilds - rebuilds, 1);
    EXPECT_EQ(renders.count(), 1);
}

TEST_F(View3DWidgetBaseWindowTest, aWidgetMarkedBeforeItsFirstShowRendersOnceWithItsLegend)
{
    // Bound to no file and marked only for its legend, so the legend is all its pass has to
    // rebuild.
    TestView3DWidget fresh;
    fresh.resize(kViewWidth, kViewHeight);
    fresh.move(100, 100);
    // Whether the legend stood in the scene at each render.
    struct Renders
    {
        TestView3DWidget *widget;
        std::vector<bool> withLegend;
    } renders{&fresh, {}};
    vtkNew<vtkCallbackCommand> rendered;
    rendered->SetClientData(&renders);
    // VTK takes a plain function pointer, so the lambda can capture nothing and gets the widget
    // and the record through the client data.
    rendered->SetCallback([](vtkObject *, unsigned long, void *seen, void *) {
        auto *at = static_cast<Renders *>(seen);
        at->withLegend.push_back(at->widget->renderer()->HasViewProp(at->widget->legendActor()) != 0);
    });
    // Added before the show, so that the very first render is seen.
    fresh.renderWindow()->AddObserver(vtkCommand::EndEvent, rendered);
    fresh.markLegendDirty();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    ASSERT_TRUE(waitUntil([&] { return fresh.passes > 0 && !renders.withLegend.empty(); }));
    // A render asked for late would come now and make the record longer than one.
    settle();
    EXPECT_TRUE(renders.withLegend.front()) << "the first render shows the legend";
    EXPECT_EQ(renders.withLegend.size(), 1u) << "the show's resize asks for no render of its own";
    EXPECT_EQ(fresh.legendRebuilds, 1);
}

TEST_F(View3DWidgetBaseWindowTest, aPictureRunsThePendingPassAtOnce)
{
    const int passes = widget->passes;
    widget->markLegendDirty();
    // Runs the pass directly, without waiting for the event that marking the legend has queued.
    widget->runPendingPass();
    EXPECT_EQ(widget->passes - passes, 1);
    EXPECT_FALSE(widget->legendDirty());
    // Nothing is pending any more, so neither this call nor the event still in the queue may make
    // another pass.
    widget->runPendingPass();
    settle();
    EXPECT_EQ(widget->passes - passes, 1) << "the pass ran once";
}

TEST_F(View3DWidgetBaseWindowTest, theLegendSitsInTheTopRightCorner)
{
    const QImage picture = renderedPicture(widget->renderWindow());
    Screenshots::keep(picture, Screenshots::currentTestName());
    ASSERT_EQ(picture.size(), QSize(kViewWidth, kViewHeight));
    ASSERT_NE(widget->legendImage(), nullptr);
    // The blend below multiplies by alpha itself, so it needs straight colour channels;
    // premultiplied ones would have alpha applied twice.
    const QImage legend = widget->legendImage()->convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(legend.isNull());
    // The legend's top-left pixel in the picture: a legend 120 pixels wide would start at x = 280
    // of the 400.
    const QPoint corner(kViewWidth - legend.width(), 0);
    const QRgb background =
        qRgb(TestView3DWidget::kBackground[0], TestView3DWidget::kBackground[1], TestView3DWidget::kBackground[2]);
    int drawn = 0;
    int clear = 0;
    for (int y = 0; y < legend.height(); ++y) {
        for (int x = 0; x < legend.width(); ++x) {
            const QRgb own = legend.pixel(x, y);
            const int alpha = qAlpha(own);
            const QRgb seen = picture.pixel(corner + QPoint(x, y));
            // The legend's pixel over the background; the edges of the
            // glyphs blend, within a rounding.
            const auto over = [alpha](int legendChannel, int backgroundChannel) {
                // A legend channel of 200 with alpha 128 over a background of 40 gives (200 * 128
                // + 40 * 127) / 255, about 120.3.
                return (legendChannel * alpha + backgroundChannel * (255 - alpha)) / 255.0;
            };
            // Where alpha is 0 or 255 one of the two colours stands alone and must match exactly;
            // only blended pixels may differ by rounding.
            const int tolerance = alpha == 0 || alpha == 255 ? 0 : 2;
            ASSERT_NEAR(qRed(seen), over(qRed(own), qRed(background)), tolerance) << "legend pixel " << x << ", " << y;
            ASSERT_NEAR(qGreen(seen), over(qGreen(own), qGreen(background)), tolerance)
                << "legend pixel " << x << ", " << y;
            ASSERT_NEAR(qBlue(seen), over(qBlue(own), qBlue(background)), tolerance)
                << "legend pixel " << x << ", " << y;
            // The conditional yields the counter itself, so a pixel with alpha 0 adds to clear and
            // each other pixel to drawn.
            ++(alpha == 0 ? clear : drawn);
        }
    }
    EXPECT_GT(drawn, 100) << "the texts are drawn";
    EXPECT_GT(clear, legend.width() * legend.height() / 2) << "on the scene's background";
    // This pixel and the one under the legend exist only if the legend is narrower and lower than
    // the picture.
    EXPECT_EQ(picture.pixel(corner - QPoint(1, 0)), background) << "nothing left of it";
    EXPECT_EQ(picture.pixel(corner + QPoint(0, legend.height())), background) << "nothing under it";
}

TEST_F(View3DWidgetBaseWindowTest, theUnitSystemChoosesTheLegendsUnitEntry)
{
    const QString title = QString::fromLatin1(TestView3DWidget::kTitle);
    EXPECT_EQ(legendTexts(), QStringList({title, QStringLiteral("Units: mm")}));
    // Copied, because the widget's own image changes with the unit system and the two are compared
    // afterwards.
    const QImage metric = *widget->legendImage();
    setUnitSystem(1);
    EXPECT_EQ(legendTexts(), QStringList({title, QStringLiteral("Units: inches")}));
    EXPECT_NE(*widget->legendImage(), metric);
    setUnitSystem(0);
    EXPECT_EQ(legendTexts(), QStringList({title, QStringLiteral("Units: mm")}));
}

TEST_F(View3DWidgetBaseWindowTest, theLegendWithoutPreferencesSaysSoInMillimetres)
{
    // TearDown calls destroyPreferences again, so a second call without preferences has to be
    // harmless.
    destroyPreferences();
    // Marked by hand, so that the rebuild does not depend on a notification from the preferences
    // just destroyed.
    widget->markLegendDirty();
    settle();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("unit system")));
    // value(1) gives an empty string if the list has no second text, so a missing unit entry fails
    // the comparison instead of reading past the end.
    EXPECT_EQ(legendTexts().value(1), QStringLiteral("Units: mm"));
}

TEST_F(View3DWidgetBaseWindowTest, aLanguageChangeRendersTheLegendBeforeTheRefresh)
{
    const QImage before = *widget->legendImage();
    const int passes = widget->passes;
    const int rebuilds = widget->legendRebuilds;
    MarkingTranslator translator;
    // Installing the translator makes Qt send a language change, the only thing in this test that
    // sets the widget going.
    QCoreApplication::installTranslator(&translator);
    ASSERT_TRUE(waitUntil([&] { return widget->passes > passes; }));
    settle();
    const QStringList translated = {QStringLiteral("<Test view>"), QStringLiteral("<Units: mm>")};
    EXPECT_EQ(legendTexts(), translated);
    EXPECT_EQ(widget->passes - passes, 1);
    EXPECT_EQ(widget->legendRebuilds, rebuilds) << "not rebuilt: translated";
    // The texts at the pass are noted before the pass rebuilds anything, so finding them
    // translated shows that the translation came first and not through a rebuild.
    EXPECT_EQ(widget->legendTextsAtPass, translated);
    EXPECT_NE(widget->legendImageAtPass, before) << "the new image was there when the pass ran";
    EXPECT_EQ(widget->legendImageAtPass, *widget->legendImage());
    // Removing it sends another language change, after which the source texts have to come back.
    QCoreApplication::removeTranslator(&translator);
    const QStringList untranslated = {QStringLiteral("Test view"), QStringLiteral("Units: mm")};
    EXPECT_TRUE(waitUntil([&] { return legendTexts() == untranslated; })) << qPrintable(legendTexts().join(", "));
}

// Presses sent as the window sends them: to the widget's event handler,
// then, unaccepted, to its parent.
TEST_F(View3DWidgetBaseWindowTest, theRightButtonIsLeftToTheParent)
{
    QWidget parent;
    parent.resize(kViewWidth, kViewHeight);
    parent.move(600, 200);
    int parentPresses = 0;
    class PressCounter : public QObject
    {
    public:
        explicit PressCounter(int &count)
            : m_count(count)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            const QEvent::Type type = event->type();
            if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                || type == QEvent::MouseButtonDblClick)
                ++m_count;
            // Only counts: false lets the event go on to the parent's own handlers.
            return false;
        }

    private:
        int &m_count;
    } counter(parentPresses);
    parent.installEventFilter(&counter);
    // Created with new because the parent owns it from setParent on and deletes it at the end of
    // the test.
    auto *child = new TestView3DWidget;
    child->setParent(&parent);
    child->resize(kViewWidth, kViewHeight);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    child->setFile(fileId());
    ASSERT_TRUE(waitUntil([child] { return child->passes > 0 && !child->legendDirty(); }));

    vtkRenderWindowInteractor *interactor = child->interactor();
    // The counters are declared after the parent, so they are destroyed before it and take their
    // observers off while the child and its interactor still exist.
    VtkEventCounter rightPresses(interactor, vtkCommand::RightButtonPressEvent);
    VtkEventCounter rightReleases(interactor, vtkCommand::RightButtonReleaseEvent);
    const QPoint at(kViewWidth / 2, kViewHeight / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        // The second button argument is the state after the event, hence no button for a release.
        QMouseEvent event(type, at, child->mapToGlobal(at), Qt::RightButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(child, &event);
    }
    EXPECT_EQ(rightPresses.count(), 0);
    EXPECT_EQ(rightReleases.count(), 0);
    EXPECT_EQ(parentPresses, 3) << "each reached the parent";

    // The fixture's widget has no parent to hand the press to, so the event's own accepted flag
    // shows what the widget did with it.
    QMouseEvent alone(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &alone);
    EXPECT_FALSE(alone.isAccepted()) << "a widget without parent leaves it unaccepted";

    // Through the window, as the mouse sends it.
    VtkEventCounter leftPresses(interactor, vtkCommand::LeftButtonPressEvent);
    // Sent to the window, so Qt looks up the widget under the point. The child lies at the
    // parent's origin with the same size, so the point is the same in both.
    QTest::mousePress(parent.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(parent.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(leftPresses.count(), 1) << "the left button is VTK's";
    // The count already holds the three events sent above and whatever the left button brought, so
    // only the difference is checked.
    const int beforeRight = parentPresses;
    QTest::mousePress(parent.windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(parent.windowHandle(), Qt::RightButton, {}, at);
    EXPECT_EQ(rightPresses.count(), 0);
    EXPECT_EQ(rightReleases.count(), 0);
    EXPECT_EQ(parentPresses - beforeRight, 2);
}

// Two fingers spread on the widget: while they pinch, the view zooms and no
// mouse press reaches VTK; once they lift, presses do again.
TEST_F(View3DWidgetBaseWindowTest, aPinchZoomsAndShutsTheMouseOutWhileItRuns)
{
    QTouchDevice *device = QTest::createTouchDevice();
    const QPoint centre(kViewWidth / 2, kViewHeight / 2);
    vtkRenderWindowInteractor *interactor = widget->interactor();
    // Each call counts with an observer of its own, starting at zero. The release follows the
    // press so that no button stays down for the next steps.
    const auto leftPressReachesVtk = [&] {
        VtkEventCounter presses(interactor, vtkCommand::LeftButtonPressEvent);
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &release);
        return presses.count() == 1;
    };
    // Shows that a press gets through before the pinch; without this, its absence during the pinch
    // would prove nothing.
    ASSERT_TRUE(leftPressReachesVtk());

    const int passes = widget->passes;
    // The touch event is sent when the temporary sequence is destroyed at the end of the
    // statement, so both fingers arrive together, 40 pixels apart.
    QTest::touchEvent(widget.get(), device)
        .press(0, centre - QPoint(20, 0), widget.get())
        .press(1, centre + QPoint(20, 0), widget.get());
    // Moves the fingers to 60, 80, 100 and finally 120 pixels apart, one touch event for each
    // step.
    for (int spread = 30; spread <= 60; spread += 10)
        QTest::touchEvent(widget.get(), device)
            .move(0, centre - QPoint(spread, 0), widget.get())
            .move(1, centre + QPoint(spread, 0), widget.get());
    ASSERT_FALSE(widget->zooms.empty()) << "the pinch zoomed";
    // The factors are multiplied because each zoom acts on the result of the one before; only the
    // direction of the whole is checked, not its size.
    double total = 1.0;
    for (double factor : widget->zooms)
        total *= factor;
    EXPECT_GT(total, 1.0) << "fingers that spread zoom in";
    // Has to come before the release below, while both fingers are still down.
    EXPECT_FALSE(leftPressReachesVtk()) << "while the pinch runs";
    QTest::touchEvent(widget.get(), device)
        .release(0, centre - QPoint(60, 0), widget.get())
        .release(1, centre + QPoint(60, 0), widget.get());
    EXPECT_TRUE(waitUntil([&] { return widget->passes > passes; })) << "each zoom asks for a refresh";
    EXPECT_TRUE(leftPressReachesVtk()) << "after it";
}

TEST_F(View3DWidgetBaseWindowTest, theWeldIsFollowedByItsKind)
{
    const struct
    {
        int type;
        // The weld's type leaf is among them: a weld without bevels has that one alone.
        int followed; // leaves connected to the part's rebuild
    } welds[] = {{NoBevelWeldType, 1}, {AlphaZWeldType, 10}, {AlphaXWeldType, 10}, {AlphaWeldType, 10},
                 {BetaZWeldType, 18},  {BetaWWeldType, 18},  {BetaXWeldType, 18}};
    for (const auto &w : welds) {
        SCOPED_TRACE(w.type);
        Param *weld = nullptr;
        {
            ParamLocker locker;
            Param *first = config()->part()->firstWeld();
            // A weld that has the wanted type already is left as it is; otherwise the tree must
            // accept the new type.
            if (static_cast<QuadGroupBase *>(first)->weldType() != w.type) {
                ASSERT_TRUE(static_cast<QuadGroupBase *>(first)->weldTypeLeaf()->setValue(SevenWayChoiceD(w.type)));
            }
        }
        // Runs without the lock and lets the part's rebuild happen, which is what connects the
        // widget to the new weld.
        settle();
        ParamLocker locker;
        // Fetched again, because a change of type replaces the weld and the pointer used above may
        // no longer be valid.
        weld = config()->part()->firstWeld();
        ASSERT_EQ(static_cast<QuadGroupBase *>(weld)->weldType(), w.type);
        // The weld's replacement rebuilt the part, which followed the new weld.
        EXPECT_EQ(takeConnections(weld, widget.get(), SLOT(markPartDirty())).size(), w.followed);
        // The check before took the connections away, so those found next can only come from this
        // direct call.
        widget->subscribeToPartGeometry();
        EXPECT_EQ(takeConnections(weld, widget.get(), SLOT(markPartDirty())).size(), w.followed);
    }
}

TEST_F(View3DWidgetBaseWindowTest, aWeldOfAnotherClassOrAFileNotOpenIsNotFollowed)
{
    {
        ParamLocker locker;
        WeldList *list = config()->part()->weldList();
        list->remove(list->childAt(0));
        // The list is passed as the parent, which is how the weld gets into it; the check after
        // settle() makes sure that firstWeld() finds this one.
        new MislabelledWeld(list, QStringLiteral("mislabelled"));
    }
    settle();
    {
        ParamLocker locker;
        ASSERT_NE(dynamic_cast<MislabelledWeld *>(config()->part()->firstWeld()), nullptr);
    }
    // Taken before the direct call, so that the next logged error has to come from that call and
    // not from the rebuild.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("weld"))) << "the part's rebuild followed it";
    widget->subscribeToPartGeometry();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("bad_cast")));
    // The failed cast leaves the subscription early, and the lock must be released on that way out
    // as well.
    EXPECT_FALSE(ParamSys::isLockedByCurrentThread()) << "the lock is released";

    // This widget has no file at all, while the fixture's widget is bound to one that is removed
    // below; both calls must stay silent.
    TestView3DWidget unbound;
    unbound.subscribeToPartGeometry();
    {
        ParamLocker locker;
        // From here on file and all that config() reaches are gone, so nothing after this may use
        // them.
        fileList()->remove(file);
    }
    widget->subscribeToPartGeometry();
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "nothing to follow, nothing to say";
}

} // namespace
