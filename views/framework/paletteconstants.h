#pragma once

// The fixed numbers with which a view spreads its palette over the colour
// levels of its colour table.
namespace paletteconstants {

// The palette range is given in per cent of the full amplitude scale (the
// scale of the options' two range values); a range value divided by it is a
// fraction of the scale.
constexpr double rangeScale = 100.0;
// A palette position moves the gradient of signed data by (rangeScale -
// position) / positionScale of the scale.
constexpr double positionScale = 100.0;
// The position at which the gradient is not moved. The view options hold no
// position of the gradient of their own, so applying them places it here.
constexpr double neutralPosition = rangeScale;
// Range ends closer than this to the stored ones leave the tables as they
// are.
constexpr double rangeTolerance = 1e-9;
// The gradient spans the 8190 colour levels, one pixel each.
constexpr double gradientEnd = 8190.0;

} // namespace paletteconstants
