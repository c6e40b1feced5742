#pragma once

// What the A-scan keeps besides the level-view scale (the two scales and
// the interface sample index live in ScaleRecord::levelViewScale, where the
// level lookups read them): for a TOFD scan, the straightening window and
// the lateral-wave removal zone as fractions of the sample span.
struct AScanSettingsRecord
{
    double straighteningStart = 0.0;
    double straighteningEnd = 0.0;
    bool positivePolarity = true;
    bool straighteningShown = false;
    bool removalShown = false;
    double removalStart = 0.0;
    double removalEnd = 0.0;
};
