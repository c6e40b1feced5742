#pragma once

// Where a dimension's label goes beside its anchor. The scene, the scan
// assemblies and the drawn objects pass these codes to the dimension set;
// any code from LabelAtAnchor on puts the label on the anchor itself.
enum DimensionLabelAlignment : int {
    // Left of the anchor, centred in height.
    LabelLeftCentred = 0,
    // Right of the anchor.
    LabelRight = 1,
    // Centred on the anchor, shifted left by a margin.
    LabelCentredShiftedLeft = 2,
    // Centred on the anchor, raised above it along z.
    LabelCentredRaised = 3,
    // Centred on the anchor, shifted left and down.
    LabelCentredShiftedLeftDown = 4,
    // Centred on the anchor, lowered below it along z.
    LabelCentredLowered = 5,
    LabelAtAnchor = 6,
};
