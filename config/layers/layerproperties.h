#pragma once

#include "config/layers/axispair.h"              // the layer holds its axes
#include "config/layers/layerpropertiesfwd.h"    // the point list's name
#include "param/catalogue/cursorentries.h"       // the structure's base row
#include "param/catalogue/enclosinglayer.h"      // the catalogue's view of a layer
#include "param/catalogue/view3doptionentries.h" // the member rows
#include "param/core/typedparamlist.h"           // the points are a typed list
#include "param/enums/layerkind.h"               // the kinds
#include "param/values/childcountleaf.h"         // the point count's base

#include <QList>
#include <QPointer>

class DataViewParams;
class KindTaggedNode;
class ViewList;

namespace hmi {
namespace param {
class ParamRef;
} // namespace param
} // namespace hmi

// The parameter structure of one layer of a 2D data view: the view's own
// data layer (kind 0) or the layer of one cursor (kinds 1 to 16). It lives in
// a layer list of its file's views node, beside the view list that holds the
// view structure it reads (its source), and holds the layer's switches, its
// points and the values derived from its source scan. The cursor property
// structures derive from it and add their members after these.
class LayerProperties : public LayerPropertiesEntry, public EnclosingLayer
{
public:
    using PointList = LayerPointList;

    // The synchronisation mode of a gate: 2, synchronised on the preceding
    // gate that reads the same view, is accepted only where there is one.
    class SyncMode : public Parameter::EntryC029
    {
        HMI_PARAM_TYPE(SyncMode, Parameter::EntryC029)

    public:
        using EntryC029::EntryC029;
        ~SyncMode() override;
        bool accept(const ThreeWayChoiceC &value) const override;
    };

    // True while a 2D data view of the file names the layer as its master
    // or reference cursor.
    class Referenced : public Parameter::EntryC033
    {
        HMI_PARAM_TYPE(Referenced, Parameter::EntryC033)

    public:
        explicit Referenced(LayerProperties *layer, const QString &name);
        ~Referenced() override;
        void watchedParamChanged(hmi::param::Param *source) override;

    protected:
        bool recompute() override;

    private:
        void watchViews();

        LayerProperties *m_layer;
    };

    // The value of the source scan that the layer mirrors.
    class ScanValue : public Parameter::EntryD002
    {
        HMI_PARAM_TYPE(ScanValue, Parameter::EntryD002)

    public:
        ScanValue(LayerProperties *layer, const QString &name);
        ~ScanValue() override;

    protected:
        bool recompute() override;

    private:
        hmi::param::Leaf *m_source = nullptr;
    };

    // 2 for the interface gate, else the mode setting of the source scan.
    class ScanMode : public Parameter::EntryC031
    {
        HMI_PARAM_TYPE(ScanMode, Parameter::EntryC031)

    public:
        ScanMode(LayerProperties *layer, const QString &name);
        ~ScanMode() override;

    protected:
        bool recompute() override;

    private:
        LayerProperties *m_layer;
        hmi::param::Leaf *m_source = nullptr;
    };

    // The offset of a synchronised gate, within plus and minus the range of
    // the source scan's ultrasound axis; editable only while the gate is
    // synchronised. Built only where the source scan resolves.
    class SyncOffset : public Parameter::EntryC032
    {
        HMI_PARAM_TYPE(SyncOffset, Parameter::EntryC032)

    public:
        SyncOffset(LayerProperties *layer, const QString &name);
        ~SyncOffset() override;
        double minimum() const override;
        double maximum() const override;
        bool isEditable() const override;

    private:
        LayerProperties *m_layer;
        hmi::param::Param *m_range;
    };

    // The number of points; resizing the point list goes through it.
    class PointCount : public hmi::param::ChildCountLeaf
    {
        HMI_PARAM_TYPE(PointCount, hmi::param::ChildCountLeaf)

    public:
        PointCount(hmi::param::Param *parent, const QString &name, PointList *points);
        ~PointCount() override;
        // Grows the list with points or shrinks it from its end.
        bool resize(int count);

        PointList *const list;
    };

    // The width of a gate or the length of a freehand segment; built only
    // where the source scan resolves.
    class Width : public Parameter::EntryC041
    {
        HMI_PARAM_TYPE(Width, Parameter::EntryC041)

    public:
        // The largest width of a segment or of a gate without two points.
        static constexpr double freeMaximum = 100000.0;

