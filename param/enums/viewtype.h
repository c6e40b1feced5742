#pragma once

#include "param/enums/schemaenumtypes.h" // the type's declaration in the view list

#include <QString> // describe() returns one

// The view types, one row each, in id order:
//   BUILT(id, meaning, class, title, actions, traits)      a type whose class is written;
//   NOT_BUILT(id, meaning, class, title, actions, traits)  a type whose class is not yet (an empty class: none).
// The id is stored in layouts and view structures. The class keeps the name the views are known by. The title is
// the view frame's type title, untranslated (context HViewFrame); empty for a type that makes no view. The
// actions are the set that its 2D container offers beyond the common ones (ViewActionSet). The traits are what the
// option rules ask of a type (ViewTypeTrait).
#define QUILLON_VIEW_TYPES(BUILT, NOT_BUILT)                                                                           \
    BUILT(0, Scene, GraphicsSceneView, "Scene", SceneViewActions, SceneTrait | ViewTagTrait | OwnPictureTrait)         \
    BUILT(1, AScan, HViewAlpha, "A-scan", AScanViewActions,                                                            \
          AmplitudeTraceTrait | PartOverlayTrait | ReferenceAScanTrait | DepthPathTrait)                               \
    NOT_BUILT(2, SecondMetalPath, , "", AnnotatingViewActions,                                                         \
              ScanScaleTrait | IndexScaleTrait | PartOverlayTrait | DepthPathTrait)                                    \
    BUILT(3, BeamSection, HViewBravo, "B-scan", BeamSectionViewActions,                                                \
          ScanScaleTrait | IndexScaleTrait | ViewTagTrait | DepthPathTrait | ProfileLinesTrait | GateBoundTrait)       \
    BUILT(4, BeamProfileImage, HViewCharlie, "B-scan", PointingViewActions,                                            \
          ViewTagTrait | DepthPathTrait | ProfileLinesTrait | GateBoundTrait | QuietOnHandOverTrait)                   \
    BUILT(5, BeamProfile, HViewDelta, "B-scan", PointingViewActions,                                                   \
          ScrollingTrait | ViewTagTrait | DepthPathTrait | ProfileLinesTrait | GateBoundTrait | QuietOnHandOverTrait)  \
    BUILT(6, CScan, HViewEcho, "C-scan", ExportingViewActions,                                                         \
          ScanScaleTrait | IndexScaleTrait | AspectToggleTrait | ValueChoiceTrait | GateBoundTrait                     \
              | QuietOnHandOverTrait)                                                                                  \
    BUILT(7, MetalPath, HViewFoxtrot, "D-scan", ExportingViewActions,                                                  \
          ScanScaleTrait | IndexScaleTrait | PartOverlayTrait | DepthPathTrait)                                        \
    NOT_BUILT(8, SceneRequestA, GraphicsSceneView, "Scene", SceneViewActions, ViewTagTrait | OwnPictureTrait)          \
    BUILT(9, Top, HViewGolf, "Top view", ExportingViewActions, ScanScaleTrait | IndexScaleTrait | ValueChoiceTrait)    \
    BUILT(10, End, HViewHotel, "End view", ExportingViewActions,                                                       \
          ScanScaleTrait | IndexScaleTrait | PartOverlayTrait | ValueChoiceTrait)                                      \
    BUILT(11, BeamMetalPath, HViewIndia, "D-scan", PointingViewActions,                                                \
          ScrollingTrait | PartOverlayTrait | DepthPathTrait | QuietOnHandOverTrait)                                   \
    BUILT(12, ExtractedRegion, HViewJuliett, "C-scan", NoViewActions,                                                  \
          ScrollingTrait | ValueChoiceTrait | GateBoundTrait)                                                          \
    BUILT(13, MasterRegionEnd, HViewKilo, "End view", PointingViewActions,                                             \
          ScrollingTrait | PartOverlayTrait | ValueChoiceTrait | QuietOnHandOverTrait)                                 \
    BUILT(14, MasterRegionTop, HViewLima, "Top view", NoViewActions,                                                   \
          ScrollingTrait | ValueChoiceTrait | QuietOnHandOverTrait)                                                    \
    NOT_BUILT(15, SceneRequestB, GraphicsSceneView, "Scene", PointingViewActions,                                      \
              ScrollingTrait | PartOverlayTrait | DepthPathTrait | QuietOnHandOverTrait)                               \
    BUILT(16, GeometricDepth, HViewMike, "Strip chart", PointingViewActions, ScrollingTrait | ScanGeometryDepthTrait)  \
    NOT_BUILT(17, SecondBeamProfileImage, , "", PointingViewActions, QuietOnHandOverTrait)                             \
    BUILT(18, BeamProfileExtract, HViewNovember, "C-scan", NoViewActions,                                              \
          EncodedScrollingTrait | ValueChoiceTrait | GateBoundTrait)                                                   \
    BUILT(19, PlainBeamSection, HViewOscar, "Side view", PointingViewActions,                                          \
          EncodedScrollingTrait | PartOverlayTrait | DepthPathTrait | QuietOnHandOverTrait)                            \
    BUILT(20, FixedScaleDepth, HViewPapa, "Amplitude chart", PointingViewActions,                                      \
          EncodedScrollingTrait | ScanGeometryDepthTrait)                                                              \
    BUILT(21, RegionTop, HViewQuebec, "Thickness map", AnnotatingViewActions,                                          \
          EncodedScrollingTrait | ValueChoiceTrait | QuietOnHandOverTrait)                                             \
    BUILT(22, RegionEnd, HViewRomeo, "Position chart", PointingViewActions,                                            \
          EncodedScrollingTrait | PartOverlayTrait | ValueChoiceTrait | QuietOnHandOverTrait)                          \
    NOT_BUILT(23, SceneRequestC, GraphicsSceneView, "Scene", AScanViewActions, NoViewTraits)                           \
    BUILT(24, DepthScan, HViewSierra, "Strip chart", HyperbolicViewActions,                                            \
          ScanScaleTrait | IndexScaleTrait | ScanGeometryDepthTrait)                                                   \
    BUILT(25, BeamTopTable, HViewTango, "Encoded view", ExportingViewActions, ValueChoiceTrait | GateBoundTrait)       \
    BUILT(26, BeamTop, HViewUniform, "Extraction view", AnnotatingViewActions, ValueChoiceTrait)                       \
    BUILT(27, CursorProjectionTop, HViewVictor, "Encoded view", NoViewActions,                                         \
          EncodedScrollingTrait | ValueChoiceTrait | GateBoundTrait)                                                   \
    BUILT(28, FocalLawGraph, HViewWhiskey, "Echo curve", NoViewActions, ReferenceAScanTrait | EnvelopeByDefaultTrait)  \
    BUILT(29, SampledFocalLawGraph, HViewXray, "Focal law view", NoViewActions,                                        \
          ReferenceAScanTrait | EnvelopeByDefaultTrait)                                                                \
    BUILT(30, WedgeDelayWindow, HViewYankee, "Element view", NoViewActions,                                            \
          ReferenceAScanTrait | EnvelopeByDefaultTrait)                                                                \
    BUILT(31, PlainWedgeDelayWindow, HViewZulu, "Signal view", NoViewActions,                                          \
          ReferenceAScanTrait | EnvelopeByDefaultTrait)                                                                \
    BUILT(32, ContentScene, GraphicsSceneView, "Scene content", ContentSceneViewActions,                               \
          SceneTrait | ViewTagTrait | OwnPictureTrait)

