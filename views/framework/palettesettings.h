#pragma once

#include <QString>

class DataViewParams;

// The palette settings of one view, condensed from its parameters, that the
// view frame hands to the view's palette bar: the palette's name, its window
// as fractions of the bar, the explicit range's lower and upper values, the
// amplitude at the top of a percent scale, whether the data are rectified,
// and the range mode (0 for none: the bar shows amplitude).
struct PaletteSettings
{
    PaletteSettings() = default;
    PaletteSettings(const QString &paletteName, double rangeStart, double rangeEnd, double referenceValue,
                    double referenceOrDefault, double scaleFactor, bool rectifiedRange, qint32 mode)
        : paletteName(paletteName)
        , rangeStart(rangeStart)
        , rangeEnd(rangeEnd)
        , referenceValue(referenceValue)
        , referenceOrDefault(referenceOrDefault)
        , scaleFactor(scaleFactor)
        , rectifiedRange(rectifiedRange)
        , mode(mode)
    {
    }

    // The settings of the view's structure: its palette option, its range
    // bases as fractions of its palette scale (kindValueOfOwner, also the
    // scale factor), its depth range, whether its
    // scan is rectified (no scan counts as rectified) and its depth-amplitude
    // mode while that option is enabled. Each read holds the lock on its
    // own.
    static void fromViewParams(PaletteSettings &record, DataViewParams *params);

    QString paletteName;
    double rangeStart = 0.0;
    double rangeEnd = 1.0;
    double referenceValue = 0.0;
    double referenceOrDefault = 0.0;
    double scaleFactor = 0.0;
    bool rectifiedRange = false;
    qint32 mode = 0;
};
