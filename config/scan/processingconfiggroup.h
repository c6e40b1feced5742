#pragma once

#include "config/part/partdependentparam.h" // a member's class

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/processinggroup.h"
#include "param/catalogue/scanchoiceentries.h"
#include "param/core/typedparamlist.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

using FilterShapeParent = hmi::param::EnumParam<ThreeWayChoiceF>;
using ElementModeParent = hmi::param::EnumParam<ThreeWayChoiceB>;
using ProcessingElementsParent = hmi::param::TypedParamList<ProcessingGroup>;

// The member's own enabled test: the group's first member, whatever asks.
#define QUILLON_ENABLED_BY_GROUP_FLAG bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

// The gain offset's reaction to the curve mode: none is no offset, and a
// mode that leaves the offset out of its range takes it to the minimum. Its
// range follows the effective diameter while it is enabled and editable.
#define QUILLON_FOLLOWS_CURVE_MODE                                                                                     \
    double minimum() const override;                                                                                   \
    double maximum() const override;                                                                                   \
    void watchedParamChanged(hmi::param::Param *source) override;

class FirstProbeRef;
class ScanConfig;
class SecondProbeRef;

// The switch goes off when the scan's primary selector leaves 2, and is
// invalid while on with a receiving probe whose near field is offered but 0.
#define QUILLON_NEEDS_RECEIVER_NEAR_FIELD                                                                              \
    bool isValid(QString *message = nullptr) override;                                                                 \
    void watchedParamChanged(hmi::param::Param *source) override;

namespace processingconfiggroup {
constexpr double kVelocity = 5.92;
constexpr double kVelocityLimit = 20.0;
constexpr double kVelocityFloor = 0.5;
constexpr double kStep = 0.01;
constexpr double kAttenuationLimit = 10.0;
constexpr double kCutLimit = 100.0;
constexpr double kCommonValue = 1.0;
// The velocity is in millimetres per microsecond, the probe's frequency in
// hertz.
constexpr double kMicrosecondsPerSecond = 1.0e6;
// The range of a value that follows the effective diameter, as shares of
// it, and the lowest value of one that cannot be edited.
constexpr double kDiameterLowerFactor = 0.1;
constexpr double kDiameterUpperFactor = 2.0;
constexpr double kFrozenFloor = 0.0;
} // namespace processingconfiggroup