// The kind of a 2D data view, by what it shows: the view factory's type ids, stored in layouts and view
// structures.
#define QUILLON_VIEW_TYPE_ENUMERATOR(id, meaning, viewClass, title, actions, traits) meaning##ViewType = id,
enum ThirtyFourWayChoice : qint32 {
    QUILLON_VIEW_TYPES(QUILLON_VIEW_TYPE_ENUMERATOR, QUILLON_VIEW_TYPE_ENUMERATOR)
};
#undef QUILLON_VIEW_TYPE_ENUMERATOR

// The actions that the 2D container of a view offers beyond the common ones, one set per view type; the
// container names the actions of each set.
enum ViewActionSet : qint32 {
    NoViewActions,
    // The scene's cursors, part overlay, skips, annotation and export.
    SceneViewActions,
    // The A-scan's cursor and gate, export and reference A-scans.
    AScanViewActions,
    // Export and the point and freehand cursors.
    BeamSectionViewActions,
    // Export, annotation and the point and freehand cursors.
    ExportingViewActions,
    // Annotation and the point and freehand cursors.
    AnnotatingViewActions,
    // The point and freehand cursors.
    PointingViewActions,
    // The hyperbola beside the point and freehand cursors and annotation.
    HyperbolicViewActions,
    // The point and angular cursors of the scene with content of its own.
    ContentSceneViewActions,
};

