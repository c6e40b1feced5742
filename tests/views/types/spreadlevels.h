#pragma once

// Palette thresholds under which each level that the view tests' data file
// writes has a colour of its own. At the default thresholds the offscreen
// palette saturates: the peaks of all beams take one colour, and a pixel
// test that expects one beam's colour passes with any other's.
#include "views/framework/hview.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "../viewdatafile.h"

#include <QRgb>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Before the view reads its file mode, which builds the palette.
inline void spreadLevelsOverPalette(HView &view)
{
    hmi::param::ParamLocker locker;
    DataViewOptions *options = view.viewParams()->options();
    options->child(QLatin1String(dataviewoptionkeys::lowThresholdBase))->setValueFromVariant(0.0);
    options->child(QLatin1String(dataviewoptionkeys::highThresholdBase))->setValueFromVariant(100.0);
}

// The low level and each beam's peak level, each in a colour no other of
// them has.
template <typename ColourOf>
testing::AssertionResult eachWrittenLevelHasItsOwnColour(ColourOf colourOf)
{
    std::vector<std::pair<int, QRgb>> seen{{viewdatafile::kLowLevel, colourOf(viewdatafile::kLowLevel)}};
    for (int beam = 0; beam < viewdatafile::kBeams; ++beam)
        seen.emplace_back(viewdatafile::peakLevel(beam), colourOf(viewdatafile::peakLevel(beam)));
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j)
            if (seen[i].second == seen[j].second)
                return testing::AssertionFailure() << "levels " << seen[i].first << " and " << seen[j].first
                                                   << " share the colour " << std::hex << seen[i].second;
    return testing::AssertionSuccess();
}
