#pragma once

// The data file open and analysed, and a view of its scan over x and z that
// a cursor of four corners lies on: the master of the views under test.
#include "../cursors/testcursor.h"
#include "../viewdatafile.h"

#include "document/live/livedatasource.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

#include <memory>

class CornerBoxTest : public ViewDataFileTest
{
protected:
    // A layer of four points whose order no rule keeps: the box may run
    // from right to left.
    static constexpr int boxKind = 1;
    // A scan-axis view that offers the views of its boxes.
    static constexpr int sourceViewType = 2;
    // The box from the left of beam 1 to the right of beam 3, in SetUp down
    // the beams' whole depth.
    static constexpr double boxLeft = 1.0 * viewdatafile::kBeamPitch - 0.5;
    static constexpr double boxRight = 3.0 * viewdatafile::kBeamPitch + 0.5;
    static constexpr int analysisMode = 1;

    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        HViewCursorManager::registerKind(boxKind, [](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, boxKind, true, false, nullptr, HViewCursor::LayerClass::plain, 4);
        });
        source.reset(new TestView(fileKey, scanKey, QString(), sourceViewType));
        boxKey = source->cursorManager().addCursor(boxKind, -1);
        ASSERT_FALSE(boxKey.isEmpty());
        {
            hmi::param::ParamLocker locker;
            const BeamProfile profile = SourceScan(*scan()).geometryTableProfile();
            ASSERT_EQ(profile.size(), viewdatafile::kBeams);
            nearDepth = profile.first().nearPoint.z();
            farDepth = profile.first().farPoint.z();
        }
        placeBox(boxLeft, nearDepth, boxRight, farDepth);
        // The file is analysed: its views show it and take the mouse.
        hmi::param::ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(analysisMode));
    }

    // After the views under test are gone.
    void TearDown() override
    {
        source.reset();
        HViewCursorManager::registerKind(boxKind, nullptr);
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    LayerProperties *box() const
    {
        hmi::param::ParamLocker locker;
        return static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(boxKey));
    }

    // Corners 0 to 3 at (x0, z0), (x0, z1), (x2, z0) and (x2, z1).
    void placeBox(double x0, double z0, double x2, double z1)
    {
        hmi::param::ParamLocker locker;
        LayerProperties *layer = box();
        const double places[4][2] = {{x0, z0}, {x0, z1}, {x2, z0}, {x2, z1}};
        for (int i = 0; i < 4; ++i) {
            layer->axes().first()->setValue(*layer->point(i), places[i][0]);
            layer->axes().second()->setValue(*layer->point(i), places[i][1]);
        }
    }

    static hmi::param::Leaf *option(HView &view, const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(view.viewParams()->options()->child(QLatin1String(key)));
    }

    double nearDepth = 0.0;
    double farDepth = 0.0;
    std::unique_ptr<TestView> source;
    QString boxKey;
};
