#pragma once

#include "config/wedge/wedgegeometryrecord.h" // the wedge's part is held by value

#include <QtGlobal>

// What the ultrasonic computations take of one probe: its element array,
// filled by the probe (ProbeConfig::fillProbeRecord), the part its wedge
// fills (WedgeParams::fillGeometryRecord) and where the probe stands.
// Lengths in millimetres, the frequency in MHz.
struct ProbeRecord
{
    qint32 userType = 0;
    qint32 elementCount = 0;
    qint32 elementsDim1 = 0;
    qint32 elementsDim2 = 0;
    double gapDim1 = 0.0;
    double gapDim2 = 0.0;
    double elementSizeDim1 = 0.0;
    double elementSizeDim2 = 0.0;
    double elementOffsetDim1 = 0.0;
    double elementOffsetDim2 = 0.0;
    double frequency = 0.0;
    bool extendedAperture = false;
    qint32 elementLayout = 0;

    WedgeGeometryRecord wedge;

    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double offsetZ = 0.0;
};
