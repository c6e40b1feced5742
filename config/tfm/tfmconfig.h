#pragma once

#include "param/catalogue/tfmsettingsentries.h"
#include "param/enums/propagationmode.h" // the modes its callers compare

#include <QVector>

struct PathLegs;
struct ProbePositionRecord;
class RoiBoxNode;
class ScanConfig;
class TfmBox;

#define QUILLON_TFM_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(TfmConfig, Name, Parent, members)

// The TFM settings of a scan: the propagation modes imaged and whether
// several are combined, the region of interest, the grid resolutions, the
// frame range and the box they make. The scan structure that owns the group gives it its name and
// an attribute word that the mode members keep.
class TfmConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(TfmConfig, hmi::param::Param)

public:
    QUILLON_TFM_SETTINGS_ENTRIES(QUILLON_TFM_MEMBER)

    // The region of interest. Its index range and its depth range are at
    // least the gap wide. By default the index range spans the receiving
    // probe's active elements (measured from the array's centre: the start
    // factor for the first element's edge, the end factor for the last's),
    // and each grid step is the end factor times the sound velocity (mm/µs)
    // over the frequency (Hz) divided by the divisor: a quarter of the
    // wavelength in millimetres. One
    // direct mode alone may image deeper than the thickness, by the factor.
    static constexpr double roiGap = 1.0;
    static constexpr double roiScale = 1.0;
    static constexpr double roiStartFactor = -0.5;
    static constexpr double roiEndFactor = 0.5;
    static constexpr double roiFrequencyDivisor = 5.0e5;
    static constexpr double roiDirectDepthFactor = 1.5;
    // The extent of the box before the lengths first make one.
    static constexpr double roiInitialBoxValue = 1.0;
    // The class version of the mode members: older ones held names that
    // are no longer modes.
    static constexpr unsigned modeMemberVersion = 3;

    // Whether the modes are combined. Shown enabled while it is on.
    class IntermodeToggle : public FlagLeaf
    {
        HMI_PARAM_TYPE(IntermodeToggle, FlagLeaf)

    public:
        using FlagLeaf::FlagLeaf;
        ~IntermodeToggle() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    };

    // What the four mode members share: the attribute word of the group and
    // the reading of older documents, whose obsolete names are mapped to
    // modes (or refused in a file that holds acquisition data).
    template <typename Base>
    class ModeMember : public Base
    {
    public:
        template <typename... Args>
        ModeMember(int attributeWord, Args &&...args)
            : Base(std::forward<Args>(args)...)
            , m_attributeWord(attributeWord)
        {
        }

        unsigned version() const override { return modeMemberVersion; }
        void readXml(const QDomElement &element) override;
        int attributeWord() const { return m_attributeWord; }

    private:
        int m_attributeWord;
    };

    // The first mode: any mode but "None".
    class PropagationModeLeaf : public ModeMember<hmi::param::LeafParam<SeventeenWayChoiceC>>
    {
        HMI_PARAM_TYPE(PropagationModeLeaf, hmi::param::LeafParam<SeventeenWayChoiceC>)

    public:
        PropagationModeLeaf(hmi::param::Param *parent, const QString &name, int attributeWord);
        ~PropagationModeLeaf() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        hmi::param::NamedValueList allowedValues(bool filter) const override;
    };

    // The second to fourth modes: used only while the modes are combined,
    // never one of the earlier modes (but "None", which they start at).
    class FollowingPropagationModeLeaf : public ModeMember<WavePath>
    {
    public:
        FollowingPropagationModeLeaf(TfmConfig *group, const QString &name, int flags, int attributeWord,
                                     const QString &label,
                                     const QList<hmi::param::EnumLeaf<SeventeenWayChoiceC> *> &earlier);
        ~FollowingPropagationModeLeaf() override;
        hmi::param::NamedValueList allowedValues(bool filter) const override;
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
        int preValidate(QString *message) override;
        // A change of the combination or of an earlier mode makes the member
        // judged again in that transaction.
        void watchedParamChanged(hmi::param::Param *source) override;

    private:
        TfmConfig *m_group;
        QList<hmi::param::EnumLeaf<SeventeenWayChoiceC> *> m_earlier;
    };

    // The modes imaged, in member order: mode 1 alone, or every mode that is
    // not "None" while the modes are combined, held as the grid node's items.
    // Invalid when a mode repeats. A refused transaction leaves it dirty: it
    // may have computed from the modes that the refusal restores.
    class ActivePropagationModes : public TfmGridNode
    {
    public:
        ActivePropagationModes(TfmConfig *group, const QString &name);
        ~ActivePropagationModes() override;
        bool compute() override;

        QVector<qint32> modes();
        bool isSingleMode();
        bool isMultiModeActive();
        int refreshedItemCount();
        // The legs of every active mode, in order, at the part's longitudinal
        // and transverse velocities, after the wedge at its velocity. A mode
        // whose path has a leg of no wave (None) throws std::out_of_range.
        QVector<PathLegs> buildRoiItemList(double longitudinal, double transverse, double wedge);
        // Mode 1's name, then, while combined, "+" and the name of every
        // later mode that is not "None".
        QString describePropagationModes();

    private:
        TfmConfig *m_group;
    };

    class PropagationModesText : public ComputedTextLeaf
    {
        HMI_PARAM_TYPE(PropagationModesText, ComputedTextLeaf)

    public:
        PropagationModesText(TfmConfig *group, const QString &name);
        ~PropagationModesText() override;
        QString elementTypeName() const override { return typeName(); }

    protected:
        bool recompute() override;

    private:
        TfmConfig *m_group;
    };

    // owner: the scan structure that holds the group; attributeWord: 1 for
    // an FMC scan, 17 for a TFM scan.
    TfmConfig(hmi::param::Param *parent, const QString &name, ScanConfig *owner = nullptr, int attributeWord = 1);
    ~TfmConfig() override;

    QString elementTypeName() const override { return typeName(); }

    ScanConfig *owner() const { return m_owner; }
    IntermodeToggle *intermodeToggle() const { return m_intermode; }
    // The four mode members, 0 to 3.
    hmi::param::EnumLeaf<SeventeenWayChoiceC> *propagationMode(int index) const { return m_modes.at(index); }
    ActivePropagationModes *activePropagationModes() const { return m_active; }
    PropagationModesText *propagationModesText() const { return m_text; }
    RoiMinIndex *roiMinIndex() const { return m_roiMinIndex; }
    RoiMaxIndex *roiMaxIndex() const { return m_roiMaxIndex; }
    RoiMinDepth *roiMinDepth() const { return m_roiMinDepth; }
    RoiMaxDepth *roiMaxDepth() const { return m_roiMaxDepth; }
    DepthResolution *roiDepthResolution() const { return m_roiDepthResolution; }
    IndexResolution *roiIndexResolution() const { return m_roiIndexResolution; }
    FirstPoint *roiFirstScanFrame() const { return m_roiFirstScanFrame; }
    PointCount *roiLastScanFrame() const { return m_roiLastScanFrame; }
    LastPoint *roiFirstIndexFrame() const { return m_roiFirstIndexFrame; }
    FrameCount *roiLastIndexFrame() const { return m_roiLastIndexFrame; }
    RoiBoxNode *roiBox() const { return m_roiBox; }

    // The box's columns and rows, the box brought up to date first. Throw
    // std::runtime_error for a range or step that cannot be counted.
    int roiIndexPointCount() const;
    int roiDepthPointCount() const;
    // The box moved along the index axis for the probe.
    TfmBox shiftedRoiBox(const ProbePositionRecord &record) const;

private:
    ScanConfig *m_owner;
    IntermodeToggle *m_intermode = nullptr;
    QList<hmi::param::EnumLeaf<SeventeenWayChoiceC> *> m_modes;
    ActivePropagationModes *m_active = nullptr;
    PropagationModesText *m_text = nullptr;
    RoiMinIndex *m_roiMinIndex = nullptr;
    RoiMaxIndex *m_roiMaxIndex = nullptr;
    RoiMinDepth *m_roiMinDepth = nullptr;
    RoiMaxDepth *m_roiMaxDepth = nullptr;
    DepthResolution *m_roiDepthResolution = nullptr;
    IndexResolution *m_roiIndexResolution = nullptr;
    FirstPoint *m_roiFirstScanFrame = nullptr;
    PointCount *m_roiLastScanFrame = nullptr;
    LastPoint *m_roiFirstIndexFrame = nullptr;
    FrameCount *m_roiLastIndexFrame = nullptr;
    RoiBoxNode *m_roiBox = nullptr;
};

#undef QUILLON_TFM_MEMBER
