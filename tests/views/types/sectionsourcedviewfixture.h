#pragma once

// A view made from the cursor of the beam cross-section fixture's view (its
// master), laid out on a canvas of the fixture's size and rendered by its
// own render thread; moving the fixture's data source moves the master.
#include "../canvascopy.h"
#include "../ownedcanvaslayout.h"
#include "beamsectionviewfixture.h"

#include "views/framework/axis.h"

#include "param/values/boolleaf.h"

template <class View>
class SectionSourcedViewTest : public BeamSectionViewTest
{
protected:
    void TearDown() override
    {
        made.reset();
        BeamSectionViewTest::TearDown();
    }

    QString masterName() const
    {
        hmi::param::ParamLocker locker;
        return view->dataSourcePath();
    }

    // Constructed only: no layout yet.
    void constructMade() { made.reset(new View(fileKey, scanKey, masterName())); }

    void makeMade(int layoutMode = 0)
    {
        constructMade();
        layOutOnOwnCanvas(*made, layoutMode, kWidth, kHeight);
    }

    void renderMade()
    {
        QCoreApplication::processEvents();
        made->resizeContent();
        made->requestRender();
        ASSERT_TRUE(waitForRendering(*made));
    }

    // Waits until the made view's render thread has served what was asked.
    void waitForMadeThread()
    {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(made->renderThread(), [done] { *done = true; });
        ASSERT_TRUE(waitUntil([done] { return done->load(); }));
        QCoreApplication::processEvents();
    }

    QImage madeImage() { return canvasCopy(*made); }

    QRgb madeColour(int beam, int frame, int sample)
    {
        HViewLock lock(made.get());
        return tableColour(made->geometry().palette, levelIndex(viewdatafile::sampleAt(beam, frame, sample)));
    }

    QRgb madeClearColour()
    {
        HViewLock lock(made.get());
        return made->geometry().canvas->colorRef() | 0xFF000000u;
    }

    hmi::param::Leaf *madeOption(HView &of, const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(of.viewParams()->options()->child(QLatin1String(key)));
    }

    bool culling(HView &of)
    {
        hmi::param::ParamLocker locker;
        return madeOption(of, dataviewoptionkeys::iftCulling)->variantValue().toBool();
    }

    void setCulling(HView &of, bool on)
    {
        hmi::param::ParamLocker locker;
        madeOption(of, dataviewoptionkeys::iftCulling)->setVariant(on);
    }

    bool renderRequested()
    {
        hmi::param::ParamLocker locker;
        return made->changeFlag(HView::renderRequestFlag)->variantValue().toBool();
    }

    // Moves the master along the axis kind; true when the made view then
    // asks for a rendering.
    bool moveAsksForRendering(int axisKind)
    {
        QCoreApplication::processEvents();
        {
            hmi::param::ParamLocker locker;
            static_cast<hmi::param::BoolLeaf *>(made->changeFlag(HView::renderRequestFlag))->setValue(false);
        }
        CursorMeasurements *point = sourcePoint();
        {
            hmi::param::ParamLocker locker;
            const Axis axis{TenWayChoice(axisKind)};
            if (!axis.watchNode(*point))
                return false;
            axis.setValue(*point, axis.value(*point) + 1.0);
        }
        return renderRequested();
    }

    std::unique_ptr<View> made;
};
