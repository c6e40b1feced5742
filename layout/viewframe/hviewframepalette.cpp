// The palette bar of a view frame: its place, the view's palette settings
// on it, and its window marker kept in step with the view's palette range
// in both directions.
#include "layout/viewframe/hviewframe.h"

#include "layout/viewframe/rulervalues.h"
#include "views/rulers/rulermode.h"

#include "views/framework/hview.h"
#include "views/framework/paletteregistry.h"
#include "views/framework/palettesettings.h"
#include "views/rulers/viewruler.h"

#include "config/layers/sourcescan.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptionmembers.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/palettekind.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QGridLayout>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace hviewframepalette {

// The palette window spans the whole scale at first.
constexpr double windowStart = 0.0;
// The bar's window ends on the same constant that the axis rulers' linear transforms use for their
// far end, so a full window and a full scale agree.
constexpr double windowEnd = rulervalues::linearEndPosition;

// Returns null for a missing child as well as for a child of another type. The callers here use
// the result unchecked, so the key must name a leaf among the view's options.
hmi::param::Leaf *optionLeaf(DataViewParams *params, const char *key)
{
    return qobject_cast<hmi::param::Leaf *>(params->options()->child(QLatin1String(key)));
}

// Stores the value unless it is within the tolerance of the stored one.
void writeRangeEnd(DataViewParams *params, const char *key, double value)
{
    // Rounding differences from turning a stored value into a marker fraction and back stay within
    // the tolerance and cause no write.
    hmi::param::Leaf *leaf = optionLeaf(params, key);
    if (!fuzzyEqual(leaf->variantValue().toDouble(), value, rulervalues::equalEndsTolerance))
        leaf->setValueFromVariant(value);
}

// The displayed amplitude thresholds that follow the two range values.
AmplitudeThresholdOption *rangeThreshold(DataViewParams *params, const char *key)
{
    // A missing child and a child of another type both give null here and raise the same
    // exception. Both slots that call this catch it and log a warning.
    auto *threshold = dynamic_cast<AmplitudeThresholdOption *>(params->options()->child(QLatin1String(key)));
    if (!threshold)
        throw HException(params->path() + QStringLiteral(" has no displayed threshold ") + QLatin1String(key),
                         HException::MissingElement);
    return threshold;
}

// The scans whose amplitudes are signed: their palette range follows the
// displayed thresholds.
bool showsSignedAmplitudes(DataViewParams *params)
{
    // A view without a scan counts as unsigned, so slotResetPaletteRange leaves its range alone.
    KindTaggedNode *scan = params->scan();
    return scan && SourceScan(*scan).rectification() == 0;
}

} // namespace hviewframepalette

using namespace hviewframepalette;

// Maps the palette position option to a cell in the ring outside the axis rulers, which surround
// cell 3, 3. Position 3, for example, gives row 1, column 3, one row above the top ruler in row 2.
HViewFrame::PaletteBarPlace HViewFrame::paletteBarPlace(int palettePos)
{
    switch (palettePos) {
    case 0:
        // Position 0 hides the bar. slotPlacePaletteBar returns before it reads the remaining
        // fields of this entry.
        return {false, RightOfViewRuler, true, 3, 5};
    case 1:
        return {true, LeftOfViewRuler, true, 3, 1};
    case 3:
        return {true, AboveViewRuler, false, 1, 3};
    case 4:
        return {true, BelowViewRuler, false, 5, 3};
    default:
        // Position 2 and values outside 0 to 4 end up here, so an unknown setting still shows the
        // bar, on the right.
        return {true, RightOfViewRuler, true, 3, 5};
    }
}

// Needs m_view and m_gridLayout to exist. The marker is set up before its signals are connected,
// so these first values do not reach slotPaletteMarkerMoved and overwrite the range stored for the
// view.
void HViewFrame::buildPaletteBar()
{
    m_ptrPaletteBar = new ViewRuler(this, RightOfViewRuler, Axis(m_view->secondAxis()));
    m_ptrPaletteBar->setObjectName(QStringLiteral("paletteBar"));
    // Vertical as it would stand on the right, its fractions rising upwards.
    m_ptrPaletteBar->setFlag(true);
    const int window = ViewRuler::windowMarker;
    m_ptrPaletteBar->showMarker(window);
    m_ptrPaletteBar->setMarkerColor(window, QColor(Qt::cyan));
    m_ptrPaletteBar->setMarkerStart(window, windowStart);
    m_ptrPaletteBar->setMarkerEnd(window, windowEnd);
    m_ptrPaletteBar->setMarkerInt(window, paletteWindowStyle);
    m_ptrPaletteBar->setMarkerFlag(window, true);
    // Both signals lead to the same slot, so the stored range follows a drag in progress as well
    // as a finished change.
    connect(m_ptrPaletteBar, &Ruler::signalMarkerChanged, this, &HViewFrame::slotPaletteMarkerMoved);
    connect(m_ptrPaletteBar, &Ruler::signalMarkerDragged, this, &HViewFrame::slotPaletteMarkerMoved);
    // A provisional cell: slotPlacePaletteBar takes the bar out again and puts it where the option
    // says.
    m_gridLayout->addWidget(m_ptrPaletteBar, 3, 1);
}

