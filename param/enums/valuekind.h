#pragma once

// Only the width: the type paths of every parameter class include this
// header, and the catalogue's declarations (param/enums/enumtypes.h) would
// cost each of them; the catalogue declares the same type.
#include <QtGlobal>

// The value kinds that leaves report (Param::typeCategory), which type
// signatures name by their registered labels. The rejection of a
// transaction, the tree's choice of editor and the value classes' type texts
// read them. The set choice of a scan shares the type without giving its
// values this meaning.
enum SixWayChoiceD : qint32 {
    LeafValueKind = 0,     // the leaf classes themselves
    ThinLeafValueKind = 1, // the thin classes that give a leaf class its own identity
    // A leaf whose value the tree edits as a measure, as it does the computed
    // leaves and the kinds below.
    MeasureLeafValueKind = 2,
    ComputedLeafValueKind = 3, // computed leaves: a refused transaction restores them last
    // A measure that, like the computed leaves, a new wedge does not reset.
    HeldMeasureValueKind = 5,
    // Not a value of the type: beyond its six kinds; the tree still edits it
    // as a measure.
    ExtraMeasureValueKind = 6,
};
