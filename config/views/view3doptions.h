#pragma once

#include "config/views/viewoptionsbase.h"

#include "param/catalogue/view3doptionentries.h" // the member rows
#include "param/values/leafcompanion.h"          // the beam index's unit holder

#define QUILLON_VIEW_3D_ITEM_REFERENCE(Name, Row)                                                                      \
    class Name : public Parameter::Row                                                                                 \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Parameter::Row)                                                                           \
                                                                                                                       \
    public:                                                                                                            \
        using ItemRow = Parameter::Row;                                                                                \
        using Row::Row;                                                                                                \
        ~Name() override;                                                                                              \
        void watchedParamChanged(hmi::param::Param *source) override;                                                  \
    };

#define QUILLON_VIEW_3D_DIVERGENCE_OPTION(Name, Row)                                                                   \
    class Name : public Parameter::Row                                                                                 \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Parameter::Row)                                                                           \
                                                                                                                       \
    public:                                                                                                            \
        using Row::Row;                                                                                                \
        ~Name() override;                                                                                              \
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;                                 \
    };

#define QUILLON_VIEW_3D_MODE_OPTION(Name, Row)                                                                         \
    class Name : public Parameter::Row                                                                                 \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Parameter::Row)                                                                           \
                                                                                                                       \
    public:                                                                                                            \
        using Row::Row;                                                                                                \
        ~Name() override;                                                                                              \
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;                                 \
    };

// The options of the 3D part view: what the scene draws, how it is oriented,
// the scan and probe it follows, the beam it highlights and the number of
// skips it draws. The number of skips is mirrored into the preferences'
// default, from which every new 3D view starts.
class View3DOptions : public ViewOptionsBase
{
    HMI_PARAM_TYPE(View3DOptions, Parameter::EntryB008)

public:
    // The number of skips: follows the preferences' default whenever the
    // default or the display mode changes.
    class NbSkips : public Parameter::View3DNbSkips
    {
        HMI_PARAM_TYPE(NbSkips, Parameter::View3DNbSkips)

    public:
        using View3DNbSkips::View3DNbSkips;
        ~NbSkips() override;
        void watchedParamChanged(hmi::param::Param *source) override;
    };

    // The highlighted beam: from 0 to the last beam of the scan that the
    // scan item designates; out of that range it returns to 0.
    class BeamIndex : public Parameter::View3DBeamIndex
    {
        HMI_PARAM_TYPE(BeamIndex, Parameter::View3DBeamIndex)

    public:
        // What editors show of the beam index: the index itself, within the
        // limit that the beams of the designated scan give.
        class UnitHolder : public hmi::param::LeafCompanion<ComputedCursorLeaf>
        {
            HMI_PARAM_TYPE(UnitHolder, hmi::param::LeafCompanion<ComputedCursorLeaf>)

        public:
            using LeafCompanion::LeafCompanion;
            ~UnitHolder() override;
            int minimum() const override;
            // The last beam of the scan that the scan item designates; 0
            // without a scan or beams.
            int maximum() const override;
        };

        BeamIndex(hmi::param::Param *parent, const QString &name);
        ~BeamIndex() override;
        int minimum() const override { return integerConstant(0); }
        // The unit holder's limit.
        int maximum() const override { return unitHolder()->maximum(); }
        void watchedParamChanged(hmi::param::Param *source) override;

        UnitHolder *unitHolder() const { return static_cast<UnitHolder *>(traits()); }
    };

    // The references of the options: one that no longer designates a valid
    // target returns to its default.
    QUILLON_VIEW_3D_ITEM_REFERENCE(ScanItem, View3DScanItem)
    QUILLON_VIEW_3D_ITEM_REFERENCE(ProbeItem, View3DProbeItem)

    // The beam-spread drawings: available while both their option flags are
    // set, unless the beam divergence is 0 with both of its flags set.
    QUILLON_VIEW_3D_DIVERGENCE_OPTION(ScanArea, View3DScanArea)
    QUILLON_VIEW_3D_DIVERGENCE_OPTION(NearField, View3DNearField)

    // Options that the display mode makes available: the axes in the modes
    // below the first scene mode, and beyond only with the dimensions; the
    // heat-affected zone, while its first option flag is set, and the probe
    // separation only in the scene mode.
    QUILLON_VIEW_3D_MODE_OPTION(Axis, View3DAxis)
    QUILLON_VIEW_3D_MODE_OPTION(Haz, View3DHaz)
    QUILLON_VIEW_3D_MODE_OPTION(Pcs, View3DPcs)

    // The display mode in which the scene shows the zone and the separation.
    static constexpr int sceneDisplayMode = 3;
    // The display modes below this one show the axes whatever the dimensions.
    static constexpr int firstDimensionedDisplayMode = 2;

    static constexpr unsigned currentVersion = 2;
    // The key, under the preferences, of the default number of skips.
    static const char *const skipCountPreferenceKey;

    View3DOptions(hmi::param::Param *parent, const QString &name);
    ~View3DOptions() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return currentVersion; }
    void readXml(const QDomElement &element) override;

    // The setter of the number of skips: stores the value in the leaf and
    // then in the preferences' default. False, with nothing stored, when the
    // leaf is locked by another transaction or holds the value already.
    static bool setIntAndMirrorDefault(hmi::param::Leaf *leaf, int value);
    // The preferences' default number of skips, null without preferences or
    // without that member.
    static hmi::param::Leaf *skipCountPreference();

    // The display-mode name of a version-1 document in today's names.
    static QString upgradedDisplayModeName(const QString &storedName);

    Parameter::View3DDisplayMode *displayMode() const { return m_displayMode; }
    NbSkips *nbSkips() const { return m_nbSkips; }
    ScanItem *scanItem() const { return m_scanItem; }
    ProbeItem *probeItem() const { return m_probeItem; }
    BeamIndex *beamIndex() const { return m_beamIndex; }

private:
    Parameter::View3DDisplayMode *m_displayMode;
    NbSkips *m_nbSkips;
    ScanItem *m_scanItem;
    ProbeItem *m_probeItem;
    BeamIndex *m_beamIndex;
};

#undef QUILLON_VIEW_3D_MODE_OPTION

#undef QUILLON_VIEW_3D_DIVERGENCE_OPTION

#undef QUILLON_VIEW_3D_ITEM_REFERENCE