void HViewFrame::slotPlacePaletteBar()
{
    if (!m_ptrPaletteBar)
        return;
    int palettePos = 0;
    {
        // The lock covers the reading of the option alone and is released before the widgets and
        // the layout are touched.
        ParamLocker locker;
        DataViewParams *params = viewParams();
        if (!params) {
            m_ptrPaletteBar->hide();
            return;
        }
        palettePos = optionLeaf(params, keys::palettePos)->integerValue();
    }
    const PaletteBarPlace place = paletteBarPlace(palettePos);
    if (!place.shown) {
        m_ptrPaletteBar->hide();
        return;
    }
    // The mode has to be set before the thickness is measured and isVertical is asked, because
    // both depend on the new direction.
    m_ptrPaletteBar->setMode(place.mode);
    m_ptrPaletteBar->setFlag(place.reversed);
    m_gridLayout->removeWidget(m_ptrPaletteBar);
    m_gridLayout->addWidget(m_ptrPaletteBar, place.row, place.column);
    // The bar is as thick as a ruler across its own direction.
    const QSize hint = rulerThickness(m_ptrPaletteBar);
    // An earlier placement may have fixed the other dimension. Moving from below the view (4) to
    // its left (1), the bar would keep its small fixed height if the limits were not opened first.
    if (m_ptrPaletteBar->isVertical()) {
        m_ptrPaletteBar->setMinimumHeight(0);
        m_ptrPaletteBar->setMaximumHeight(QWIDGETSIZE_MAX);
        m_ptrPaletteBar->setFixedWidth(hint.width());
    } else {
        m_ptrPaletteBar->setMinimumWidth(0);
        m_ptrPaletteBar->setMaximumWidth(QWIDGETSIZE_MAX);
        m_ptrPaletteBar->setFixedHeight(hint.height());
    }
    m_ptrPaletteBar->show();
}

// Carries the range from the parameters to the bar; slotPaletteMarkerMoved carries it back. The
// settings are copied under the lock and applied after it is released, and an early return leaves
// the bar as it was.
void HViewFrame::slotUpdatePaletteBar()
{
    if (!m_ptrPaletteBar)
        return;
    PaletteSettings settings;
    {
        ParamLocker locker;
        DataViewParams *params = viewParams();
        if (!params)
            return;
        try {
            PaletteSettings::fromViewParams(settings, params);
        } catch (const HException &exception) {
            logWarning(QStringLiteral("The palette bar of view frame %1 keeps its settings: ").arg(m_frameNumber)
                       + exception.message());
            return;
        }
    }
    // With an unregistered palette name neither the palette nor the window changes, so the bar
    // does not show a new range on an old palette.
    if (!paletteRegistry().contains(settings.paletteName))
        return;
    m_ptrPaletteBar->applyPaletteSettings(settings);
    m_ptrPaletteBar->setMarkerStart(ViewRuler::windowMarker, settings.rangeStart);
    m_ptrPaletteBar->setMarkerEnd(ViewRuler::windowMarker, settings.rangeEnd);
}

// Turns the window's fractions into stored range values by multiplying them with the owner's
// scale. With a scale of 200, a window from 0.25 to 0.75 stores 50 and 150.
void HViewFrame::slotPaletteMarkerMoved(int marker)
{
    if (marker != ViewRuler::windowMarker || !m_ptrPaletteBar)
        return;
    const double start = m_ptrPaletteBar->markerStartFraction(marker);
    const double end = m_ptrPaletteBar->markerEndFraction(marker);
    ParamLocker locker;
    DataViewParams *params = viewParams();
    if (!params)
        return;
    try {
        const double scale = params->kindValueOfOwner();
        writeRangeEnd(params, keys::lowThresholdBase, start * scale);
        writeRangeEnd(params, keys::highThresholdBase, end * scale);
        // The thresholds are derived from the two range values, so they are refreshed after both
        // ends are written; refreshing between the writes would mix a new end with an old one.
        for (const char *key : {keys::lowAmplitudeThreshold, keys::highAmplitudeThreshold})
            rangeThreshold(params, key)->updateIfNeeded();
    } catch (const HException &exception) {
        logWarning(QStringLiteral("View frame %1 keeps the palette range of view %2: ")
                       .arg(m_frameNumber)
                       .arg(m_view->viewKey())
                   + exception.message());
    }
}

void HViewFrame::slotResetPaletteRange()
{
    {
        ParamLocker locker;
        DataViewParams *params = viewParams();
        try {
            // The null test must stay first, since the later conditions read through params.
            if (params && showsSignedAmplitudes(params)
                && optionLeaf(params, keys::depthAmplitude)->integerValue() == AmplitudePaletteKind) {
                // Both thresholds are read before either range end is written, because they follow
                // those ends and the second reading could otherwise see the first write.
                const double low = rangeThreshold(params, keys::lowAmplitudeThreshold)->value();
                const double high = rangeThreshold(params, keys::highAmplitudeThreshold)->value();
                // Equal thresholds would give both ends the same value and the window no width, so
                // the stored range stays. Otherwise a low of -40 with an offset of 100 stores 60
                // times the reset factor.
                if (low != high) {
                    const double offset = globalViewDefaultsValue();
                    writeRangeEnd(params, keys::lowThresholdBase, (low + offset) * paletteResetFactor);
                    writeRangeEnd(params, keys::highThresholdBase, (high + offset) * paletteResetFactor);
                }
            }
        } catch (const HException &exception) {
            logWarning(QStringLiteral("View frame %1 does not reset the palette range: ").arg(m_frameNumber)
                       + exception.message());
        }
    }
    // Runs after the lock's scope and also when nothing was reset, so the bar again shows what the
    // parameters hold.
    slotUpdatePaletteBar();
}
