#pragma once

#include <QtGlobal>

// The result of every step of a focal-law computation: what failed, on
// which side, law or element (0 when none) and an extra integer. Thrown as
// it stands by the steps that cannot go on.
struct FocalLawStatus
{
    // The codes that the steps report.
    enum Code : qint32 {
        Success = 0,
        NoEntryPoint = 1,
        WedgeLongerThanCylinderAlongY = 2,
        WedgeWiderThanCylinderAlongX = 3,
        WedgesDoNotFitCurvedSurface = 4,
        ContactSurfacesDiffer = 5,
        LinearArrayWithRows = 6,
        ProjectionSweepCrossesZero = 8,
        TooManyElementsInRange = 9,
        ElementOutsideWedge = 11,
        ProbeKindNotAllowed = 13,
        SweepBeyondConcaveLimit = 15,
        // Thrown by the pipe generators: the probe does not sit on the pipe.
        ProbeOffPipe = 15,
        // Thrown: a projection focal point lies above its entry point.
        FocusAboveEntryPoint = 16,
        RangeSizesDiffer = 17,
        ApertureLargerThanRange = 18,
        EmptyElementRange = 19,
        WedgeHeightsInconsistent = 20,
        SweepSignAgainstOrientation = 21,
        // Thrown by the choice of generator: the focusing mode does not suit
        // the scan type, or a pipe-only scan is not on a pipe.
        FocusingNotSupported = 22,
        // Thrown: the scan type needs a wedge.
        WedgeRequired = 23,
        // Thrown: no generator for this scan type (in pair mode).
        ScanTypeNotSupported = 24,
        ComputationThrew = 25,
        ProbeCannotBePlaced = 26,
        // Thrown: the wedge's refraction lies beyond the critical angle.
        BeyondCriticalAngle = 27,
        // Thrown by the pipe generators: a ray has no refracted direction.
        NoRefractedRay = 28,
        CylindricalPartWithoutWedge = 29,
    };

    // The value of a code 25 that no thrown integer caused; the thrown
    // integers themselves are the codes above.
    enum ComputationDetail : qint32 {
        // A law's points, angles or path lengths are not all finite; the
        // index is the law.
        NonFiniteLaw = -1,
    };

    qint32 code = Success;
    qint32 index = 0;
    qint32 value = 0;
};
