#pragma once

#include <QtGlobal>

// The codes of a focal-law computation, by their numbers, which the scan
// keeps with its beams: the status of the computation and the beam record
// table's take their enumerators from here.
struct FocalLawCodes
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
        RangeSizesDiffer = 17,
        ApertureLargerThanRange = 18,
        EmptyElementRange = 19,
        WedgeHeightsInconsistent = 20,
        SweepSignAgainstOrientation = 21,
        ComputationThrew = 25,
        ProbeCannotBePlaced = 26,
        CylindricalPartWithoutWedge = 29,
    };

    // The integers the law generators throw besides NoEntryPoint and
    // SweepBeyondConcaveLimit; the scan keeps them under ComputationThrew.
    enum ThrownCode : qint32 {
        FocalPointAboveEntry = 16,
        FocusingNotForScanType = 22,
        WedgeRequired = 23,
        ScanTypeNotSupported = 24,
        BeyondCriticalAngle = 27,
        PipeBeyondCriticalAngle = 28,
    };

    // What a status of code ComputationThrew holds in its value. With
    // Thrown its index is the integer a step threw (0 for any other
    // exception); with the refusals of the law table it is the figure
    // refused, and with the others the law concerned.
    enum Refusal : qint32 {
        Thrown = 0,
        // A point, angle, path or time that is not a number or infinite.
        NonFiniteGeometry = 1,
        // A delay beyond the range of the instrument's integers.
        DelayOutOfRange = 2,
        // Stored laws fewer than the laws, or with fewer elements a side.
        StoredLawsMismatch = 3,
        // A law count that is not finite, not positive or above the limit.
        LawCountRefused = 4,
        // A law table larger than the memory the system has available.
        LawTableTooLarge = 5,
        // More element paths to find than a computation may take.
        LawWorkTooLarge = 6,
    };
};
