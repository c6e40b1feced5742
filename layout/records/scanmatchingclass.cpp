/*
 * Sorts scan kinds into matching classes with one switch; a kind not listed gets None, so
 * matchLayoutScans neither seeks a partner for it nor minds it being left over.
 */
#include "layout/records/scanmatchingclass.h"

#include "param/enums/scankind.h"

ScanMatchingClass scanMatchingClass(int scanKind)
{
    switch (scanKind) {
    case BeamScanKind:
    case SecondaryTfmScanKind:
    case PlainScanKind:
    case TfmScanKind:
        return ScanMatchingClass::Amplitude;
    case TofdScanKind:
        return ScanMatchingClass::Tofd;
    case FmcScanKind:
        return ScanMatchingClass::FullMatrix;
    case ScanTypeOmegaKind:
        return ScanMatchingClass::Omega;
    default:
        return ScanMatchingClass::None;
    }
}
