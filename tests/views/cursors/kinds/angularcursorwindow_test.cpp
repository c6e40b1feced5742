// The angular cursor on the tests' view type over a fan of laws in a real
// window: added through the view, picked by a click on its beam, and drawn
// on the widget's picture with its beam, its arc and its square.
#include "views/cursors/kinds/angularcursor.h"

#include "../../framework/livetestview.h"
#include "../testcursor.h"
#include "placementnoise.h"
#include "spreadbeamssolver.h"
#include "viewwidgetwindow.h"

#include "views/framework/datamapping.h"
#include "views/framework/viewappearance.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QImage>
#include <QtMath>

#include <cmath>

namespace angularcursorwindowtest {

using hmi::param::ParamLocker;

constexpr int side = 320;
constexpr int handleSize = 4;
constexpr int laws = 24;
constexpr double beamLength = 20.0;
constexpr double unitsPerPixel = 0.2;
constexpr int pictureMargin = 10;

// The tests' view type shown in a file mode that draws. It fits its scale
// to the ranges of its sides before every paint: both start a margin before
// the fan's origin, at unitsPerPixel.
class ShownView : public LiveTestView
{
public:
    using LiveTestView::LiveTestView;

    void rangeOfSide1(float &start, float &end) override { fanRange(start, end); }
    void rangeOfSide2(float &start, float &end) override { fanRange(start, end); }

private:
    static void fanRange(float &start, float &end)
    {
        start = float(-pictureMargin * unitsPerPixel);
        end = float(start + side * unitsPerPixel);
    }
};

class AngularCursorWindowFixture : public CursorTest
{
protected:
    void SetUp() override
    {
        CursorTest::SetUp();
        // A fan of beams from the origin, two degrees apart.
        QVector<SpreadBeamsSolver::Ends> beams;
        for (int law = 0; law < laws; ++law) {
            const double angle = qDegreesToRadians(2.0 * law);
            beams.append({0.0, 0.0, beamLength * std::sin(angle), beamLength * std::cos(angle)});
        }
        KindTaggedNode *scan = SpreadBeamsSolver::addScan(*file->configRoot(), QStringLiteral("fan"), beams);
        view.reset();
        auto *shown = new ShownView(fileKey, scan->objectName());
        view.reset(shown);
        shown->setFileMode(1);
        AngularCursor::registerKind();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        ASSERT_TRUE(onScreen.show(*view, side, side));
        ASSERT_TRUE(pushFramesUntilRendered(*file, *view));
        ParamLocker locker;
        DataMapping &mapping = view->dataMapping();
        mapping.beamCount = quint32(laws);
        mapping.sampleCount = quint32(SourceScan(*scan).sampleCount());
        static_cast<ShownView *>(view.get())->fitWorldScale();
    }

    void TearDown() override
    {
        onScreen.release();
        for (const QString &error : takeLoggedErrorsBesidePlacement())
            ADD_FAILURE() << qPrintable(error);
        viewAppearance().targetPixelSize = savedHandleSize;
        HViewCursorManager::registerKind(AngularCursor::kind, nullptr);
        CursorTest::TearDown();
    }

    // Whether the ink lies on the pixel or a neighbour across the line.
    static bool inkedNear(const QImage &image, const QPoint &at, QRgb ink)
    {
        for (int d = -1; d <= 1; ++d) {
            if (image.pixel(at + QPoint(d, 0)) == ink || image.pixel(at + QPoint(0, d)) == ink)
                return true;
        }
        return false;
    }

    ViewWidgetWindow onScreen;
    qint32 savedHandleSize = 0;
};

using AngularCursorWindowTest = RealWindows::Fixture<AngularCursorWindowFixture>;

TEST_F(AngularCursorWindowTest, aClickOnTheBeamPicksTheCursorWhoseBeamArcAndSquareAreDrawn)
{
    const QString id = view->addAngularCursor(-1);
    ASSERT_FALSE(id.isEmpty());
    auto *cursor = dynamic_cast<AngularCursor *>(manager().cursorAt(manager().indexOfCursor(id)));
    ASSERT_NE(cursor, nullptr);
    manager().unselectAllCursors();
    cursor->updateColor();
    onScreen.pictureOverBlack();
    QPoint target;
    QPoint start;
    QPoint end;
    QVector<QPoint> arc;
    {
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        target = cursor->pixelPos(0);
        start = cursor->pixelPos(1);
        end = cursor->pixelPos(2);
        arc = cursor->arcPoints();
    }
    ASSERT_TRUE(QRect(0, 0, side, side).contains(end))
        << "the whole beam lies in the window, not at " << end.x() << "," << end.y();
    ASSERT_EQ(arc.size(), laws);
    EXPECT_FALSE(cursor->isSelected());

    // A click on the beam, half way between its start and the square.
    const QPoint onBeam = (start + target) / 2;
    onScreen.send(QEvent::MouseButtonPress, onBeam, Qt::LeftButton);
    onScreen.send(QEvent::MouseButtonRelease, onBeam, Qt::NoButton);
    EXPECT_TRUE(waitUntil([cursor] { return cursor->isSelected(); }));

    manager().unselectAllCursors();
    cursor->updateColor();
    const QImage image = onScreen.pictureOverBlack();
    Screenshots::keep(image, Screenshots::currentTestName());
    ASSERT_EQ(image.size(), QSize(side, side));
    const QRgb ink = QColor::fromRgb(cursor->color()).rgb();
    for (int i = 1; i < 10; ++i) {
        const QPoint along = start + (end - start) * i / 10;
        EXPECT_TRUE(inkedNear(image, along, ink)) << "the beam at " << along.x() << "," << along.y();
    }
    for (int i = 1; i < arc.size(); i += 4)
        EXPECT_TRUE(inkedNear(image, arc.at(i), ink)) << "the arc at law " << i;
    for (const QPoint &corner :
         {target + QPoint(-handleSize, -handleSize), target + QPoint(handleSize - 1, -handleSize),
          target + QPoint(-handleSize, handleSize - 1), target + QPoint(handleSize - 1, handleSize - 1)})
        EXPECT_EQ(image.pixel(corner), ink) << "the square's corner " << corner.x() << "," << corner.y();
    // Between the fan's last law and the window's right side the canvas shows.
    EXPECT_EQ(image.pixel(side - 5, 5), qRgb(0, 0, 0));
}

} // namespace angularcursorwindowtest