        Width(LayerProperties *layer, const QString &name);
        ~Width() override;
        // A gate of two points reaches no further than the end of the source
        // scan's ultrasound path from its start.
        double maximum() const override;
        // A gate of two points takes the width by moving its end from its
        // start, and then holds the distance that the end reached; other
        // layers store the width as it is. False when nothing changed.
        bool setValue(const double &value) override;
        // Keeps the width equal to the distance between the two points of a
        // gate (along the ultrasound path, within the limits) or of a
        // freehand segment (in part coordinates); other layers keep theirs.
        void watchedParamChanged(hmi::param::Param *source) override;
        // A gate's width has labels of its own; a segment's keeps the
        // general label with a description of its own; other layers have no
        // description.
        QString displayName() const override;
        QString descriptionText() const override;

    private:
        // The layer is a gate of exactly two points.
        bool isTwoPointGate() const;
        void follow(hmi::param::Param *source);

        LayerProperties *m_layer;
        hmi::param::Param *m_scanKind;
        // Set while the setter moves the gate's end: the setter stores the
        // width it reached itself.
        bool m_movingEnd = false;
    };

    // The distance between the two points of a freehand segment (kind 4),
    // in their part coordinates; 0 for other layers.
    class Length : public Parameter::EntryC037
    {
        HMI_PARAM_TYPE(Length, Parameter::EntryC037)

    public:
        Length(LayerProperties *layer, const QString &name);
        ~Length() override;
        void watchedParamChanged(hmi::param::Param *source) override;

    protected:
        bool recompute() override;

    private:
        LayerProperties *m_layer;
    };

    // Whether a gate detects on the magnitude of the samples; enabled only
    // while the source scan's signal is unrectified.
    class AbsoluteDetection : public Parameter::EntryC038
    {
        HMI_PARAM_TYPE(AbsoluteDetection, Parameter::EntryC038)

    public:
        AbsoluteDetection(LayerProperties *layer, const QString &name);
        ~AbsoluteDetection() override;
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    private:
        LayerProperties *m_layer;
    };

    // The kind of the interface gate, whose scan mode is fixed, and of the
    // gates whose synchronisation settings are enabled.
    static constexpr int gateKind = GateLayerKind;
    static constexpr int interfaceGateKind = InterfaceGateLayerKind;
    static constexpr int freehandKind = FreehandLayerKind;
    // The colour a new layer takes.
    static constexpr int initialColor = 3;

    // The caller holds the lock and brackets the creation with the list's
    // structure snapshot and commit. An id of -1 takes the next value of
    // layerIdCounter. The first option of the view's axes is the initial
    // snapToData. The members that follow the source scan need it: without
    // a view structure of that key in the file's view list, or with one that
    // shows no scan yet, the construction throws HException code 1.
    LayerProperties(hmi::param::ParamList *parent, const QString &name, int id, int kind, const AxisPair &axes,
                    const QString &viewKey);
    ~LayerProperties() override;

    // The one process-wide counter from which layers, layout documents and
    // layout items take their ids: the last value handed out.
    static int &layerIdCounter();

    // The texts of the layer, read under the lock.
    virtual QString shortTextValue() const;
    virtual QString titleValue() const;
    // The synchronisation members are enabled only for gates; the others as
    // the layer is.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    // The frame chain of the source scan element; the base's when the
    // source does not resolve.
    hmi::param::FrameChain frameChain() const override;

    // EnclosingLayer.
    int layerId() const override;
    int layerKind() const override;
    int pointIndex(const hmi::param::Param *node) const override;

