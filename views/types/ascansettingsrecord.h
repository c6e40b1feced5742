#pragma once

// What the A-scan keeps besides the level-view scale (the two scales and
// the interface sample index live in ScaleRecord::levelViewScale, where the
// level lookups read them): for a TOFD scan, where its depth map puts the
// surface and the part's back wall, and the straightening window and the
// lateral-wave removal zone, all as fractions of the sample span.
struct AScanSettingsRecord
{
    double pathStart = 0.0;
    double thicknessPosition = 0.0;
    // The two above are the scan's.
    bool geometryValid = false;
    double straighteningStart = 0.0;
    double straighteningEnd = 0.0;
    bool positivePolarity = true;
    bool straighteningShown = false;
    bool removalShown = false;
    double removalStart = 0.0;
    double removalEnd = 0.0;
};
