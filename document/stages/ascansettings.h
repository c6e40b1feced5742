#pragma once

#include "document/stages/stagesettings.h"

#include <QtGlobal>

// The settings of the stages that work on A-scans one at a time: software
// gain, rectification and lateral-wave removal.
class AScanSettings : public StageSettings
{
public:
    // Gain in decibels, and the amplitude range it may drive samples to.
    double value = 0.0;
    qint32 maxSample = 0;
    qint32 minSample = 0;
    // Lateral-wave removal: on or off, the number of A-scans it gathers,
    // the A-scan axis, the threshold (percent of the energy range) and the
    // zone on the axis from which the reference is taken away.
    bool enabled = false;
    bool option = false;
    qint32 frameWindow = 1;
    double axisStart = 0.0;
    double axisRange = 0.0;
    double threshold = 0.0;
    double zoneStart = 0.0;
    double zoneRange = 0.0;
};
