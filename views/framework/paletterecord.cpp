/*
 * Fills a new palette record with its special colours, keyed by fixed names.
 */
#include "views/framework/paletterecord.h"

namespace {

// In the order of PaletteRecord::SpecialColor.
const char *const specialColorNames[PaletteRecord::SpecialColorCount] = {"noData", "uncovered", "noDetection", "spare"};

} // namespace

PaletteRecord::PaletteRecord()
{
    // The enumerators count up from NoDataColor without gaps, so they serve both as loop range and
    // as index into the names.
    for (int color = NoDataColor; color < SpecialColorCount; ++color)
        namedColors.insert(specialColorName(SpecialColor(color)), QColor(Qt::black));
}

QString PaletteRecord::specialColorName(SpecialColor color)
{
    Q_ASSERT(color >= NoDataColor && color < SpecialColorCount);
    return QLatin1String(specialColorNames[color]);
}