    hmi::param::Leaf *kindLeaf() const { return m_kind; }
    hmi::param::Leaf *idLeaf() const { return m_id; }
    hmi::param::BoolValueLeaf *movedLeaf() const { return m_moved; }
    hmi::param::Leaf *shortText() const { return m_shortText; }
    hmi::param::Leaf *title() const { return m_title; }
    SyncMode *syncMode() const { return m_syncMode; }
    hmi::param::BoolValueLeaf *levelFollowsPeak() const { return m_levelFollowsPeak; }
    hmi::param::BoolValueLeaf *locked() const { return m_locked; }
    hmi::param::BoolValueLeaf *snapToData() const { return m_snapToData; }
    hmi::param::ParamRef *source() const { return m_source; }
    Referenced *referenced() const { return m_referenced; }
    ScanValue *scanValue() const { return m_scanValue; }
    ScanMode *scanMode() const { return m_scanMode; }
    hmi::param::Leaf *color() const { return m_color; }
    hmi::param::BoolValueLeaf *blink() const { return m_blink; }
    SyncOffset *syncOffset() const { return m_syncOffset; }
    PointList *points() const { return m_points; }
    PointCount *pointCount() const { return m_pointCount; }
    LayerFlagParamB *followSource() const { return m_followSource; }
    hmi::param::BoolValueLeaf *detectionHeld() const { return m_detectionHeld; }
    BoundedCursorParams *heldPeak() const { return m_heldPeak; }
    hmi::param::BoolValueLeaf *peakFound() const { return m_peakFound; }
    BoundedCursorParams *currentPeak() const { return m_currentPeak; }
    hmi::param::BoolValueLeaf *focused() const { return m_focused; }
    Width *width() const { return m_width; }
    Length *length() const { return m_length; }
    AbsoluteDetection *absoluteDetection() const { return m_absoluteDetection; }

    // Under the lock.
    int kindValue() const;
    int syncModeValue() const;
    // The point at the index of points; null when there is none.
    CursorMeasurements *point(int index) const;
    // The axes through which the layer's points are read, written and
    // clamped; the caller holds the lock.
    const AxisPair &axes() const { return m_axes; }
    // Its cursor takes new axes when its view's cursors do; the points keep
    // their values.
    void setAxes(const AxisPair &axes) { m_axes = axes; }
    // The stored span of the points and the state of the point edit scopes.
    double spanFirst() const { return m_spanFirst; }
    double spanSecond() const { return m_spanSecond; }
    unsigned editDepth() const { return m_editDepth; }
    int editMode() const { return m_editMode; }

    // Takes a gate's settings from the other layer: its width, the path and
    // level of its first point, its synchronisation mode and offset.
    void copySettingsFrom(const LayerProperties &other);

    // Point editing; the edits themselves are bracketed by a LayerEditScope.

    // Captures the distance between the cursor's first and last point (a
    // gate along the ultrasound axis, a box along both axes) and gives it
    // back to the far points; layers of other kinds or with fewer than two
    // points keep none. A box of fewer than four points throws the
    // parameter tree's index exception.
    void storeSpan();
    void applySpan();
    // Puts a changed point of a gate or a box back in order against its
    // neighbours, then clamps it into the axes; a point that is not one of
    // the layer's points is left alone.
    void constrainPoint(CursorMeasurements &point);

    // The file's views node: the parent of the layer's list.
    hmi::param::Param *viewsNode() const;
    // The view list and the first layer list of the views node; null when
    // the layer lies in no views node.
    ViewList *viewList() const;
    hmi::param::ParamList *layerList() const;
    // The 2D data-view structure that source designates; null when it does
    // not resolve to one.
    DataViewParams *sourceView() const;

    // Lookup and data-source services.

    // The first child of the node whose id is the id; the parameter tree's
    // missing-child exception naming the id when none is.
    static LayerProperties *childById(hmi::param::Param *node, int id);
    // The elements of the list whose source names the view key, in order.
    static QList<LayerProperties *> findItemsById(hmi::param::Param *list, const QString &viewKey);
    // The scan element shown by the view structure that source names;
    // HException code 1 when source does not resolve to a 2D data-view
    // structure or that structure shows no scan.
    static KindTaggedNode *sourceFileOf(const LayerProperties *layer);
    // The nearest gate (kind 5) before a synchronised gate in the file's
    // layer list that reads a view of the same name, when it is a two-point
    // layer; null for a layer that is not synchronised (mode 2) or has no
    // such gate. A layer whose source does not resolve matches none.
    static TwoPointCursorProperties *findPartnerLayer(const LayerProperties *layer);
    // Whether the layer's points are projected straight onto the beams: the
    // view that the layer reads is of a kind whose data lie on the beams, or
    // a point's beam is linked to the beam of an angular cursor (kind 3).
    static bool needsDirectProjection(const LayerProperties *layer);
    // Whether a gate's span runs along the third data coordinate instead of
    // the ultrasound position: a point's third coordinate is linked to
    // another layer's, or the source view measures depth along the part
    // (its depth path 1) with its part overlay shown.
    static bool usesThirdCoordinate(const LayerProperties *layer);

