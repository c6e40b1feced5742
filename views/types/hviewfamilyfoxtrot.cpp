/*
 * Colours each frame's samples as one line, moves the picture and draws a grid over it. The
 * constructor fills a scale record that the geometry then points to, and the resize hook sets its
 * steps under the view lock. The render pass methods draw nothing themselves: they append closures
 * to the state's render list, and those work on the mapping, geometry and input they receive when
 * run. The motion steps get their state from m_motion, which outlives a single frame.
 */
#include "views/types/hviewfamilyfoxtrot.h"

#include "views/framework/gridpass.h"
#include "views/framework/hviewlock.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/renderstepscroll.h"
#include "views/framework/viewcontentdescriptor.h"
#include "views/framework/viewlayoutmode.h"

#include <QPoint>

#include <algorithm>

HViewFamilyFoxtrot::HViewFamilyFoxtrot(int viewTypeId, const QString &fileKey, const QString &scanKey,
                                       bool cursorOption, const Axis &firstAxis, const Axis &secondAxis,
                                       const QString &dataSourceName, const StageList &stages)
    : HView(viewTypeId, fileKey, scanKey, new ViewContentDescriptor(false), cursorOption, firstAxis, secondAxis,
            dataSourceName, stages)
    , m_samplingRecord(new ScaleRecord)
{
    PixelScale &scale = m_samplingRecord->pixelScale;
    scale.lineOrigin = 0;
    scale.sampleExtent = initialSampleExtent;
    scale.cellTotal = 0;
    scale.visibleCells = 0;
    scale.lineExtent = 0;
    scale.sampleOrigin = 0;
    scale.samplesPerPixel = initialScale;
    scale.linesPerPixel = initialScale;
    scale.pixelsPerLine = initialScale;
    scale.pixelsPerSample = initialScale;
    // The geometry only borrows this pointer; the unique_ptr keeps ownership, so the geometry must
    // not be read through it once the record is gone.
    geometry().scale = m_samplingRecord.get();
}

HViewFamilyFoxtrot::~HViewFamilyFoxtrot()
{
    shutdown();
    // The record is destroyed with this class's members, before the HView destructor runs, so the
    // base must not find the old pointer in its geometry.
    geometry().scale = nullptr;
}

void HViewFamilyFoxtrot::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    // This start value remains if the mapping writes no pixel.
    QPoint pixel(-1, -1);
    DataMapping::valueToPixelByMode(&pixel, geometry(), place.lineIndex, place.sampleOrZero());
    x = pixel.x();
    y = pixel.y();
    mirrorPixel(x, y);
}

void HViewFamilyFoxtrot::resizeContentHook()
{
    HViewLock lock(this);
    DataMapping::setScales(geometry());
}

void HViewFamilyFoxtrot::afterResize()
{
    HViewLock lock(this);
    resizeContent();
}

void HViewFamilyFoxtrot::resetViewBuffersLocked()
{
    HViewLock lock(this);
    const ViewGeometry &shape = geometry();
    // A canvas 600 wide and 400 high gives 400 entries in the two vertical layouts and 600 in the
    // others. A negative size counts as no lines.
    const int lines = std::max(
        0, layoutMode() == VerticalLayout || layoutMode() == VerticalMirroredLayout ? shape.height : shape.width);
    resetToGeneration(renderGeneration());
    geometry().rowTable.fill(0, lines);
}

void HViewFamilyFoxtrot::renderPass0(RenderState *state)
{
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        // The step reports its result through these two, which are dropped when the closure ends.
        const void *output = nullptr;
        int count = 0;
        colourSamplesToLineStep(mapping, &shape, input.frame.samples(), int(input.frame.count()), &output, &count);
    });
}

void HViewFamilyFoxtrot::renderPass1(RenderState *state)
{
    // Mode and word are read while the list is built and copied into the closure, so a later
    // change of either takes effect only in a newly built list.
    const int mode = layoutMode();
    const int word = displayOptionA();
    if (mode < 0 || mode > 3 || (word != scrollPicture && word != shiftPicture))
        return;
    const bool acrossWidth = mode < 2;
    // The closure keeps a pointer to the member, not a copy, so the state lasts between runs; the
    // view must outlive the list.
    ImageStepRecord *motion = &m_motion;
    state->renderList.append(
        [acrossWidth, word, motion](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
            const void *output = nullptr;
            int count = 0;
            const qint16 *samples = input.frame.samples();
            const int n = int(input.frame.count());
            // Modes 0 and 1 move columns, 2 and 3 move rows: mode 1 with the word shiftPicture
            // runs shiftColumnsStep.
            if (word == scrollPicture && acrossWidth)
                scrollColumnsStep(mapping, &shape, samples, n, &output, &count, motion);
            else if (word == scrollPicture)
                scrollRowsStep(mapping, &shape, samples, n, &output, &count, motion);
            else if (acrossWidth)
                shiftColumnsStep(mapping, &shape, samples, n, &output, &count, *motion);
            else
                shiftRowsStep(mapping, &shape, samples, n, &output, &count, *motion);
        });
}

void HViewFamilyFoxtrot::renderPass2(RenderState *state)
{
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shape, const RenderInput &) {
        if (shape.canvas)
            gridPass(mapping, shape);
    });
}
