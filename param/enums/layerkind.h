#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

#include <QtGlobal>

// The layer kinds of a view, one row each, in id order:
//   BUILT(id, meaning, class, creator)      a cursor kind whose class is written; the start-up calls class::creator();
//   NOT_BUILT(id, meaning, class, creator)  a kind whose class is not written yet, or that has none (empty class).
// The id is stored in layouts and layer structures; the cursor's own kind equals its layer's kind.
#define QUILLON_LAYER_KINDS(BUILT, NOT_BUILT)                                                                          \
    NOT_BUILT(0, DataSource, , )                                                                                       \
    BUILT(1, Cartesian, CartesianCursor, registerCreator)                                                              \
    BUILT(2, Segment, SegmentCursor, registerKind)                                                                     \
    BUILT(3, Angular, AngularCursor, registerKind)                                                                     \
    BUILT(4, Freehand, FreehandCursor, registerKind)                                                                   \
    BUILT(5, Gate, GateCursor, registerKind)                                                                           \
    BUILT(6, RectangleBox, RectangleBoxCursor, registerKind)                                                           \
    BUILT(7, AngularBox, AngularBoxCursor, registerKind)                                                               \
    NOT_BUILT(8, Spare, , )                                                                                            \
    BUILT(9, Hyperbolic, HyperbolicCursor, registerKind)                                                               \
    BUILT(10, FrameExtractor, FrameExtractorCursor, registerKind)                                                      \
    BUILT(11, DataPosition, DataPositionCursor, registerKind)                                                          \
    BUILT(12, TcgCurve, TcgCurveCursor, registerKind)                                                                  \
    BUILT(13, DacCurve, DacCurveCursor, registerKind)                                                                  \
    BUILT(14, DgsCurve, DgsCurveCursor, registerKind)                                                                  \
    BUILT(15, InterfaceGate, IftGateCursor, registerKind)                                                              \
    BUILT(16, Hover, HoverCursor, registerKind)

// The kind of a view layer: 0 the view's own data-source layer, 1 to 16 the cursor kinds. Files rely on the
// numbers.
#define QUILLON_LAYER_KIND_ENUMERATOR(id, meaning, cursorClass, creator) meaning##LayerKind = id,
enum SeventeenWayChoiceA : qint32 {
    QUILLON_LAYER_KINDS(QUILLON_LAYER_KIND_ENUMERATOR, QUILLON_LAYER_KIND_ENUMERATOR)
};
#undef QUILLON_LAYER_KIND_ENUMERATOR

// One row of the catalogue.
struct LayerKindRow
{
    SeventeenWayChoiceA id;
    const char *meaning;
    // Empty for a kind without a cursor class.
    const char *className;
    const char *creator;
    bool built;
};

namespace layerkinds {

// The rows in id order, the first id 0; rowCount is one past the last id.
const LayerKindRow *rows();
int rowCount();
// The row of the id; null for an id without one.
const LayerKindRow *rowOf(int id);

} // namespace layerkinds
