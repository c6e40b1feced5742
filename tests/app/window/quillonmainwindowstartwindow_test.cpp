// The program's first window on the X server: shown and painted before the
// model exists, at the placement of the stored settings, then given its tab
// widget and sheet.
#include "../startup/startedservicesfixture.h"

#include "app/panels/annotationwidget.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"
#include "app/window/quillonmainwindow.h"

#include "gui/annotations/annotationtableview.h"

#include "param/core/paramsys.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The program's first window: made and shown before the model exists (a
// part of it that reached for the tree would fail here) at the placement of
// the stored settings, then given its sheet once the services are up.
class QuillonMainWindowStartWindowTest : public StartedServicesFixture
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(hmi::param::ParamSys::hasRoot());
        first.reset(new QuillonMainWindow(nullptr, QStringLiteral("MainWindow_0")));
        const PaintCounter paints(first.get());
        QElapsedTimer clock;
        clock.start();
        first->showBeforeItsModel();
        waitedMs = clock.elapsed();
        paintsBeforeModel = paints.count;
        sheetsBeforeModel = first->findChildren<Sheet *>().size();
        tabWidgetBeforeModel = first->tabWidget() != nullptr;
        scrollAreasBeforeModel = first->findChildren<QAbstractScrollArea *>().size();
        sizeBeforeModel = first->size();
        treeBeforeModel = hmi::param::ParamSys::hasRoot();
        for (const QString &name : first->actions().names()) {
            if (first->actions().action(name)->isEnabled())
                enabledBeforeModel.append(name);
        }
        StartedServicesFixture::SetUp();
    }

    void TearDown() override
    {
        first.reset();
        StartedServicesFixture::TearDown();
    }

    std::unique_ptr<QuillonMainWindow> first;
    qint64 waitedMs = 0;
    int paintsBeforeModel = 0;
    int sheetsBeforeModel = -1;
    bool tabWidgetBeforeModel = true;
    int scrollAreasBeforeModel = -1;
    QSize sizeBeforeModel;
    bool treeBeforeModel = true;
    QStringList enabledBeforeModel;
};

TEST_F(QuillonMainWindowStartWindowTest, isPaintedBeforeTheModelAndEndsAsAWindowMadeWithIt)
{
    EXPECT_GT(paintsBeforeModel, 0) << "painted before showBeforeItsModel came back";
    EXPECT_LT(waitedMs, 1000) << "the paint, not the bound, ended the wait";
    EXPECT_EQ(sheetsBeforeModel, 0);
    // The tab widget waits for the first picture.
    EXPECT_FALSE(tabWidgetBeforeModel);
    // So do the docks' tables and browsers, which the first picture does
    // not show.
    EXPECT_EQ(scrollAreasBeforeModel, 0);
    EXPECT_FALSE(treeBeforeModel);
    EXPECT_TRUE(first->isVisible());
    // Nothing can be asked of a window whose commands have no receiver yet.
    EXPECT_EQ(enabledBeforeModel, QStringList());

    first->finishStart(QString());
    EXPECT_EQ(first->tabWidget()->count(), 1);
    ASSERT_NE(first->annotationDock()->tableView(), nullptr);
    EXPECT_EQ(first->annotationDock()->widget(), first->annotationDock()->tableView());
    // The reactions made with the model enable the commands of a window
    // without a file, and only those.
    for (const char *name : {"file_openFile", "file_closeApp", "layout_addTabSheet"})
        EXPECT_TRUE(first->actions().action(QLatin1String(name))->isEnabled()) << name;
    for (const char *name : {"file_saveFile", "file_closeFile", "view_zoomin"})
        EXPECT_FALSE(first->actions().action(QLatin1String(name))->isEnabled()) << name;
    // The window made with its model at once, and shown.
    QuillonMainWindow complete(nullptr, QStringLiteral("MainWindow_1"), QString());
    complete.show();
    EXPECT_EQ(first->size(), complete.size());
    EXPECT_EQ(first->size(), sizeBeforeModel) << "the placement of the stored settings holds";
}

} // namespace
