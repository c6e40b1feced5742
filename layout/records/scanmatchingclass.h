#pragma once

// The classes within which a layout's scans are matched to a file's scans,
// by scan kind (the kind codes of the scan list): a layout scan goes only to
// a file scan of its own class, except that the plain scan's kind, which a
// layout records for views that show any scan, takes a scan of any class
// (matchlayoutscans.h).
enum class ScanMatchingClass : int {
    // Takes no part in the matching: a kind still undetermined, or unknown.
    None = 0,
    // The pulse-echo amplitude scans: beam, plain, and both TFM scans.
    Amplitude,
    // The TOFD scans, which the lateral-wave views need.
    Tofd,
    // The full-matrix captures.
    FullMatrix,
    // The settings-group scans of the omega type.
    Omega
};

ScanMatchingClass scanMatchingClass(int scanKind);
