#pragma once

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/hviewwidget.h"
#include "views/framework/testview.h"

#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/leaf.h"

#include "common/loggederrors.h"

#include "../../views/cursors/testcursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QWheelEvent>

#include <memory>

// The test view type, with the zoom mode, counting what the frame asks of
// it, and noting what the frame's widget held when the view went.
class RecordingView : public TestView
{
public:
    RecordingView(const QString &fileKey, const QString &scanKey, const QString &dataSource, int viewType)
        : TestView(fileKey, scanKey, dataSource, viewType)
    {
        setZoomModeCapable(true);
    }
    ~RecordingView() override
    {
        widgetHeldViewAtDeletion() = widget() && widget()->view() == this;
        ++deletions();
    }

    void shown() override { ++shownCalls; }
    void wheelZoom(QWidget *, QWheelEvent *event) override { zoomSteps += event->angleDelta().y() > 0 ? 1 : -1; }

    static bool &widgetHeldViewAtDeletion()
    {
        static bool held = false;
        return held;
    }
    static int &deletions()
    {
        static int count = 0;
        return count;
    }

    int shownCalls = 0;
    // Zoom steps in, less those out, taken in the zoom mode.
    int zoomSteps = 0;
    int updates = 0;
    bool suppressedInPostConstruct = false;

protected:
    void updateView() override { ++updates; }
    void postConstructHook() override { suppressedInPostConstruct = updatesSuppressed(); }
};

// Records the frame's notifications to itself as they are delivered.
class NotificationLog : public QObject
{
public:
    explicit NotificationLog(QObject *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() >= QEvent::User)
            types.append(int(event->type()));
        return false;
    }
    QList<int> types;
};

// One open file whose first scan the frames show, with the recording view
// registered for the test view type while the test runs.
class ViewFrameTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        OpenFileTest::SetUp();
        hmi::param::ParamLocker locker;
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        ViewTypeRegistry::registerCreator(TestView::testViewType, &makeRecordingView);
        // The frame asks for the view's fixed and hover cursors.
        registerCursorKind(HViewCursorManager::fixedCursorKind, true, false);
        registerCursorKind(HViewCursorManager::hoverCursorKind, false, false);
    }

    void TearDown() override
    {
        for (int id = ViewTypeRegistry::firstId; id <= ViewTypeRegistry::lastId; ++id)
            ViewTypeRegistry::registerCreator(id, ViewTypeRegistry::Creator());
        for (int kind = 0; kind <= HViewCursorManager::hoverCursorKind; ++kind) {
            HViewCursorManager::registerKind(kind, nullptr);
            HViewCursorManager::registerKind(kind, nullptr, HViewCursorManager::Form::annotation);
        }
        QCoreApplication::removePostedEvents(nullptr);
        OpenFileTest::TearDown();
    }

    // A cursor kind of the tests' own, in the form given.
    static void registerCursorKind(int kind, bool selectable, bool annotation,
                                   HViewCursorManager::Form form = HViewCursorManager::Form::cursor)
    {
        HViewCursorManager::registerKind(
            kind,
            [kind, selectable, annotation](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, kind, selectable, annotation, nullptr);
            },
            form);
    }

    static HView *makeRecordingView(const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>)
    {
        return new RecordingView(request.fileKey, request.scanKey, request.dataSourceName, request.viewTypeId);
    }

    // The record of a pane with the test view type on the file's first scan.
    LayoutDocItem record(int viewType = TestView::testViewType) const
    {
        LayoutDocItem item;
        item.itemType = HViewFrame::typeName();
        item.fileKey = fileKey;
        item.subtype = viewType;
        return item;
    }

    // A frame loaded from the record with an empty context of a data file,
    // or of a configuration-only one.
    std::unique_ptr<HViewFrame> loadedFrame(const LayoutDocItem &item, bool configOnly = false)
    {
        auto frame = std::make_unique<HViewFrame>();
        StLayoutContext context;
        context.configOnly = configOnly;
        frame->applyLayoutElement(item, context, false);
        return frame;
    }
    std::unique_ptr<HViewFrame> loadedFrame() { return loadedFrame(record()); }

    static RecordingView *recordingView(const HViewFrame &frame) { return dynamic_cast<RecordingView *>(frame.view()); }

    int viewCount() const
    {
        hmi::param::ParamLocker locker;
        return file->liveDataSource()->views()->childCount();
    }

public:
    static hmi::param::Leaf *option(const HViewFrame &frame, const char *key)
    {
        hmi::param::ParamLocker locker;
        return qobject_cast<hmi::param::Leaf *>(frame.viewParams()->options()->child(QLatin1String(key)));
    }

protected:
    QString scanKey;
};
