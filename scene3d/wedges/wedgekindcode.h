#pragma once

// The code by which the 3D view's scene chooses and keeps its wedge object:
// a base code per wedge and probe, then the same code plus 1 for a contact
// face curved across the wedge's width and plus 2 for one curved along its
// length. The scene stores the code beside its wedge object and compares it
// on every update.
enum WedgeKindCode : int {
    NoWedgeKindCode = 0,
    // A wedge of the angled kind.
    AngledWedgeKindCode = 1,
    AngledAcrossWidthWedgeKindCode = 2,
    AngledAlongLengthWedgeKindCode = 3,
    // A wedge of the second kind under a conventional probe of mode 1.
    ConventionalWedgeKindCode = 4,
    ConventionalAcrossWidthWedgeKindCode = 5,
    ConventionalAlongLengthWedgeKindCode = 6,
    // Any other wedge of the second kind.
    SecondWedgeKindCode = 7,
    SecondAcrossWidthWedgeKindCode = 8,
    SecondAlongLengthWedgeKindCode = 9,
};

// The step from a base code to its variant across the width and along the
// length.
constexpr int kAcrossWidthWedgeKindStep = 1;
constexpr int kAlongLengthWedgeKindStep = 2;
