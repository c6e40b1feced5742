#pragma once

#include "config/views/viewoptionsbase.h"

#include "param/catalogue/view3doptionentries.h" // the member rows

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
        using View3DBeamIndex::View3DBeamIndex;
        ~BeamIndex() override;
        int minimum() const override { return integerConstant(0); }
        int maximum() const override;
        void watchedParamChanged(hmi::param::Param *source) override;
    };

    // The references of the options: one that no longer designates a valid
    // target returns to its default.
#define QUILLON_VIEW_3D_ITEM_REFERENCE(Name, Row)                                                  \
    class Name : public Parameter::Row                                                             \
    {                                                                                              \
        HMI_PARAM_TYPE(Name, Parameter::Row)                                                       \
                                                                                                   \
    public:                                                                                        \
        using ItemRow = Parameter::Row;                                                            \
        using Row::Row;                                                                            \
        ~Name() override;                                                                          \
        void watchedParamChanged(hmi::param::Param *source) override;                              \
    };
    QUILLON_VIEW_3D_ITEM_REFERENCE(ScanItem, View3DScanItem)
    QUILLON_VIEW_3D_ITEM_REFERENCE(ProbeItem, View3DProbeItem)
#undef QUILLON_VIEW_3D_ITEM_REFERENCE

    // The beam-spread drawings: available while both their option flags are
    // set, unless the beam divergence is 0 with both of its flags set.
#define QUILLON_VIEW_3D_DIVERGENCE_OPTION(Name, Row)                                               \
    class Name : public Parameter::Row                                                             \
    {                                                                                              \
        HMI_PARAM_TYPE(Name, Parameter::Row)                                                       \
                                                                                                   \
    public:                                                                                        \
        using Row::Row;                                                                            \
        ~Name() override;                                                                          \
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;             \
    };
    QUILLON_VIEW_3D_DIVERGENCE_OPTION(ScanArea, View3DScanArea)
    QUILLON_VIEW_3D_DIVERGENCE_OPTION(NearField, View3DNearField)
#undef QUILLON_VIEW_3D_DIVERGENCE_OPTION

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
