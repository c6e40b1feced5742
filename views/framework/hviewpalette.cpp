// The view's palette and the colour table that its picture indexes by level.
#include "views/framework/hview.h"
#include "views/framework/rectificationmode.h"

#include "views/framework/hviewlock.h"
#include "views/framework/imageconstants.h"
#include "views/framework/paletteconstants.h"
#include "views/framework/paletteregistry.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/values/boolleaf.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/mappalettetowindow.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace hviewpalette {

// The change flag that the palette options raise.
constexpr int paletteChangeFlag = 6;
// The colour levels of the table, before the three code colours.
constexpr int levelCount = imageconstants::noDataColour;

// The palette's colours of the three codes, in the order of the table's last
// entries.
const PaletteRecord::SpecialColor codeColours[] = {PaletteRecord::NoDataColor, PaletteRecord::UncoveredColor,
                                                   PaletteRecord::NoDetectionColor};

// An HException carries its text as a QString, which is taken as it is; other exceptions offer
// what(), read in the local 8-bit encoding.
QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const HException *>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}

double optionValue(DataViewOptions *options, const char *key)
{
    return options->child(QLatin1String(key))->variantValue().toDouble();
}

} // namespace hviewpalette

// Makes the named palette current and rebuilds the gradient stops and the colour table from it. It
// does not repaint; applyPaletteOptions calls paintContent afterwards. With force set, the table
// is rebuilt even when nothing differs.
void HView::setPalette(const QString &name, double rangeStart, double rangeEnd, double palettePosition, bool force)
{
    using namespace paletteconstants;
    ViewPaletteState &state = m_geometry.palette;
    // An empty table counts as a change, so the first call builds one even if name and ranges
    // happen to match.
    if (!force && name == state.paletteName && !state.colorTable.isEmpty()
        && fuzzyEqual(rangeStart, m_geometry.paletteRangeStart, rangeTolerance)
        && fuzzyEqual(rangeEnd, m_geometry.paletteRangeEnd, rangeTolerance)
        && fuzzyEqual(palettePosition, m_palettePosition, rangeTolerance))
        return;
    HViewLock lock(this);
    std::optional<PaletteRecord> palette = paletteRegistry().find(name);
    if (!palette) {
        logError(QStringLiteral("View %1 of file %2 shows palette \"%3\", which is not loaded; it takes \"%4\"")
                     .arg(m_viewKey, m_fileKey, name, PaletteRegistry::defaultPaletteName()));
        palette = paletteRegistry().defaultPalette();
    }
    // The name of the palette actually taken is stored, not the one asked for. After a fallback, a
    // repeated call with the unknown name therefore differs from the stored name and runs in full
    // again.
    state.paletteName = palette->name;
    m_geometry.paletteRangeStart = rangeStart;
    m_geometry.paletteRangeEnd = rangeEnd;
    m_palettePosition = palettePosition;

    // Only signed data without the absolute scale shift the window by the palette position. In
    // that case a position equal to rangeScale gives an offset of 0, and a lower position moves
    // both ends of the window up by the same amount.
    const bool absolute = m_dataMapping.rectified != SignedRectification || m_geometry.absoluteScale;
    const double offset = absolute ? 0.0 : (rangeScale - palettePosition) / positionScale;
    state.gradientStops = mapPaletteToWindow(palette->colorPoints, rangeStart / rangeScale + offset,
                                             rangeEnd / rangeScale + offset, !absolute);

    // One pixel per level: painting the gradient across this single row lets Qt interpolate the
    // colours, which are then read back as table entries.
    QImage levels(hviewpalette::levelCount, 1, QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the pixels are read.
        QLinearGradient gradient(0.0, 0.0, gradientEnd, 0.0);
        gradient.setStops(state.gradientStops);
        QPainter painter(&levels);
        // The corners of this QRect are inclusive, so ending at levelCount - 1 covers exactly
        // levelCount pixels.
        painter.fillRect(QRect(QPoint(0, 0), QPoint(hviewpalette::levelCount - 1, 0)), QBrush(gradient));
    }
    state.colorTable.resize(imageconstants::colourTableSize);
    const auto *row = reinterpret_cast<const QRgb *>(levels.constScanLine(0));
    std::copy(row, row + hviewpalette::levelCount, state.colorTable.begin());
    // The codes follow directly after the levels, which fill entries 0 to noDataColour - 1. The
    // order of codeColours thus fixes which index shows which colour, and colourTableSize must
    // leave room for all three.
    int entry = imageconstants::noDataColour;
    for (PaletteRecord::SpecialColor colour : hviewpalette::codeColours)
        state.colorTable[entry++] = palette->namedColors.value(PaletteRecord::specialColorName(colour)).rgb();
}

// Reads the palette options and applies them, then repaints. Exceptions are logged here, as this
// runs as a slot and Qt does not support throwing out of one.
void HView::applyPaletteOptions()
{
    try {
        // The view lock comes before the parameter lock. setPalette locks the view again, which
        // the recursive mutex allows.
        HViewLock lock(this);
        QString name;
        double rangeStart = 0.0;
        double rangeEnd = 0.0;
        {
            hmi::param::ParamLocker locker;
            // Lowered before the options are read, under the same lock, so that a change made
            // after the reading can raise the flag anew. The cast is unchecked: this entry of
            // m_changeFlags must be a BoolLeaf.
            static_cast<hmi::param::BoolLeaf *>(m_changeFlags[hviewpalette::paletteChangeFlag])->setValue(false);
            DataViewParams *params = viewParams();
            if (!params)
                return;
            DataViewOptions *options = params->options();
            hmi::param::Param *nameOption = options->child(QLatin1String(dataviewoptionkeys::palette));
            name = nameOption->variantValue().toString();
            if (!paletteRegistry().contains(name)) {
                logError(QStringLiteral("The options of view %1 of file %2 name palette \"%3\", which is not "
                                        "loaded; they take \"%4\"")
                             .arg(m_viewKey, m_fileKey, name, PaletteRegistry::defaultPaletteName()));
                name = PaletteRegistry::defaultPaletteName();
                // The fallback name is written back, so the options name the palette that the view
                // shows.
                nameOption->setValueFromVariant(name);
            }
            rangeStart = hviewpalette::optionValue(options, dataviewoptionkeys::lowThresholdBase);
            rangeEnd = hviewpalette::optionValue(options, dataviewoptionkeys::highThresholdBase);
        }
        // The parameter lock has been released by now, while the view lock still covers both the
        // new table and the painting.
        setPalette(name, rangeStart, rangeEnd, paletteconstants::neutralPosition, true);
        paintContent();
    } catch (const std::exception &error) {
        logError(QStringLiteral("The palette of view %1 of file %2 was not applied: %3")
                     .arg(m_viewKey, m_fileKey, hviewpalette::errorText(error)));
    }
}
