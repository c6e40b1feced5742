#pragma once

#include "views/cursors/hviewcursor.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/axis.h"

#include "document/frames/sampleblock.h"

#include "config/configroot.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/computedparam.h"

#include "../../config/scan/fixedbeamssolver.h"
#include "../framework/testview.h"

#include "support/logging.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <memory>

// What the action writes to the log's information stream.
inline std::string loggedInfo(const std::function<void()> &action)
{
    const int previous = logLevel();
    setLogLevel(2);
    testing::internal::CaptureStdout();
    action();
    const std::string text = testing::internal::GetCapturedStdout();
    setLogLevel(previous);
    return text;
}

// A cursor kind of the tests' own: one point, the hit areas the test gives
// it, and a journal of the calls that the manager makes, each as
// "<call> <id>".
class TestCursor : public HViewCursor
{
public:
    TestCursor(HView *view, int layerId, const AxisPair &axes, int kind, bool selectable, bool annotation,
               QStringList *journal, LayerClass layerClass = LayerClass::plain, int pointCount = 1)
        : HViewCursor(layerId, view, axes, kind, pointCount, annotation, layerClass, selectable)
        , m_ptrJournal(journal)
    {
    }

    // The blocks of the last rendering the cursor read.
    QList<SampleBlock> receivedBlocks;

    void setHitAreas(const QList<CursorHitArea> &areas) { m_hitAreas = areas; }
    // The point's pixel as a cursor class's prepare would compute it.
    void setPixel(const QPoint &pixel, int index = 0) { m_pixelPos[index] = pixel; }
    void setOneLine(bool singleLine) { setSingleLine(singleLine); }
    void drawPlain(QPainter *painter) { drawCrosshair(painter); }
    const AxisPair *receivedAxes() const { return m_axes.get(); }

    void attach(HViewCursorManager &) override { note("attach"); }
    void draw(QPainter *) override { note("draw"); }
    void deselect() override { note("deselect"); }
    void refresh() override { note("refresh"); }
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override
    {
        receivedBlocks = blocks;
        note(QStringLiteral("event %1 %2").arg(renderMode).arg(lastStageKind));
    }
    void setCursorsAxes(const AxisPair &axes) override
    {
        m_axes.reset(new AxisPair(axes));
        note("axes");
    }
    void step(int steps, int side) override { note(QStringLiteral("step %1 %2").arg(steps).arg(side)); }
    void wheelStep(bool, int, int) override { note("wheel"); }
    void beginDrag(int x, int y, int part) override { note(QStringLiteral("drag %1 %2 %3").arg(x).arg(y).arg(part)); }
    void dragTo(int &, int x, int y, int) override { note(QStringLiteral("to %1 %2").arg(x).arg(y)); }
    void prepare() override { note("prepare"); }
    void pointPixel(CursorMeasurements *, int &x, int &y) override
    {
        x = m_pixelPos[0].x();
        y = m_pixelPos[0].y();
    }
    void placeAt(int x, int y) override { note(QStringLiteral("place %1 %2").arg(x).arg(y)); }
    void removeSelectedPoint() override { note("removePoint"); }
    void onAxesChanged() override { note("axesChanged"); }
    void onDisplayChanged() override { note("displayChanged"); }

private:
    void note(const QString &call)
    {
        if (m_ptrJournal)
            m_ptrJournal->append(call + QLatin1Char(' ') + id());
    }

    QStringList *m_ptrJournal;
    std::unique_ptr<AxisPair> m_axes;
};

// A view on the first scan of a new open file, and the cursor kinds of the
// tests: a selectable and an unselectable one, each writing to the journal.
class CursorTest : public OpenFileTest
{
protected:
    static constexpr int selectableKind = 1;
    static constexpr int unselectableKind = 2;
    static constexpr int annotationKind = 6;

    void SetUp() override
    {
        OpenFileTest::SetUp();
        registerKind(selectableKind, true, false);
        registerKind(unselectableKind, false, false);
        registerKind(annotationKind, true, true);
        QString scanKey;
        {
            hmi::param::ParamLocker locker;
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view.reset(new TestView(fileKey, scanKey));
    }

    void TearDown() override
    {
        view.reset();
        for (int kind : {selectableKind, unselectableKind, annotationKind})
            HViewCursorManager::registerKind(kind, nullptr);
        OpenFileTest::TearDown();
    }

    void registerKind(int kind, bool selectable, bool annotation)
    {
        QStringList *journal = &this->journal;
        HViewCursorManager::registerKind(
            kind, [kind, selectable, annotation, journal](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, kind, selectable, annotation, journal);
            });
    }

    HViewCursorManager &manager() { return view->cursorManager(); }
    TestCursor *cursorAt(int index) { return static_cast<TestCursor *>(manager().cursorAt(index)); }
    // Adds cursors of the kinds, in order, and forgets the journal.
    void addCursors(std::initializer_list<int> kinds)
    {
        for (int kind : kinds)
            ASSERT_FALSE(manager().addCursor(kind, -1).isEmpty());
        journal.clear();
    }

    // The x and z of the cursor's first point, and the point moved there.
    static QPointF xzOf(HViewCursor *cursor)
    {
        hmi::param::ParamLocker locker;
        CursorMeasurements &point = *cursor->layer()->point(0);
        return QPointF(Axis(XAxisKind).value(point), Axis(ZAxisKind).value(point));
    }
    static void placeOnXz(HViewCursor *cursor, double x, double z)
    {
        hmi::param::ParamLocker locker;
        CursorMeasurements &point = *cursor->layer()->point(0);
        Axis(XAxisKind).setValue(point, x);
        Axis(ZAxisKind).setValue(point, z);
    }
    // The highest priority of the cursor's hit areas that hold the pixel;
    // 0 for none.
    static int winningPriority(HViewCursor *cursor, const QPoint &pixel)
    {
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        int best = 0;
        for (const CursorHitArea &area : cursor->hitAreas()) {
            if (area.priority > best && area.polygon.containsPoint(pixel, Qt::OddEvenFill))
                best = area.priority;
        }
        return best;
    }
    // The cursors as the manager draws them on a picture of the colour.
    QImage drawnCursors(int width, int height, QRgb background)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        manager().drawCursors(&painter);
        return image;
    }

    QStringList journal;
    std::unique_ptr<TestView> view;
};

// The cursors' view on a scan of beams, so that points can be placed.
class BeamScanCursorTest : public CursorTest
{
protected:
    // The view shows a scan of four beams from (0, 0) to (0, 20), whose
    // beams are computed for the file's probe as the scan is made.
    void SetUp() override
    {
        CursorTest::SetUp();
        QString scanKey;
        {
            hmi::param::ParamLocker locker;
            ConfigRoot *config = file->configRoot();
            config->probes()->createElement(QStringLiteral("probe"), ProbeConfig::typeName());
            FixedBeamsSolver solver;
            solver.setBeamCount(4);
            solver.prototype.receive.endPoint[2] = 20.0;
            const ScopedRayPathSolver installed(&solver);
            auto *scan = static_cast<KindTaggedNode *>(
                config->scans()->createElement(QStringLiteral("beams"), BeamScan::typeName()));
            static_cast<hmi::param::ComputedParam *>(scan->scanParameters()->beamRecords())->updateIfNeeded();
            scanKey = scan->objectName();
        }
        view.reset(new TestView(fileKey, scanKey));
    }
};
