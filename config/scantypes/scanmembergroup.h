#pragma once

#include "config/encoders/encodervalueleaf.h" // the members' display sources
#include "config/part/partdependentparam.h"   // a member's class

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/core/param.h"
#include "param/enums/thinenumleaves.h"

class ScanConfig;

// The values of the scan member group, in millimetres, decibels per
// millimetre and percent.
namespace scanmembergroup {
constexpr double kWindow = 10.0;
constexpr double kWindowLimit = 1000.0;
constexpr double kOffset = 2.0;
constexpr double kSlope = 1.0;
constexpr double kAttenuation = 0.02;
// The old value texts that the choices of older files may carry.
constexpr const char *kOldTableModeText = "Table";
constexpr const char *kOldGateModeText = "Auto";
} // namespace scanmembergroup

using ScanFixedUnitLevel = EncoderValueLeaf<LinkableDoubleDeltaParam>;
using ScanDisplayedLength = EncoderValueLeaf<DoubleUpsilonParam, EncoderLengthConversion>;
using ScanDisplayedWidth = EncoderValueLeaf<LengthLeaf, EncoderLengthConversion>;
using ScanDisplayedAttenuation =
    EncoderValueLeaf<DoubleTauParam, EncoderUnitConversion<hmi::param::kDecibelPerLengthUnits>>;

namespace Parameter {

// The gate mode of the member group: 0 and 2 measure in depth; 1 is not
// offered. Elements of versions 0 and 1 may carry an old text for value 2.
QUILLON_CATALOGUE_CLASS(
    ScanThreeWayChoice, hmi::param::EnumParam<ThreeWayChoiceR>,
    QUILLON_LABELS("Gate mode") QUILLON_DESCRIPTION("What the gates of the curve measure")
        QUILLON_FLAGS(EditableInModeOne) QUILLON_VERSION(2) ThreeWayChoiceR defaultValue()
            const override { return ThreeWayChoiceR(2); } bool accept(const ThreeWayChoiceR &value) const override;
    void readXml(const QDomElement &element) override;)

} // namespace Parameter

// The members of the scan member group that carry no behaviour of their own
// beyond their row, and those that do (declared in the row, defined with the
// group): X(Name, Parent, members), in the order in which the group builds
// them (the gate mode and the part dependence are built between them).
#define QUILLON_SCAN_MEMBER_GROUP_ENTRIES(X)                                                                           \
    X(CurveMode, hmi::param::EnumParam<ThreeWayChoiceS>,                                                               \
      QUILLON_LABELS("Curve mode") QUILLON_DESCRIPTION("How the curve is drawn over the beams")                        \
          QUILLON_FLAGS(EditableInModeOne) QUILLON_VERSION(2) ThreeWayChoiceS defaultValue() const override;           \
      bool accept(const ThreeWayChoiceS &value) const override;                                                        \
      void watchedParamChanged(hmi::param::Param *source) override;                                                    \
      void readXml(const QDomElement &element) override;)                                                              \
    X(AutoRefresh, FlagLeaf, )                                                                                         \
    X(ShowEnvelope, FlagLeaf,                                                                                          \
      QUILLON_LABELS("Envelope") QUILLON_DESCRIPTION("Shows the envelope of the signal")                               \
          QUILLON_FLAGS(EditableInModeOne) void watchedParamChanged(hmi::param::Param *source) override;)              \
    X(ReferenceGain, DoublePhiParam,                                                                                   \
      QUILLON_LABEL("Reference gain") QUILLON_SECOND_LABEL("Gain of the reference")                                    \
          QUILLON_DESCRIPTION("Gain at which the reference was recorded") QUILLON_DEFAULT(0.0)                         \
              QUILLON_FLAGS(EditableInModeOne))                                                                        \
    X(ShowPeaks, FlagLeaf,                                                                                             \
      QUILLON_LABEL("Peaks") QUILLON_SECOND_LABEL("Show the peaks")                                                    \
          QUILLON_DESCRIPTION("Marks the highest echo of each trace")                                                  \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree))                              \
    X(HoldPeaks, FlagLeaf,                                                                                             \
      QUILLON_LABELS("Hold peaks") QUILLON_DESCRIPTION("Keeps the highest echo seen")                                  \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(CurveLevel, ScanFixedUnitLevel,                                                                                  \
      QUILLON_LABELS("Curve level") QUILLON_DESCRIPTION("Level of the curve at the reference")                         \
          QUILLON_DEFAULT(scanmembergroup::kWindow) QUILLON_FLAGS(EditableInModeOne | EditorBinding))                  \
    X(Attenuation, ScanDisplayedAttenuation,                                                                           \
      QUILLON_LABEL("Attenuation") QUILLON_SECOND_LABEL("Material attenuation")                                        \
          QUILLON_DESCRIPTION("Attenuation of the sound in the part") QUILLON_DECIMALS(4)                              \
              QUILLON_DEFAULT(scanmembergroup::kAttenuation) QUILLON_FLAGS(EditableInModeOne | EditorBinding))         \
    X(PartDependence, PartDependentParam,                                                                              \
      QUILLON_LABELS("Part dependence") QUILLON_DESCRIPTION("Whether the curve depends on the part and is checked"))   \
    X(WindowStart, ScanDisplayedLength,                                                                                \
      QUILLON_LABELS("Window start") QUILLON_DESCRIPTION("Start of the evaluated window")                              \
          QUILLON_DEFAULT(scanmembergroup::kWindow) QUILLON_FLAGS(EditableInModeOne)                                   \
              QUILLON_MAXIMUM(scanmembergroup::kWindowLimit))                                                          \
    X(WindowWidth, ScanDisplayedWidth,                                                                                 \
      QUILLON_LABELS("Window width") QUILLON_DESCRIPTION("Width of the evaluated window")                              \
          QUILLON_DEFAULT(scanmembergroup::kWindow) QUILLON_FLAGS(EditableInModeOne)                                   \
              QUILLON_MAXIMUM(scanmembergroup::kWindowLimit))                                                          \
    X(WindowOffset, ScanDisplayedLength,                                                                               \
      QUILLON_LABELS("Window offset") QUILLON_DESCRIPTION("Offset of the window from the surface echo")                \
          QUILLON_DEFAULT(scanmembergroup::kOffset) QUILLON_FLAGS(EditableInModeOne)                                   \
              QUILLON_MAXIMUM(scanmembergroup::kWindowLimit))                                                          \
    X(WindowSlope, ScanFixedUnitLevel,                                                                                 \
      QUILLON_LABEL("Slope") QUILLON_SECOND_LABEL("Window slope")                                                      \
          QUILLON_DESCRIPTION("Change of the window along the scan") QUILLON_DEFAULT(scanmembergroup::kSlope)          \
              QUILLON_FLAGS(EditableInModeOne) QUILLON_MINIMUM(0.0))

#define QUILLON_SCAN_MEMBER_GROUP_MEMBER(Name, Parent, members)                                                        \
    QUILLON_NESTED_CATALOGUE_CLASS(ScanMemberGroup, Name, Parent, members)

// A group of members of a scan's configuration: how its curve is drawn and
// gated, what a trace shows and the window that is evaluated. The curve mode
// follows the scan's kind, table flag and user type, the envelope switch
// the scan's primary selector; the group is checked only while its part
// dependence says so.
class ScanMemberGroup : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanMemberGroup, hmi::param::Param)

