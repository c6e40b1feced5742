#pragma once

#include "config/part/partdependentparam.h" // a member's class

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/scanchoiceentries.h"
#include "param/core/param.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

using FocusModeParent = hmi::param::EnumParam<ThreeWayChoiceR>;

// The aperture and focus constants of the sub-group, in millimetres.
namespace scansubgroupgamma {
constexpr double kIndexedLimit = 200.0;
constexpr double kIndexedFloor = -200.0;
constexpr double kApertureStart = 1.0;
constexpr double kApertureLimit = 1000.0;
constexpr double kApertureStep = 0.5;
constexpr double kApertureEnd = 16.0;
constexpr double kFocusOffset = 3.0;
constexpr double kStepStart = 4.0;
// The length of the indexed value with member index 1; index 2 starts at twice it.
constexpr double kIndexedLength = 10.0;
// On a curved part with the third contact type, the indexed lengths start at
// their index times this share of the thickness, and reach it at most.
constexpr double kThicknessDivisor = 4.0;
// The share of the second length that the focus mode 2 focuses at.
constexpr double kSecondLengthShare = 0.5;
} // namespace scansubgroupgamma

// The length that the selection chooses: the second length when it is set,
// else the first. Throws HException code 3 outside the sub-group.
#define QUILLON_OFFERS_SELECTED_LENGTH double selectedLength() const;

// The type of the contact, which mirrors the first wedge of the scan's
// transmitting probe: 1 on a curved part for a scan of kind 0, 1 or 6,
// else 0 for kind 6 and 2 for the others. Kind 6 takes only 0, kind 5 only
// 0 and 2; a value that the wedge or the part contradicts is invalid, and
// is reset to the default when a watched setting changes.
#define QUILLON_FOLLOWS_CONTACT                                                                                        \
    ThreeWayChoiceR defaultValue() const override;                                                                     \
    bool accept(const ThreeWayChoiceR &value) const override;                                                          \
    bool isValid(QString *message = nullptr) override;                                                                 \
    void watchedParamChanged(hmi::param::Param *source) override;

// A focus offset shown scaled by the preferred amplitude range: its
// minimum is 0 while the scan's mode setting (the scan member that starts
// at 1) is not 0, else the class's own. A change of either moves an offset
// outside its range back to its default.
#define QUILLON_PREFERENCE_SCALED                                                                                      \
    double minimum() const override;                                                                                   \
    double displayFactor() const;                                                                                      \
    void watchedParamChanged(hmi::param::Param *source) override;

