#include "views/types/hviewbeamtop.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/siderange.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

HViewBeamTop::HViewBeamTop(int viewTypeId, const QString &fileKey, const QString &scanKey, PointToPixel pointToPixel,
                           const QString &dataSourceName, const StageList &stages)
    : HViewFamilyDelta(viewTypeId, fileKey, scanKey, false, false, Axis(SecondYAxisKind), Axis(XAxisKind),
                       dataSourceName, stages)
    , m_pointToPixel(pointToPixel)
{
    setZoomModeCapable(false);
}

HViewBeamTop::~HViewBeamTop() = default;

int HViewBeamTop::indexPixels()
{
    return isHorizontalLayout() ? geometry().height : geometry().width;
}

void HViewBeamTop::scanRange(float &start, float &end)
{
    dataMapping().valueRange(&start, &end);
}

void HViewBeamTop::rangeOfSide1(float &start, float &end)
{
    ::rangeOfSide(
        1, layoutMode(), start, end, [this](float &first, float &last) { scanRange(first, last); },
        [this](float &first, float &last) { m_layout.indexRange(first, last); });
}

void HViewBeamTop::rangeOfSide2(float &start, float &end)
{
    ::rangeOfSide(
        2, layoutMode(), start, end, [this](float &first, float &last) { scanRange(first, last); },
        [this](float &first, float &last) { m_layout.indexRange(first, last); });
}

void HViewBeamTop::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    x = -1;
    y = -1;
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    if (quint32(layoutMode()) > VerticalMirroredLayout)
        return;
    try {
        (dataMapping().*m_pointToPixel)(place, geometry(), &x, &y);
    } catch (const std::exception &error) {
        x = -1;
        y = -1;
        logFailure(tr("places no point"), error);
        return;
    }
    mirrorPixel(x, y);
}

void HViewBeamTop::readLayout()
{
    hmi::param::ParamLocker locker;
    FileNode *file = fileNode();
    m_layout = HViewTangoLayout::of(*file, *file->configRoot()->scans()->typedChild(scanKey()));
}

void HViewBeamTop::refreshLayout()
{
    try {
        readLayout();
    } catch (const std::exception &error) {
        logFailure(tr("lays its table out without its scan's beams"), error);
    }
}

void HViewBeamTop::layOutTable()
{
    HViewLock lock(this);
    refreshLayout();
    m_layout.layoutPicture(dataMapping(), geometry(), renderSettings().pixelScale,
                           int(m_layout.tableRows(indexPixels())));
}

void HViewBeamTop::fillTableDecoder(FrameDecoder &decoder)
{
    m_layout.fillDecoder(decoder, indexPixels());
    decoder.fillSpanWithLevel = geometry().absoluteScale;
}

void HViewBeamTop::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    selection.keys = HViewTangoLayout::allFrames(selection.store);
}

void HViewBeamTop::fillReaderRequestB(GridSettings &request)
{
    m_layout.fillImageSettings(request, indexPixels());
}

void HViewBeamTop::renderPass1(RenderState *state)
{
    state->renderList.append(HViewTangoLayout::imageStep(geometry().absoluteScale));
}

void HViewBeamTop::updateView()
{
    requestRender();
}

void HViewBeamTop::logFailure(const QString &what, const std::exception &error) const
{
    logError(
        tr("Beam top view %1 of file %2 %3: %4").arg(viewKey(), fileKey(), what, QString::fromLocal8Bit(error.what())));
}
