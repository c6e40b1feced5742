#pragma once

#include "views/cursors/hviewcursor.h" // base class

#include "config/layers/thicknessrecord.h" // measureThickness takes them
#include "param/enums/layerkind.h"         // the kinds

#include <QList>
#include <QPointer>
#include <QString>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The crosshair of a 2-D view: one point of the view's data, drawn as a
// vertical and a horizontal line through it and a small target square on
// it, in a plain layer of the file's cursor list. Pressed on its square it
// moves with the mouse along both axes, on its vertical line along side 1,
// on its horizontal line along side 2. On the thickness views (view types 3
// and 4) it also publishes five thickness readings of the frame it stands
// on. The data position cursor is one with its own kind and a single line.
class CartesianCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int kind = CartesianLayerKind;
    // A new cursor stands at this fraction of both of the view's sides, and
    // the bands of its lines start this fraction of their width before the
    // line, so that they lie centred on it.
    static constexpr double centreFraction = 0.5;
    // The relative difference to the reference thickness is given in
    // percent of it.
    static constexpr double relativeFactor = 100.0;
    // Each band is this many pixels wider than the target square's half
    // size.
    static constexpr int bandMargin = 2;
    enum HitPriority : int {
        targetPriority = CursorHitArea::onePoint,
        columnBandPriority = CursorHitArea::lastAlongFirst,
        rowBandPriority = CursorHitArea::firstAlongSecond
    };
    // The five thickness readings, in the order of their creation.
    enum ThicknessReading : int {
        firstThickness,
        secondThickness,
        thirdThickness,
        measuredPosition,
        relativeDifference,
        thicknessReadingCount
    };
    // What one record gives each reading: its value, and whether it has
    // none.
    struct ThicknessValue
    {
        double value = 0.0;
        bool notAvailable = true;
    };
    // The scan's scale and offset of the thickness positions, and the
    // view's flag that shows them without the offset and without the
    // relative difference.
    struct ThicknessScale
    {
        double scale = 1.0;
        double offset = 0.0;
        bool withoutOffset = false;
    };

    CartesianCursor(int layerId, HView *view, const AxisPair &axes, int cursorKind = kind);
    ~CartesianCursor() override;

    // Installs the creator of kind 1 in the cursor managers' table.
    static void registerCreator();

    // The readings' names: the layer's name and the suffix of the reading;
    // the keys the panels find them by: the name, the key suffix and a
    // downwards double arrow.
    static QString thicknessReadingName(const QString &layerName, int reading);
    static QString thicknessReadingKey(const QString &layerName, int reading);
    // The five readings of a record with the reference thickness. An echo
    // at position 0 is not available when the record is void, one at any
    // other position is; a void record makes the measured position and the
    // difference not available, and so do a divisor of 0 (every reading)
    // and, for the difference, a reference of 0 or the view's flag, which
    // also drops the offset.
    static QList<ThicknessValue> thicknessValues(const ThicknessRecord &record, const ThicknessScale &scale,
                                                 double reference);

    // Follows the view's links, then publishes the base's readings and the
    // thickness readings.
    void attach(HViewCursorManager &manager) override;
    // The crosshair, the pen twice as wide while selected: see drawCrosshair.
    void draw(QPainter *painter) override;
    void deselect() override;
    // For a placed cursor, under the parameter lock and the cursor's mutex:
    // the point's pixel and the hit areas, the target square, the band of
    // the vertical line over the view's height and the band of the
    // horizontal line over its width. The view repaints when they changed.
    // An unplaced cursor keeps no hit areas.
    void prepare() override;
    void setCursorsAxes(const AxisPair &axes) override;
    // One step along the value axis.
    void wheelStep(bool forward, int delta, int orientation) override;
    // The samples of a rendering are read by the base's readout; the
    // cartesian cursor adds nothing to it.
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override;

    // An unplaced cursor goes to the centring fraction of both of the
    // view's sides; a placed one stays.
    void placeDefault();
    // On the thickness views, the five readings in the file's list of
    // readings, made again; on other views none. The structure change of
    // the list is told once.
    void createThicknessReadings();
    // The readings of the record of the frame the point stands on: for data
    // kinds 1 and 3 the record of the point's frame counted from the view's
    // first frame (one before it or past the records publishes a point
    // reading that found nothing and leaves the readings), for kind 2 the
    // first record. Nothing for an unplaced cursor, other kinds, no records
    // or other views.
    void measureThickness(const QList<ThicknessRecord> &records, int dataKind, const ThicknessScale &scale);
    const QList<QPointer<hmi::param::Param>> &thicknessReadings() const { return m_thicknessReadings; }

public slots:
    void onAxesChanged() override;
    void onDisplayChanged() override;

private:
    bool showsThickness() const;
    void removeThicknessReadings();

    QList<QPointer<hmi::param::Param>> m_thicknessReadings;
};
