// The position labels of a one-point cursor: what each label reads, made
// anew whenever the view's display changes, and drawn with the cursor.
#include "views/cursors/hviewcursor.h"

#include "views/cursors/cursorpositionlabel.h"
#include "views/framework/axis.h"
#include "views/framework/hview.h"

#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>

#include <algorithm>
#include <initializer_list>

using hmi::param::ParamLocker;

namespace {

bool isViewTypeAmong(int viewType, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), viewType) != types.end();
}

// What the value label shows: the sample index unless the rendering reads
// samples one by one on a view that shows a found point's value; on the
// second-axis display the depth or the x of the views that have one; the
// amplitude otherwise.
int valueLabelKind(int viewType, int renderMode, int renderKind, int displayMode)
{
    const bool sampleIndexView = isViewTypeAmong(viewType, {4, 5, 27}) || (viewType >= 11 && viewType <= 22);
    if (renderKind < 1 || renderKind > 4 || renderMode > 4 || sampleIndexView)
        return SampleIndexAxisKind;
    const bool secondAxes = displayMode == DataViewParams::secondAxisDisplayMode;
    if (secondAxes && isViewTypeAmong(viewType, {3, 6, 9, 25, 26}))
        return ZAxisKind;
    if (secondAxes && viewType == 10)
        return XAxisKind;
    return AmplitudeAxisKind;
}

} // namespace

void HViewCursor::createPositionLabels()
{
    if (m_pointCount != 1)
        return;
    const QMutexLocker guard = lockCursor(this);
    m_labelH.reset();
    m_labelV.reset();
    m_labelValue.reset();
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            throw HException(QStringLiteral("the layer %1 is gone").arg(m_id), HException::MissingObject);
        const int displayMode = m_ptrView->viewParams()->displayMode()->value();
        const int valueKind =
            valueLabelKind(m_ptrView->viewTypeId(), m_ptrView->renderMode(), m_ptrView->lastStageKind(), displayMode);
        m_labelValue.reset(
            new CursorPositionLabel(this, m_id, own->heldPeak(), CursorPositionLabel::besidePoint, valueKind, true));
        // A scan axis of a file without encoders is shown as the plain axis.
        const bool secondAxesShown = m_ptrView->dataMapping().encodedAxisCount > 0;
        const auto shownKind = [&](const LayerAxis *axis, const Axis &screen) {
            return axis && axis->kind() == SecondYAxisKind && !secondAxesShown ? int(PlainAxisKind) : screen.kind();
        };
        CursorMeasurements *first = own->point(0);
        m_labelH.reset(new CursorPositionLabel(this, m_id, first, CursorPositionLabel::alongHorizontalAxis,
                                               shownKind(own->axes().first(), m_ptrView->horizontalScreenAxis()),
                                               false));
        m_labelV.reset(new CursorPositionLabel(this, m_id, first, CursorPositionLabel::alongVerticalAxis,
                                               shownKind(own->axes().second(), m_ptrView->verticalScreenAxis()),
                                               false));
    } catch (const HException &error) {
        logError(QStringLiteral("Cursor %1 of view %2 has no position labels: %3")
                     .arg(m_id, m_ptrView->viewKey(), error.message()));
    }
}

void HViewCursor::drawPositionLabels(QPainter *painter)
{
    for (CursorPositionLabel *label : {m_labelH.get(), m_labelV.get(), m_labelValue.get()}) {
        if (label)
            label->draw(painter);
    }
}
