/*
 * Keeps a 16-bit sample image in the view's frame buffer and draws the picture from it in two
 * steps: one stores incoming frame lists in the image, the other colours what is stored. A change
 * of the file's analysis state reaches fileModeChanged, which may zero that same buffer under the
 * view lock. The line tables are rebuilt separately, from the canvas size and the mapping's scan
 * axis extent.
 */
#include "views/types/hviewfamilygolf.h"

#include "document/live/acquisitionmode.h"
#include "views/framework/hviewlock.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/sampleimage.h"

#include "document/filenode.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"

#include "param/core/paramlocker.h"

#include <algorithm>

HViewFamilyGolf::HViewFamilyGolf(int viewTypeId, const QString &fileKey, const QString &scanKey, bool contentValue,
                                 bool cursorOption, const Axis &firstAxis, const Axis &secondAxis,
                                 const QString &dataSourceName, const StageList &stages)
    : HViewFamilyDelta(viewTypeId, fileKey, scanKey, contentValue, cursorOption, firstAxis, secondAxis, dataSourceName,
                       stages)
{
    // The frames are drawn at a scale of their own: no zoom actions.
    setZoomModeCapable(false);
}

HViewFamilyGolf::~HViewFamilyGolf()
{
    shutdown();
}

void HViewFamilyGolf::rebuildLineTables()
{
    HViewLock lock(this);
    clearPixelIndexBuffer();
    ViewGeometry &shape = geometry();
    shape.rowTable.fill(0, std::max(0, isHorizontalLayout() ? shape.height : shape.width));
    // Every flag starts at 1, so after a rebuild all lines count as changed.
    shape.lineFlags.fill(1, int(dataMapping().extent(DataMapping::ScanAxis)));
}

void HViewFamilyGolf::subscribeFixedZoomParameters()
{
    hmi::param::ParamLocker locker;
    subscribeScanAxisParameters();
    fileNode()->configRoot()->analysisState()->connectAffected(this, SLOT(fileModeChanged()));
}

void HViewFamilyGolf::fileModeChanged()
{
    // The mode must be read first, since the test below looks at the stored value.
    readFileMode();
    if (fileMode() != RecordingAnalysisState)
        return;
    {
        HViewLock lock(this);
        // The image is zeroed in place and keeps its length, because the render closures hold a
        // pointer to this very vector.
        QVector<qint16> &image = renderSettings().frameBuffer.buffer;
        // An image without samples has nothing to clear.
        if (!image.isEmpty())
            image.fill(0);
    }
    if (!updatesSuppressed())
        update();
}

void HViewFamilyGolf::renderPass1(RenderState *state)
{
    QVector<qint16> *image = &renderSettings().frameBuffer.buffer;
    state->renderList.append([image](DataMapping &mapping, ViewGeometry &, const RenderInput &input) {
        // Input of another kind leaves the image as the last frame list filled it.
        if (input.kind == RenderInput::FrameList)
            sampleimage::storeFrames(input.frames, int(mapping.sampleCount), image);
    });
}

void HViewFamilyGolf::renderPass2(RenderState *state)
{
    // The cast turns a negative mode into a huge number, -1 into 4294967295, so one comparison
    // rejects both ends.
    if (quint32(layoutMode()) > VerticalMirroredLayout)
        return;
    // A pointer rather than a copy, so the colouring sees the samples that are in the buffer when
    // it runs.
    const QVector<qint16> *image = &renderSettings().frameBuffer.buffer;
    state->renderList.append([image](DataMapping &, ViewGeometry &shape, const RenderInput &) {
        sampleimage::colourPicture(&shape, *image);
    });
}
