#pragma once

#include "config/scan/kindtaggednode.h" // the scan is held by a guarded pointer
#include "config/views/dataviewparamsfwd.h"
#include "config/views/layerreference.h"
#include "config/views/viewparams.h"

#include "param/catalogue/viewentryparents.h" // the readout members
#include "param/catalogue/viewlayerentries.h" // the member rows
#include "param/values/boolvalueleaf.h"       // the readout members
#include "param/values/valueleaf.h"           // the readout members

#include <QPointer>

#define QUILLON_DATA_VIEW_AXIS_VALUE(Name, Row)                                                                        \
    class Name : public Parameter::Row                                                                                 \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Parameter::Row)                                                                           \
                                                                                                                       \
    public:                                                                                                            \
        using Row::Row;                                                                                                \
        ~Name() override;                                                                                              \
        QString displayName() const override;                                                                          \
    };

// The structure of one 2D data view: the base's members, the view type, the
// master and reference cursors (layers of the file's cursor list), five axis
// values, the display options and the probe position shown. Beside its
// members it keeps, unsaved, the widget that owns it, the scan it shows and
// the frame count of its file.
class DataViewParams : public ViewParams
{
    HMI_PARAM_TYPE(DataViewParams, ViewParams)

public:
    // A cursor reference into the cursor list of the view collection (the
    // structure's grandparent); empty, that is unset, until a cursor is
    // chosen.
    class CursorReference : public LayerReference
    {
        HMI_PARAM_TYPE(CursorReference, LayerReference)

    public:
        CursorReference(DataViewParams *view, const QString &name);
        ~CursorReference() override;

        // The unset value: no cursor chosen.
        QString defaultValue() const override { return QString(); }
    };

    // The master cursor: the layer whose position the view follows.
    class MasterCursor : public CursorReference
    {
        HMI_PARAM_TYPE(MasterCursor, CursorReference)

    public:
        using CursorReference::CursorReference;
        ~MasterCursor() override;
        QString displayName() const override;
    };

    // The reference cursor: offers "no cursor" before the cursors of the list.
    class ReferenceCursor : public CursorReference
    {
        HMI_PARAM_TYPE(ReferenceCursor, CursorReference)

    public:
        using CursorReference::CursorReference;
        ~ReferenceCursor() override;
        QString displayName() const override;

        hmi::param::NamedValueList allowedValues(bool filter) const override;
        // The name of the first choice, which leaves the reference unset.
        static QString noCursorName();
    };

    // The axis values of the view, each with a label of its own.
    QUILLON_DATA_VIEW_AXIS_VALUE(UltrasoundAxisValue, EntryA031)
    QUILLON_DATA_VIEW_AXIS_VALUE(ScanAxisPosition, EntryA033)
    QUILLON_DATA_VIEW_AXIS_VALUE(IndexAxisReference, EntryA034)
    QUILLON_DATA_VIEW_AXIS_VALUE(AmplitudeValue, EntryA035)

    // The view types whose data are bound to a gate of the view's scan.
    static bool isGateBoundViewType(int viewType);

    DataViewParams(hmi::param::Param *parent, const QString &name);
    ~DataViewParams() override;

    QString elementTypeName() const override { return typeName(); }
    int structureKind() const override { return DataViewStructure; }

    // The structure that holds a member: HException code 3 when the member
    // has no parent, null when the parent is no 2D data view structure.
    static DataViewParams *ofMember(const hmi::param::Param *member);

    // The view type id (0 to 33), under the lock.
    int viewType() const;

    // The scale of the palette range values of a depth display
    // (depthAmplitude 1): per cent of the depth range.
    static constexpr double depthRangeScale = 100.0;
    // The palette scale that the two palette range values are fractions
    // of: depthRangeScale while the options show depth, else the full scale
    // of the amplitudes (globalViewDefaultsValue). Under the lock.
    double kindValueOfOwner() const;
    hmi::param::Leaf *viewTypeLeaf() const { return m_viewType; }
    MasterCursor *masterCursor() const { return m_masterCursor; }
    ReferenceCursor *referenceCursor() const { return m_referenceCursor; }
    DataViewOptions *options() const { return m_options; }
    // The probe position that the view shows.
    LayerMemberNode *dataPosition() const { return m_dataPosition; }
    // What the cursors of the view read: 1 shows the second-axis readouts
    // in their position labels; set, the readout's sample indexes are not
    // offset by the view's; while the form text holds its default, the
    // readout reports data indexes, otherwise coordinates.
    hmi::param::ValueLeaf<hmi::param::IntKindA> *displayMode() const { return m_displayMode; }
    hmi::param::BoolValueLeaf *absoluteSampleIndex() const { return m_absoluteSampleIndex; }
    hmi::param::LeafParam<hmi::param::TextKind> *readoutFormText() const { return m_readoutFormText; }
    static constexpr int secondAxisDisplayMode = 1;

    // The view-kind predicates, each reading the view type under the lock.
    bool isGateBoundViewKind() const;
    bool isViewKindInSetA() const;
    bool isViewKindInSetB() const;
    bool isViewKind27() const;

    // Whether the view takes the cursor layer: any layer unless the view is
    // bound to a gate, then only a gate cursor of the view's own scan.
    bool acceptsCursor(hmi::param::Param *layer) const;
    // Whether the layer is a gate cursor of the view's own scan, whatever
    // the view type.
    bool acceptsOwnScanGateCursor(hmi::param::Param *layer) const;

    // Unsaved fields.
    QObject *widget() const { return m_widget.data(); }
    void setWidget(QObject *widget) { m_widget = widget; }
    KindTaggedNode *scan() const { return m_scan.data(); }
    // The amplitude thresholds of the options follow the scan's
    // rectification (DataViewOptions::followScan).
    void setScan(KindTaggedNode *scan);
    // The frames of the view's file; the visible frame count follows it.
    unsigned frameCount() const { return m_frameCount; }
    void setFrameCount(unsigned count);

private:
    hmi::param::Leaf *m_viewType;
    MasterCursor *m_masterCursor;
    ReferenceCursor *m_referenceCursor;
    DataViewOptions *m_options;
    LayerMemberNode *m_dataPosition;
    hmi::param::ValueLeaf<hmi::param::IntKindA> *m_displayMode;
    hmi::param::BoolValueLeaf *m_absoluteSampleIndex;
    hmi::param::LeafParam<hmi::param::TextKind> *m_readoutFormText;
    QPointer<QObject> m_widget;
    QPointer<KindTaggedNode> m_scan;
    unsigned m_frameCount = 0;
};

// The full scale of the amplitudes that the views show, in per cent: the
// preferences' amplitude range factor times 100 (the normal factor without
// preferences). Under the lock.
double globalViewDefaultsValue();

#undef QUILLON_DATA_VIEW_AXIS_VALUE
