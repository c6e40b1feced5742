#pragma once

#include "document/stages/stagesettings.h"

#include <QtGlobal>

// The settings of the stages that gather blocks: how many inputs the
// collector skips and how many it gathers, and the grid of the C-scan
// stage.
class GridSettings : public StageSettings
{
public:
    qint32 first = 0;
    qint32 second = 0;
    qint32 skipCount = 0;
    qint32 capacity = 1;
    qint32 maxRow = 0;
    double wrapLength = 0.0;
    bool wrapScan = false;
    double scanStart = 0.0;
    double scanStep = 0.0;
    double rowWidth = 0.0;
    double indexStart = 0.0;
    double indexStep = 0.0;
    double indexOffsetA = 0.0;
    double indexOffsetB = 0.0;
    bool mergeByIndex = false;
    bool active = true;
};