// The members of the processing group, one row each in the order in which
// the group builds them: X(Name, Parent, members). The elements of the list
// are the group's processing steps.
#define QUILLON_PROCESSING_CONFIG_GROUP_ENTRIES(X)                                                                     \
    X(FilterEnabled, FlagLeaf,                                                                                         \
      QUILLON_LABELS("Filter") QUILLON_DESCRIPTION("Filters the signals before they are shown")                        \
          QUILLON_FLAGS(EditableInModeOne) QUILLON_NEEDS_RECEIVER_NEAR_FIELD)                                          \
    X(FilterAutomatic, FlagLeaf,                                                                                       \
      QUILLON_LABEL("Automatic") QUILLON_SECOND_LABEL("Automatic filter") QUILLON_GROUP_LABEL("Filter")                \
          QUILLON_FLAGS(EditableInModeOne) QUILLON_ENABLED_BY_GROUP_FLAG)                                              \
    X(Rectify, FlagLeaf,                                                                                               \
      QUILLON_LABEL("Rectify") QUILLON_SECOND_LABEL("Rectified signal")                                                \
          QUILLON_DESCRIPTION("Shows the absolute value of the signal") QUILLON_FLAGS(EditableInModeOne))              \
    X(FilterGain, DoublePhiParam, QUILLON_LABELS("Filter gain") QUILLON_FLAGS(EditableInModeOne))                      \
    X(FilterVelocity, DoubleIotaParam,                                                                                 \
      QUILLON_LABEL("Velocity") QUILLON_SECOND_LABEL("Filter velocity") QUILLON_DESCRIPTION(                           \
          "Velocity the filter assumes") QUILLON_DECIMALS(3) QUILLON_DEFAULT(processingconfiggroup::kVelocity)         \
          QUILLON_FLAGS(EditableInModeOne) QUILLON_MAXIMUM(processingconfiggroup::kVelocityLimit)                      \
              QUILLON_MINIMUM(processingconfiggroup::kVelocityFloor) QUILLON_STEP(processingconfiggroup::kStep))       \
    X(FilterAttenuation, DoubleKappaParam,                                                                             \
      QUILLON_LABEL("Attenuation") QUILLON_SECOND_LABEL("Attenuation corrected")                                       \
          QUILLON_DESCRIPTION("Attenuation corrected") QUILLON_DECIMALS(4) QUILLON_DEFAULT(0.0)                        \
              QUILLON_FLAGS(EditableInModeOne) QUILLON_MAXIMUM(processingconfiggroup::kAttenuationLimit)               \
                  QUILLON_MINIMUM(0.0) QUILLON_STEP(processingconfiggroup::kStep))                                     \
    X(FilterRatio, PlainDoubleLeaf, QUILLON_LABELS("Ratio"))                                                           \
    X(FilterThreshold, DoublePhiParam,                                                                                 \
      QUILLON_LABELS("Threshold") QUILLON_DESCRIPTION("Level below which the signal is suppressed")                    \
          QUILLON_FLAGS(EditableInModeOne) QUILLON_MAXIMUM(processingconfiggroup::kCutLimit))                          \
    X(FilterResponse, ComputedLengthLeaf,                                                                              \
      QUILLON_LABEL("Diameter") QUILLON_SECOND_LABEL("Effective diameter") QUILLON_DESCRIPTION(                        \
          "Effective diameter of the transmitting probe's element, from its near field") bool recompute() override;)   \
    X(FilterShape, FilterShapeParent,                                                                                  \
      QUILLON_LABEL("Shape") QUILLON_SECOND_LABEL("Filter shape") QUILLON_DESCRIPTION("Shape of the filter window")    \
          QUILLON_DEFAULT(0) QUILLON_FLAGS(EditableInModeOne))                                                         \
    X(FilterLowCut, LengthLeaf,                                                                                        \
      QUILLON_LABEL("Low cut") QUILLON_SECOND_LABEL("Lowest length kept")                                              \
          QUILLON_DESCRIPTION("Shorter structures are filtered out") QUILLON_DECIMALS(1) QUILLON_DEFAULT(0.0)          \
              QUILLON_FLAGS(EditableInModeOne) QUILLON_FOLLOWS_CURVE_MODE)                                             \
    X(CommonElementValue, LengthLeaf,                                                                                  \
      QUILLON_LABEL("Common value") QUILLON_SECOND_LABEL("Value of every element")                                     \
          QUILLON_DESCRIPTION("Applied by every element in the common mode") QUILLON_GROUP_LABEL("Elements")           \
              QUILLON_DECIMALS(1) QUILLON_DEFAULT(processingconfiggroup::kCommonValue)                                 \
                  QUILLON_FLAGS(EditableInModeOne | EditableInModeThree | EditorBinding)                               \
                      QUILLON_MAXIMUM(processingconfiggroup::kCutLimit))                                               \
    X(ElementLimit, UnsignedLeaf,                                                                                      \
      QUILLON_LABELS("Element limit") QUILLON_DESCRIPTION("Elements up to this index are applied")                     \
          QUILLON_GROUP_LABEL("Elements") QUILLON_DEFAULT(2) QUILLON_FLAGS(EditableInModeOne) QUILLON_MAXIMUM(3)       \
              QUILLON_MINIMUM(0) QUILLON_STEP(1))                                                                      \
    X(ElementMode, ElementModeParent,                                                                                  \
      QUILLON_LABELS("Element mode") QUILLON_DESCRIPTION("Where the elements take their values")                       \
          QUILLON_GROUP_LABEL("Elements") QUILLON_FLAGS(EditableInModeOne))                                            \
    X(ProcessingElements, ProcessingElementsParent, )                                                                  \
    X(ProcessingWindow, Parameter::WindowChoice,                                                                       \
      QUILLON_LABELS("Window") QUILLON_DESCRIPTION("Part of the trace that is processed")                              \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(PartDependence, PartDependentParam,                                                                              \
      QUILLON_LABELS("Part dependence")                                                                                \
          QUILLON_DESCRIPTION("Whether the evaluation depends on the part and is checked"))                            \
    X(ProcessingLogged, FlagLeaf,                                                                                      \
      QUILLON_LABEL("Log") QUILLON_SECOND_LABEL("Log the processing") QUILLON_DESCRIPTION(                             \
          "Writes every processing step to the log") QUILLON_GROUP_LABEL("Diagnostics")                                \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeThree | EditableInModeTwo | EditableWithAcquisitionData))

