// The current position of the base view and the hand-off of renderings and
// ruler ticks.
#include "config/layers/axiskindid.h"
#include "views/framework/hview.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/gridoptions.h"
#include "views/framework/hviewlock.h"

#include "document/frames/sampleblock.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <algorithm>

using hmi::param::ParamLocker;

namespace hviewposition {

// An empty list gives false.
bool hasAxisKind(const QList<DataDimension> &dimensions, int kind)
{
    return std::any_of(dimensions.cbegin(), dimensions.cend(),
                       [kind](const DataDimension &dimension) { return dimension.axisKind == kind; });
}

} // namespace hviewposition

// Tells whether a move along the index axis brings other data into the picture. An index-scrolling
// view decides by displayOptionB alone; other views must show second x without second y. With no
// dimensions, as in the base view, the latter is false.
bool HView::followsIndexSteps() const
{
    const QList<DataDimension> dimensions = dataDimensions();
    return m_viewTypeId == indexScrollingViewType ? m_geometry.displayOptionB == 0
                                                  : hviewposition::hasAxisKind(dimensions, SecondXAxisKind)
            && !hviewposition::hasAxisKind(dimensions, SecondYAxisKind);
}

// Compares step numbers rather than positions, so a move within one step does not count. It must
// run before setPosition overwrites the stored position, which is the old side of the comparison.
bool HView::isNewIndexStep(double indexPosition) const
{
    ParamLocker locker;
    const EncoderAxisConfig *axis = fileNode()->configRoot()->encoders()->indexAxis();
    return axis->stepIndexAt(m_dataMapping.indexAxisPosition) != axis->stepIndexAt(indexPosition);
}

// Stores the three positions and tells the change callback, first that a repaint is needed and
// then that the view has changed. The picture is cleared beforehand when a configuration-only view
// reaches a new index step.
void HView::setPosition(double indexPosition, double scanPosition, double thirdPosition)
{
    // The data move along the index axis: a new step of it shows other data.
    // A data file's frames come from its store: its picture stays.
    if (followsIndexSteps() && isNewIndexStep(indexPosition) && !m_hasAcquisitionData) {
        // isNewIndexStep has given up the parameter lock by now, so the lock order holds. This
        // lock ends with the block, before the callback runs.
        HViewLock lock(this);
        if (m_geometry.canvas)
            m_geometry.canvas->clear();
        afterLayout();
        m_geometry.palette.buffer.clear();
        // clear() may keep the memory reserved; squeeze() gives it back.
        m_geometry.palette.buffer.squeeze();
    }
    m_dataMapping.indexAxisPosition = indexPosition;
    m_dataMapping.scanAxisPosition = scanPosition;
    m_dataMapping.thirdPosition = thirdPosition;
    if (m_changeCallback)
        m_changeCallback(m_changeCallbackContext, 0, repaintNeeded, 0);
    // The callback may have been taken away meanwhile.
    if (m_changeCallback)
        m_changeCallback(m_changeCallbackContext, 0, changed, 0);
}

// Moves a data file's view to the first point of its data source. A view without acquisition data
// keeps its stored position and just asks for a repaint. After an error the position is not
// followed and the final callback is skipped.
void HView::followDataSourcePosition()
{
    try {
        if (m_hasAcquisitionData) {
            CursorPointRecord place;
            {
                ParamLocker locker;
                const QList<CursorMeasurements *> points = dataSourcePoints();
                if (points.isEmpty())
                    throw HException(
                        QStringLiteral("the data source of view %1 of file %2 has no point").arg(m_viewKey, m_fileKey),
                        HException::MissingObject);
                // The record is copied out so that setPosition runs without the parameter lock,
                // since it may take the view lock, which has to come first.
                place = points.first()->record();
            }
            setPosition(place.indexPosition, place.scanPosition, 0.0);
        }
    } catch (const std::exception &error) {
        const auto *own = dynamic_cast<const HException *>(&error);
        logError(QStringLiteral("View %1 of file %2 did not follow its data source: %3")
                     .arg(m_viewKey, m_fileKey, own ? own->message() : QString::fromLocal8Bit(error.what())));
        return;
    }
    if (m_changeCallback)
        m_changeCallback(m_changeCallbackContext, 0, repaintNeeded, 0);
}

// Packs the frames into one render request; an empty list asks for a reset.
void HView::applyRenderList(const QList<SampleBlock> &frames)
{
    RenderInput request;
    request.kind = frames.isEmpty() ? RenderInput::Reset : RenderInput::FrameList;
    request.frames = frames;
    for (const SampleBlock &frame : frames) {
        // Null frames stay in the list but are not counted: blocks of 100 and 120 samples with a
        // null one between them add 2 to frameCount and 220 to sampleCount.
        if (frame.isNull())
            continue;
        ++request.frameCount;
        request.sampleCount += frame.count();
    }
    applyRenderRequest(request);
}

void HView::setRulerTicks(bool horizontal, const QList<int> &ticks)
{
    HViewLock lock(this);
    (horizontal ? m_geometry.gridXPositions : m_geometry.gridYPositions) = ticks;
    // The ticks are stored in any case; a repaint is requested only if some grid option is on and
    // updates are not suppressed.
    if (m_geometry.gridOptions && m_geometry.gridOptions->any() && !m_updatesSuppressed)
        update();
}