// What the option rules ask of a view type, one bit each. A type without a row has none.
enum ViewTypeTrait : quint32 {
    NoViewTraits = 0,
    // A graphics-scene view: its circular ruler, part overlay, skips and aspect toggle follow the scan.
    SceneTrait = 1u << 0,
    // Draws amplitude over the path, not through a palette: the A-scan's curves and gate indication instead.
    AmplitudeTraceTrait = 1u << 1,
    // Offers the scrolling mode.
    ScrollingTrait = 1u << 2,
    // Follows an encoder: offers the encoded scrolling mode.
    EncodedScrollingTrait = 1u << 3,
    // A scan and an index axis: offers the scan scale and the index scale.
    ScanScaleTrait = 1u << 4,
    IndexScaleTrait = 1u << 5,
    // Offers the fixed aspect ratio while it is no scene view.
    AspectToggleTrait = 1u << 6,
    // Keeps the part overlay and the skip count offered.
    PartOverlayTrait = 1u << 7,
    // Its depth follows the scan's geometry: the default palette only, no grid switches, its depth ruler in
    // lengths.
    ScanGeometryDepthTrait = 1u << 8,
    // Paints its picture itself, not from the canvas.
    OwnPictureTrait = 1u << 9,
    // Offers the envelope and a reference A-scan.
    ReferenceAScanTrait = 1u << 10,
    // Draws the envelope unless told otherwise.
    EnvelopeByDefaultTrait = 1u << 11,
    // Keeps the view tag offered.
    ViewTagTrait = 1u << 12,
    // Offers the choice between depth and amplitude values.
    ValueChoiceTrait = 1u << 13,
    // Offers a depth path while the scan measures its paths on one probe.
    DepthPathTrait = 1u << 14,
    // Draws profile lines: the B-scan switch and the line colours.
    ProfileLinesTrait = 1u << 15,
    // Its gate cursors bind to the view.
    GateBoundTrait = 1u << 16,
    // Draws nothing of a file handed over to it (file mode 2) once constructed.
    QuietOnHandOverTrait = 1u << 17,
};

constexpr ViewTypeTrait operator|(ViewTypeTrait a, ViewTypeTrait b)
{
    return ViewTypeTrait(quint32(a) | quint32(b));
}

// One row of the catalogue.
struct ViewTypeRow
{
    ThirtyFourWayChoice id;
    const char *meaning;
    // Empty for a type without a class of its own.
    const char *className;
    const char *title;
    ViewActionSet actions;
    ViewTypeTrait traits;
    bool built;
};

namespace viewtypes {

// The rows in id order, the first id 0; rowCount is one past the last id.
const ViewTypeRow *rows();
int rowCount();
// The row of the id; null for an id without one.
const ViewTypeRow *rowOf(int id);
// Whether the id's row has the trait; false for an id without a row.
bool hasTrait(int id, ViewTypeTrait trait);
// The view type named for a line of text: "12 (ExtractedRegion, HViewJuliett, not built)".
QString describe(int id);

} // namespace viewtypes