#define QUILLON_PROCESSING_CONFIG_GROUP_MEMBER(Name, Parent, members)                                                  \
    QUILLON_NESTED_CATALOGUE_CLASS(ProcessingConfigGroup, Name, Parent, members)

// The processing of a scan's amplitudes against reflector-size curves: the
// switch, the reference, the registration level, the sub-curves with their
// list of tolerances and the gains. The switch (the first member) governs
// the availability of the split, the sub-curve count, the units and the
// reference correction; the gain offset is available only with a curve mode.
class ProcessingConfigGroup : public hmi::param::Param
{
    HMI_PARAM_TYPE(ProcessingConfigGroup, hmi::param::Param)

public:
    QUILLON_PROCESSING_CONFIG_GROUP_ENTRIES(QUILLON_PROCESSING_CONFIG_GROUP_MEMBER)

    // The element mode in which every tolerance takes the common value.
    static constexpr int CommonElementMode = Parameter::ProcessingElementValue::kCommonElementMode;
    static constexpr int kToleranceCount = 3;
    static const char kTolerancePrefix[];

    ProcessingConfigGroup(hmi::param::Param *parent, const QString &name);
    ~ProcessingConfigGroup() override;
    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    // The probe values the effective diameter reads: the transmitting
    // probe's frequency and near field.
    static const QList<QStringList> &transmitterPaths();
    // Follows the scan: the effective diameter watches those values of the
    // transmitting probe and the reference itself, the switch the receiving
    // probe's near field and the scan's primary selector. The group
    // unregisters when it goes. Called once by the scan after building it.
    void followScan(ScanConfig *scan);
    // The scan's primary selector; null until the group follows a scan.
    hmi::param::Param *primarySelector() const { return m_primarySelector; }
    // The near field of the receiving probe; null without one.
    hmi::param::Param *receiverNearField() const;
    // 2 x sqrt(velocity x K / frequency x near field) of the transmitting
    // probe: the element diameter whose near field that is. 0 without a
    // probe (or a reference that reaches none), or while the frequency or
    // the product is not above 0.
    double transmitterDiameter() const;

    FilterEnabled *mainFlag() const { return m_mainFlag; }
    FilterAutomatic *split() const { return m_split; }
    Rectify *linear() const { return m_linear; }
    FilterGain *referenceGain() const { return m_referenceGain; }
    FilterVelocity *velocity() const { return m_velocity; }
    FilterAttenuation *attenuation() const { return m_attenuation; }
    FilterRatio *ratio() const { return m_ratio; }
    FilterThreshold *reflectorSize() const { return m_reflectorSize; }
    FilterResponse *effectiveDiameter() const { return m_effectiveDiameter; }
    FilterShape *curveMode() const { return m_curveMode; }
    FilterLowCut *gainOffset() const { return m_gainOffset; }
    CommonElementValue *commonElementValue() const { return m_commonElementValue; }
    ElementLimit *subCurveCount() const { return m_subCurveCount; }
    ElementMode *elementMode() const { return m_elementMode; }
    ProcessingElements *tolerances() const { return m_tolerances; }
    PartDependence *partDependence() const { return m_partDependence; }
    ProcessingLogged *referenceCorrection() const { return m_referenceCorrection; }

private:
    FilterEnabled *m_mainFlag;
    FilterAutomatic *m_split;
    Rectify *m_linear;
    FilterGain *m_referenceGain;
    FilterVelocity *m_velocity;
    FilterAttenuation *m_attenuation;
    FilterRatio *m_ratio;
    FilterThreshold *m_reflectorSize;
    FilterResponse *m_effectiveDiameter;
    FilterShape *m_curveMode;
    FilterLowCut *m_gainOffset;
    CommonElementValue *m_commonElementValue;
    ElementLimit *m_subCurveCount;
    ElementMode *m_elementMode;
    ProcessingElements *m_tolerances;
    PartDependence *m_partDependence;
    ProcessingLogged *m_referenceCorrection;
    FirstProbeRef *m_transmitter = nullptr;
    SecondProbeRef *m_receiver = nullptr;
    hmi::param::Param *m_primarySelector = nullptr;
    // Every member in the order of building; deleted in reverse.
    QList<hmi::param::Param *> m_members;
};

#undef QUILLON_PROCESSING_CONFIG_GROUP_MEMBER