    // Node services: for any node below a layer.

    // The nearest layer, the node itself first; HException code 1 naming the
    // node's path when none encloses it.
    static LayerProperties *enclosing(const hmi::param::Param *node);
    // The source scan element of the enclosing layer.
    static KindTaggedNode *fileNodeOf(const hmi::param::Param *node);
    // The node's place among its layer's points; -1 when it is none of them.
    static int indexInLayer(const hmi::param::Param *node);
    static int layerIdOf(const hmi::param::Param *node);
    static int layerKindOf(const hmi::param::Param *node);
    // The text qualified by the translated kind of the enclosing layer.
    static QString kindLabel(const QString &text, const hmi::param::Param *node);
    // The enclosing layer's moved switch; the setter stores a changed value
    // with a stamp unless another transaction holds the leaf.
    static bool linkFlag(const hmi::param::Param *node);
    static void setLinkFlag(const hmi::param::Param *node, bool value);
    // Whether the source scans of the two layers lie in one file's
    // configuration; false, with an error line, when either does not
    // resolve.
    static bool sameFile(const LayerProperties *a, const LayerProperties *b);
    // False for a point of a locked layer; true for any other node of a
    // layer. Throws as enclosing for a node outside every layer.
    static bool isPointEditable(const hmi::param::Param *node);
    // The layer's snapToData for one of its points; false for any other
    // node, also one that lies in no layer.
    static bool snapToDataOf(const hmi::param::Param *node);
    // The flag member of the source scan's structure.
    static bool sourceScanFlag(const hmi::param::Param *node);
    static void watchSourceScanFlag(const hmi::param::Param *node, hmi::param::Param *observer);
    // True when the source scan's flag is clear or the layer is a
    // rectangle box (kind 6).
    static bool scanFlagOffOrKindSix(const hmi::param::Param *node);
    // While the layer follows its source, the point takes the source view's
    // index and scan positions; a layer that was not moved before is not
    // marked moved after.
    static void followSourcePosition(CursorMeasurements *point);
    // The point watches the members of its source scan and source view that
    // its place depends on; a failure is logged, the watches made stay.
    static void watchSourceScan(CursorMeasurements *point);
    // The observer watches what a gate's place and detection follow: the
    // sample indexes of points 0 and 1 while the gate stays where it was put
    // (mode 0), the level of point 0, the trigger, then absoluteDetection,
    // syncMode and syncOffset.
    static void watchPositionMembers(const TwoPointCursorProperties &layer, hmi::param::Param *observer);

private:
    friend class LayerEditScope;
    void beginEdit(int mode);
    void endEdit();

    hmi::param::Leaf *m_kind;
    hmi::param::Leaf *m_id;
    hmi::param::BoolValueLeaf *m_moved;
    hmi::param::Leaf *m_shortText;
    hmi::param::Leaf *m_title;
    SyncMode *m_syncMode;
    hmi::param::BoolValueLeaf *m_levelFollowsPeak;
    hmi::param::BoolValueLeaf *m_locked;
    hmi::param::BoolValueLeaf *m_snapToData;
    hmi::param::ParamRef *m_source;
    Referenced *m_referenced;
    ScanValue *m_scanValue;
    ScanMode *m_scanMode;
    hmi::param::Leaf *m_color;
    hmi::param::BoolValueLeaf *m_blink;
    SyncOffset *m_syncOffset;
    PointList *m_points;
    PointCount *m_pointCount;
    LayerFlagParamB *m_followSource;
    hmi::param::BoolValueLeaf *m_detectionHeld;
    BoundedCursorParams *m_heldPeak;
    hmi::param::BoolValueLeaf *m_peakFound;
    BoundedCursorParams *m_currentPeak;
    hmi::param::BoolValueLeaf *m_focused;
    Width *m_width;
    Length *m_length;
    AbsoluteDetection *m_absoluteDetection;

    AxisPair m_axes;
    // The source's target and its cast, kept while the reference gives that
    // target: the guard drops it when the node goes, so a new node at the
    // same address is cast afresh.
    mutable QPointer<hmi::param::Param> m_sourceViewTarget;
    mutable DataViewParams *m_sourceViewCast = nullptr;
    double m_spanFirst = 0.0;
    double m_spanSecond = 0.0;
    unsigned m_editDepth = 0;
    int m_editMode = 0;
};
