#pragma once

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/window/actionsqln.h"
#include "app/window/quillonmainwindow.h"

#include "config/layers/layerproperties.h"

#include "views/cursors/hviewcursor.h"

#include "views/framework/datadimension.h"

#include "common/offscreenwarnings.h"
#include "common/questionanswer.h"

#include "../../layout/viewframe/viewframefixture.h"
#include "../window/panetypes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

// A view of the tests' own of any view type: it reports a data dimension of
// each axis kind it was given, as the view types do, zooms or not, and notes
// the wheel turns its widget hands it and the cursors of the view types'
// own kinds it was asked for.
class ContainerTestView : public TestView
{
public:
    struct Wheel
    {
        QPoint position;
        int delta = 0;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        bool spontaneous = false;
    };

    ContainerTestView(const QString &fileKey, const QString &scanKey, const QString &dataSource, int viewType)
        : TestView(fileKey, scanKey, dataSource, viewType)
        , m_axisKinds(nextAxisKinds())
    {
        setZoomModeCapable(nextZoomCapable());
    }

    QList<DataDimension> dataDimensions() const override
    {
        QList<DataDimension> records;
        for (int kind : m_axisKinds) {
            DataDimension record;
            record.shown = false;
            record.axisKind = kind;
            record.fileKey = fileKey();
            record.dataSourcePath = dataSourcePath();
            records.append(record);
        }
        return records;
    }
    // The view types' own cursors: the base view makes none of them.
    QString addHyperbolicCursor(int layerId) override
    {
        addedOwnCursors << QStringLiteral("hyperbolic %1").arg(layerId);
        return TestView::addHyperbolicCursor(layerId);
    }
    QString addAngularBoxCursor(int layerId) override
    {
        addedOwnCursors << QStringLiteral("angular box %1").arg(layerId);
        return TestView::addAngularBoxCursor(layerId);
    }
    void wheelZoom(QWidget *, QWheelEvent *event) override
    {
        wheels.append({event->position().toPoint(), event->angleDelta().y(), event->buttons(), event->modifiers(),
                       event->spontaneous()});
    }

    // The axis kinds of the views made next and whether they zoom.
    static QList<int> &nextAxisKinds()
    {
        static QList<int> kinds;
        return kinds;
    }
    static bool &nextZoomCapable()
    {
        static bool capable = true;
        return capable;
    }

    QList<Wheel> wheels;
    QStringList addedOwnCursors;

private:
    QList<int> m_axisKinds;
};

// One open file, a main window with its actions and a 2D container in it;
// the views of the container are the tests' own.
class ContainerTest : public ViewFrameTest
{
protected:
    void SetUp() override
    {
        ViewFrameTest::SetUp();
        ContainerTestView::nextAxisKinds().clear();
        ContainerTestView::nextZoomCapable() = true;
        for (int id = ViewTypeRegistry::firstId; id <= ViewTypeRegistry::lastId; ++id)
            ViewTypeRegistry::registerCreator(id, &makeView);
        paneTypes = std::make_unique<PaneTypes>();
        window = std::make_unique<QuillonMainWindow>(nullptr, QStringLiteral("MainWindow_0"), QString());
        container = new LayoutContainerViewData2D(window.get(), &window->context());
    }

    void TearDown() override
    {
        delete container;
        window.reset();
        paneTypes.reset();
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
        ViewFrameTest::TearDown();
    }

    static HView *makeView(const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>)
    {
        return new ContainerTestView(request.fileKey, request.scanKey, request.dataSourceName, request.viewTypeId);
    }

    // The container hosting a loaded view frame of the view type.
    HViewFrame *hostFrame(int viewType = TestView::testViewType)
    {
        auto *frame = new HViewFrame;
        frame->applyLayoutElement(record(viewType), StLayoutContext(), false);
        container->setHostedWidget(frame);
        return frame;
    }

    static ContainerTestView *testView(const HViewFrame *frame)
    {
        return dynamic_cast<ContainerTestView *>(frame->view());
    }

    QAction *action(const char *name) const { return window->actions().action(QLatin1String(name)); }

    // The layer id of the cursor of the view.
    static int layerIdOf(HViewFrame *frame, const QString &cursorId)
    {
        HViewCursorManager &cursors = frame->view()->cursorManager();
        hmi::param::ParamLocker locker;
        return cursors.cursorAt(cursors.indexOfCursor(cursorId))->layer()->layerId();
    }

    // A view of the type that reads the layer of the cursor, as a view
    // extracted from it does.
    std::unique_ptr<HViewFrame> extractedFrom(HViewFrame *source, const QString &cursorId, int viewType = 1)
    {
        LayoutDocItem item = record(viewType);
        item.noSource = false;
        item.sourceCursorId = layerIdOf(source, cursorId);
        return loadedFrame(item);
    }

    // The window's sheets are made of these.
    std::unique_ptr<PaneTypes> paneTypes;
    std::unique_ptr<QuillonMainWindow> window;
    LayoutContainerViewData2D *container = nullptr;
};