public:
    QUILLON_SCAN_MEMBER_GROUP_ENTRIES(QUILLON_SCAN_MEMBER_GROUP_MEMBER)

    // Under a scan element, whose structure it reads.
    ScanMemberGroup(hmi::param::Param *parent, const QString &name);
    ~ScanMemberGroup() override;

    QString elementTypeName() const override { return typeName(); }
    // Valid without looking at the members while the part dependence is 0.
    int preValidate(QString *message) override;

    // The scan structure of the scan element above the member's group.
    // Throws HException (code 3) naming the member when it or its group has
    // no parent.
    static ScanConfig *owningScanOf(const hmi::param::Param *member);
    // The scan's primary selector, which the envelope switch follows.
    static hmi::param::Param *primarySelectorOf(ScanConfig *scan);

    CurveMode *curveMode() const { return m_curveMode; }
    AutoRefresh *autoRefresh() const { return m_autoRefresh; }
    Parameter::ScanThreeWayChoice *gateMode() const { return m_gateMode; }
    ShowEnvelope *showEnvelope() const { return m_showEnvelope; }
    ReferenceGain *referenceGain() const { return m_referenceGain; }
    ShowPeaks *showPeaks() const { return m_showPeaks; }
    HoldPeaks *holdPeaks() const { return m_holdPeaks; }
    CurveLevel *curveLevel() const { return m_curveLevel; }
    Attenuation *attenuation() const { return m_attenuation; }
    PartDependence *partDependence() const { return m_partDependence; }
    WindowStart *windowStart() const { return m_windowStart; }
    WindowWidth *windowWidth() const { return m_windowWidth; }
    WindowOffset *windowOffset() const { return m_windowOffset; }
    WindowSlope *windowSlope() const { return m_windowSlope; }

private:
    CurveMode *m_curveMode;
    AutoRefresh *m_autoRefresh;
    Parameter::ScanThreeWayChoice *m_gateMode;
    ShowEnvelope *m_showEnvelope;
    ReferenceGain *m_referenceGain;
    ShowPeaks *m_showPeaks;
    HoldPeaks *m_holdPeaks;
    CurveLevel *m_curveLevel;
    Attenuation *m_attenuation;
    PartDependence *m_partDependence;
    WindowStart *m_windowStart;
    WindowWidth *m_windowWidth;
    WindowOffset *m_windowOffset;
    WindowSlope *m_windowSlope;
    // Every member in the order of building; deleted in reverse.
    QList<hmi::param::Param *> m_members;
};

#undef QUILLON_SCAN_MEMBER_GROUP_MEMBER