// The members of the sub-group whose classes sort with it, one row each in
// the order in which it builds them: X(Name, Parent, members). The two
// indexed values and the members of other classes are built between them.
#define QUILLON_SCAN_SUBGROUP_GAMMA_ENTRIES(X)                                                                         \
    X(FocusMode, FocusModeParent,                                                                                      \
      QUILLON_LABEL("Focus") QUILLON_SECOND_LABEL("Focus mode") QUILLON_DESCRIPTION("How the beams are focused")       \
          QUILLON_FLAGS(EditableInModeOne) QUILLON_FOLLOWS_CONTACT)                                                    \
    X(ApertureStart, DoubleBravoParam,                                                                                 \
      QUILLON_LABEL("First aperture") QUILLON_DESCRIPTION("Position of the first aperture")                            \
          QUILLON_DEFAULT(scansubgroupgamma::kApertureStart) QUILLON_FLAGS(EditableInModeOne | EditorBinding)          \
              QUILLON_MAXIMUM(scansubgroupgamma::kApertureLimit) QUILLON_MINIMUM(0.0)                                  \
                  QUILLON_STEP(scansubgroupgamma::kApertureStep))                                                      \
    X(ApertureEnd, DoubleBravoParam,                                                                                   \
      QUILLON_LABEL("Last aperture") QUILLON_DESCRIPTION("Position of the last aperture")                              \
          QUILLON_DEFAULT(scansubgroupgamma::kApertureEnd) QUILLON_FLAGS(EditableInModeOne | EditorBinding)            \
              QUILLON_MAXIMUM(scansubgroupgamma::kApertureLimit) QUILLON_MINIMUM(0.0)                                  \
                  QUILLON_STEP(scansubgroupgamma::kApertureStep))                                                      \
    X(FocusOffset, LinkableDoubleDeltaParam,                                                                           \
      QUILLON_LABELS("Focus offset") QUILLON_DESCRIPTION("Offset of the focus from its nominal depth")                 \
          QUILLON_DEFAULT(scansubgroupgamma::kFocusOffset) QUILLON_FLAGS(EditableInModeOne | EditorBinding)            \
              QUILLON_PREFERENCE_SCALED)                                                                               \
    X(StepStart, DoubleBravoParam,                                                                                     \
      QUILLON_LABEL("First step") QUILLON_DESCRIPTION("Position of the first step")                                    \
          QUILLON_DEFAULT(scansubgroupgamma::kStepStart) QUILLON_FLAGS(EditableInModeOne | EditorBinding)              \
              QUILLON_MAXIMUM(scansubgroupgamma::kApertureLimit) QUILLON_MINIMUM(0.0)                                  \
                  QUILLON_STEP(scansubgroupgamma::kApertureStep))                                                      \
    X(StepEnd, DoubleBravoParam,                                                                                       \
      QUILLON_LABEL("Last step") QUILLON_DESCRIPTION("Position of the last step")                                      \
          QUILLON_DEFAULT(scansubgroupgamma::kApertureEnd) QUILLON_FLAGS(EditableInModeOne | EditorBinding)            \
              QUILLON_MAXIMUM(scansubgroupgamma::kApertureLimit) QUILLON_MINIMUM(0.0)                                  \
                  QUILLON_STEP(scansubgroupgamma::kApertureStep))                                                      \
    X(SweepDirection, Parameter::SweepChoice,                                                                          \
      QUILLON_LABEL("Sweep") QUILLON_SECOND_LABEL("Sweep direction")                                                   \
          QUILLON_DESCRIPTION("Direction in which the apertures move") QUILLON_DEFAULT(0)                              \
              QUILLON_FLAGS(EditableInModeOne | EditorBinding) QUILLON_OFFERS_SELECTED_LENGTH)                         \
    X(FocusDepthValue, ComputedLengthLeaf,                                                                             \
      QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData) bool recompute() override;)                       \
    X(ElementPattern, Parameter::DetectionChoice,                                                                      \
      QUILLON_LABEL("Pattern") QUILLON_SECOND_LABEL("Element pattern")                                                 \
          QUILLON_DESCRIPTION("Order in which the elements fire") QUILLON_FLAGS(EditableInModeOne | EditorBinding))    \
    X(PartDependentState, PartDependentParam,                                                                          \
      QUILLON_LABELS("Part dependence") QUILLON_DESCRIPTION(                                                           \
          "Whether the focusing depends on the part") void watchedParamChanged(hmi::param::Param *source) override;)

class DoubleLeafIota;
class DoubleLeafPhi;
class FirstProbeRef;
class ScanConfig;

#define QUILLON_SCAN_SUBGROUP_GAMMA_MEMBER(Name, Parent, members)                                                      \
    QUILLON_NESTED_CATALOGUE_CLASS(ScanSubgroupGamma, Name, Parent, members)

// A sub-group of a scan's configuration: the focusing and the apertures of
// the beams, with the two lengths that the focus mode names in their labels.
class ScanSubgroupGamma : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanSubgroupGamma, hmi::param::Param)

