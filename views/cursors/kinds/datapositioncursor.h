#pragma once

#include "param/enums/layerkind.h"               // the kinds
#include "param/enums/viewtype.h"                // the sectorial views
#include "views/cursors/kinds/cartesiancursor.h" // base class

#include <QRgb>

class LayerProperties;

// The cursor that marks the current data position on a view of a data
// file: a crosshair of three-pixel lines without a target square, whose
// edges take the cursor's colour while its layer has the focus and are
// inverted grey without it. A view has at most one, and only a view of a
// file with recorded data (the manager's rule for its kind). A view
// extracted from another view's cursor takes its place from the data
// position cursor of that other view.
class DataPositionCursor : public CartesianCursor
{
    Q_OBJECT

public:
    static constexpr int dataPositionKind = DataPositionLayerKind;
    // The pens of the drawing: the edges without the focus and the core,
    // both drawn in difference mode.
    static constexpr QRgb unfocusedEdgeColor = 0xAAAAAA;
    static constexpr QRgb coreColor = 0x222222;
    // The sectorial views on which the cursor stands where the angular
    // cursor of its data source points across.
    static constexpr int sectorialViewType = SceneViewType;
    static constexpr int trueDepthSectorialViewType = SceneRequestAViewType;
    // A scan's sample axis that starts within this of 0 starts at the probe.
    static constexpr double probeStartTolerance = 1.0e-9;

    DataPositionCursor(int layerId, HView *view, const AxisPair &axes);
    ~DataPositionCursor() override;

    // Installs the creator of kind 11 in the cursor managers' table.
    static void registerKind();

    // The cartesian steps, then the place of the source view's data
    // position cursor.
    void attach(HViewCursorManager &manager) override;
    void draw(QPainter *painter) override;
    // The crosshair's rebuild under the view lock.
    void prepare() override;

    // An unplaced cursor goes to the centring fraction of each side whose
    // axis is not the scan axis or the second x axis: those stay where the
    // data position is, as does an x that an angular cursor gives.
    void placeAtDefault();
    // The view's coordinate links, then the source cursor's place, then on
    // a sectorial view the angular cursor's.
    void followLinks();

public slots:
    void onAxesChanged() override;
    void onDisplayChanged() override;

private:
    // When the view's data source is a layer of another view, the first
    // other data position cursor of the file on that view gives this one
    // its place along the scan, second x and depth axes and the layer's own
    // two axes, and keeps it linked. A failure is logged as a warning.
    void followSourceCursor();
    // On a sectorial view of a secondary TFM scan whose sample axis starts
    // at the probe, the first angular cursor of the file on the same data
    // source gives this one its x and keeps it linked. A failure is logged
    // as a warning.
    void followAngularCursor();
    // The angular cursor whose x this one takes, or null. The caller holds
    // the lock; throws what the tree throws.
    LayerProperties *angularLeader();
};