public:
    QUILLON_SCAN_SUBGROUP_GAMMA_ENTRIES(QUILLON_SCAN_SUBGROUP_GAMMA_MEMBER)

    // The second and third members: one class, told apart by the member
    // index fixed when they are built (1 and 2).
    class SubgroupIndexedValue : public LengthLeaf
    {
        HMI_PARAM_TYPE(SubgroupIndexedValue, LengthLeaf)

    public:
        SubgroupIndexedValue(hmi::param::Param *parent, const QString &name, int memberIndex);
        ~SubgroupIndexedValue() override;

        // The sub-group's focus mode as shown, and the member index. Throws
        // HException code 3 without a parent.
        QString displayName() const override;
        QString translatedSecondText() const override { return displayName(); }
        // Names the member's place by an index word.
        QString descriptionText() const override;

        QString elementTypeName() const override { return typeName(); }
        int extraFlags() const override;
        // The index times the thickness share while the thickness holds
        // (the third contact type on a curved part, with a scan of kind 0, 1
        // or 6 in the configuration), else the index times the fixed length.
        double defaultValue() const override;
        // The thickness while it holds, else the fixed limit.
        double maximum() const override;
        double minimum() const override { return scansubgroupgamma::kIndexedFloor; }
        // A length beyond its maximum goes back to its default.
        void watchedParamChanged(hmi::param::Param *source) override;

        int memberIndex() const { return m_memberIndex; }

    private:
        // The part's thickness while it bounds the length, else nothing.
        bool thicknessBound(double *thickness) const;

        int m_memberIndex;
    };

    ScanSubgroupGamma(hmi::param::Param *parent, const QString &name);
    ~ScanSubgroupGamma() override;
    QString elementTypeName() const override { return typeName(); }

    // The scan structure of the scan element that holds the sub-group; null
    // while it lies in no scan.
    ScanConfig *owningScan() const;
    // The paths of the transmitting probe that the type follows: its list
    // of wedges and the type of the first wedge.
    static const QList<QStringList> &wedgePaths();
    // The scan member that the focus offsets follow: the mode setting that
    // the scan builds with the value 1. Null while the sub-group lies in no
    // scan.
    hmi::param::Leaf *scanModeSetting() const;

    FocusMode *focusMode() const { return m_focusMode; }
    SubgroupIndexedValue *firstLength() const { return m_firstLength; }
    SubgroupIndexedValue *secondLength() const { return m_secondLength; }
    // The length that the focus mode uses: the first length, the second one
    // scaled, or the part's thickness.
    FocusDepthValue *effectiveLength() const { return m_effectiveLength; }
    ApertureStart *apertureStart() const { return m_apertureStart; }
    ApertureEnd *apertureEnd() const { return m_apertureEnd; }
    FocusOffset *firstOffset() const { return m_firstOffset; }
    StepStart *stepStart() const { return m_stepStart; }
    StepEnd *stepEnd() const { return m_stepEnd; }
    FocusOffset *secondOffset() const { return m_secondOffset; }
    SweepDirection *lengthSelection() const { return m_lengthSelection; }
    hmi::param::DoubleValueLeafAlpha *firstShownValue() const { return m_firstShownValue; }
    hmi::param::DoubleValueLeafAlpha *secondShownValue() const { return m_secondShownValue; }
    DoubleLeafIota *companionValue() const { return m_companionValue; }
    DoubleLeafPhi *plainValue() const { return m_plainValue; }
    PartDependentState *partDependentState() const { return m_partDependentState; }

private:
    FocusMode *m_focusMode;
    SubgroupIndexedValue *m_firstLength;
    SubgroupIndexedValue *m_secondLength;
    ApertureStart *m_apertureStart;
    ApertureEnd *m_apertureEnd;
    FocusOffset *m_firstOffset;
    StepStart *m_stepStart;
    StepEnd *m_stepEnd;
    FocusOffset *m_secondOffset;
    SweepDirection *m_lengthSelection;
    hmi::param::DoubleValueLeafAlpha *m_firstShownValue;
    hmi::param::DoubleValueLeafAlpha *m_secondShownValue;
    DoubleLeafIota *m_companionValue;
    DoubleLeafPhi *m_plainValue;
    FocusDepthValue *m_effectiveLength;
    PartDependentState *m_partDependentState;
    FirstProbeRef *m_transmitter = nullptr;
    // Every member in the order of building; deleted in reverse.
    QList<hmi::param::Param *> m_members;
};

#undef QUILLON_SCAN_SUBGROUP_GAMMA_MEMBER
