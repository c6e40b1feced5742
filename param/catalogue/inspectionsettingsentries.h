#pragma once

// The members of the inspection settings, one row each in member order:
// X(Name, Parent, members). Bounds that a partner member sets, the offered
// frame rates and the element limits are the parents' (partnerbound.h,
// allowedrateleaf.h); a row gives the fixed ones.

#include "param/catalogue/allowedrateleaf.h"
#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/partnerbound.h"
#include "param/catalogue/viewentryparents.h"
#include "param/values/childcountleaf.h"
#include "param/values/unitlinkedlength.h"

namespace Parameter {

using InspectionText = hmi::param::LeafParam<hmi::param::TextKind>;
using InspectionFlag = hmi::param::LeafParam<hmi::param::FlagKind>;
using InspectionChoice = hmi::param::LeafParam<hmi::param::UIntKindA>;
using InspectionVoltage = hmi::param::ValueLeaf<hmi::param::RealKindG>;
using InspectionPulseWidthParent = hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafBravo>;
using MinimumDepthParent = hmi::param::PartnerBounded<UnitLinkedLength, hmi::param::PartnerBound::Maximum>;
using MaximumDepthParent = hmi::param::PartnerBounded<UnitLinkedLength, hmi::param::PartnerBound::Minimum>;
using MinimumAmplitudeParent = hmi::param::PartnerBounded<PercentLeaf, hmi::param::PartnerBound::Maximum>;
using MaximumAmplitudeParent = hmi::param::PartnerBounded<PercentLeaf, hmi::param::PartnerBound::Minimum>;

#define QUILLON_INSPECTION_SETTINGS_ENTRIES(X)                                                                         \
    X(InspectionSkewAngle, DoublePsiParam,                                                                             \
      QUILLON_LABEL("Skew") QUILLON_SECOND_LABEL("Skew angle of the inspection")                                       \
          QUILLON_DESCRIPTION("Skew angle of the inspection") QUILLON_DEFAULT(90.0) QUILLON_FLAGS(EditableInModeOne)   \
              QUILLON_MAXIMUM(360.0) QUILLON_MINIMUM(-360.0) QUILLON_STEP(45.0))                                       \
    X(InspectionDataFilename, InspectionText,                                                                          \
      QUILLON_LABELS("Data file name") QUILLON_DESCRIPTION("Name of the data files recorded automatically")            \
          QUILLON_GROUP_LABEL("Automatic file naming") QUILLON_DEFAULT(QStringLiteral("Inspection"))                   \
              QUILLON_FLAGS(EditableInModeOne))                                                                        \
    X(InspectionIncrementType, InspectionChoice,                                                                       \
      QUILLON_LABELS("Increment") QUILLON_DESCRIPTION("How the file number grows")                                     \
          QUILLON_GROUP_LABEL("Automatic file naming") QUILLON_DEFAULT(1) QUILLON_MAXIMUM(3)                           \
              QUILLON_FLAGS(EditableInModeOne))                                                                        \
    X(InspectionFocalLawsSource, InspectionChoice,                                                                     \
      QUILLON_LABELS("Focal laws")                                                                                     \
          QUILLON_DESCRIPTION("Computed focal laws, custom ones from a law file, or laws imported into each scan")     \
              QUILLON_MAXIMUM(2) QUILLON_FLAGS(EditableInModeOne))                                                     \
    X(InspectionCustomFocalLawsFilename, InspectionText,                                                               \
      QUILLON_LABELS("Focal-law file") QUILLON_DESCRIPTION("The law file of the custom focal laws")                    \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionStartIndex, InspectionChoice,                                                                          \
      QUILLON_LABELS("Start index") QUILLON_DESCRIPTION("Number of the first data file")                               \
          QUILLON_GROUP_LABEL("Automatic file naming") QUILLON_FLAGS(EditableInModeOne))                               \
    X(InspectionJobCustomerName, InspectionText,                                                                       \
      QUILLON_LABELS("Customer") QUILLON_DESCRIPTION("Customer of the job") QUILLON_GROUP_LABEL("Report")              \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionSite, InspectionText,                                                                                  \
      QUILLON_LABELS("Site") QUILLON_DESCRIPTION("Where the inspection takes place") QUILLON_GROUP_LABEL("Report")     \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionOperatorName, InspectionText,                                                                          \
      QUILLON_LABELS("Operator") QUILLON_DESCRIPTION("Who inspects") QUILLON_GROUP_LABEL("Report")                     \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionOperatorQualification, InspectionText,                                                                 \
      QUILLON_LABELS("Qualification") QUILLON_DESCRIPTION("The operator's qualification")                              \
          QUILLON_GROUP_LABEL("Report") QUILLON_FLAGS(EditableInModeOne))                                              \
    X(InspectionProcedureRef, InspectionText,                                                                          \
      QUILLON_LABELS("Procedure") QUILLON_DESCRIPTION("Reference of the inspection procedure")                         \
          QUILLON_GROUP_LABEL("Report") QUILLON_FLAGS(EditableInModeOne))                                              \
    X(InspectionCouplantName, InspectionText,                                                                          \
      QUILLON_LABELS("Couplant") QUILLON_DESCRIPTION("The couplant used") QUILLON_GROUP_LABEL("Report")                \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionProbeCount, hmi::param::ChildCountLeaf,                                                                \
      QUILLON_LABELS("Probes") QUILLON_DESCRIPTION("Number of probes"))                                                \
    X(InspectionScanCount, hmi::param::ChildCountLeaf, QUILLON_LABELS("Scans") QUILLON_DESCRIPTION("Number of scans")) \
    X(InspectionProbePulseWidth, InspectionPulseWidthParent,                                                           \
      QUILLON_LABELS("Pulse width") QUILLON_DESCRIPTION("Longest pulse of the probes of one channel kind")             \
          QUILLON_GROUP_LABEL("Pulsers"))                                                                              \
    X(InspectionVoltagePA, InspectionVoltage,                                                                          \
      QUILLON_LABELS("PA voltage") QUILLON_DESCRIPTION("Pulser voltage of the phased-array channels")                  \
          QUILLON_GROUP_LABEL("Pulsers") QUILLON_DEFAULT(100.0) QUILLON_MINIMUM(0.0) QUILLON_FLAGS(EditableInModeOne)) \
    X(InspectionVoltageMono, InspectionVoltage,                                                                        \
      QUILLON_LABELS("UT voltage") QUILLON_DESCRIPTION("Pulser voltage of the conventional channels")                  \
          QUILLON_GROUP_LABEL("Pulsers") QUILLON_DEFAULT(100.0) QUILLON_MINIMUM(0.0) QUILLON_FLAGS(EditableInModeOne)) \
    X(InspectionEncoderTrigger, InspectionChoice,                                                                      \
      QUILLON_LABELS("Encoder trigger") QUILLON_DESCRIPTION("What starts an encoded acquisition")                      \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionEncodedAxisReference, InspectionChoice,                                                                \
      QUILLON_LABELS("Encoded axis") QUILLON_DESCRIPTION("Reference of the encoded axis")                              \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionAnnotationZoneLevel, DoubleSigmaParam,                                                                 \
      QUILLON_LABELS("Zone level") QUILLON_DESCRIPTION("Amplitude level of a defect zone")                             \
          QUILLON_GROUP_LABEL("Annotations") QUILLON_DEFAULT(50.0))                                                    \
    X(InspectionAnnotationMinDepth, MinimumDepthParent,                                                                \
      QUILLON_LABELS("Minimum depth") QUILLON_DESCRIPTION("Upper end of the defect zones")                             \
          QUILLON_GROUP_LABEL("Annotations") QUILLON_MINIMUM(0.0))                                                     \
    X(InspectionAnnotationMaxDepth, MaximumDepthParent,                                                                \
      QUILLON_LABELS("Maximum depth") QUILLON_DESCRIPTION("Lower end of the defect zones")                             \
          QUILLON_GROUP_LABEL("Annotations") QUILLON_DEFAULT(100.0) QUILLON_MAXIMUM(10000.0))                          \
    X(InspectionAnnotationAmplDetectionMode, InspectionChoice,                                                         \
      QUILLON_LABELS("Detection mode") QUILLON_DESCRIPTION("Zones by attenuation or by amplitude range")               \
          QUILLON_GROUP_LABEL("Annotations") QUILLON_MAXIMUM(1))                                                       \
    X(InspectionAnnotationMinAmpl, MinimumAmplitudeParent,                                                             \
      QUILLON_LABELS("Minimum amplitude") QUILLON_DESCRIPTION("Lowest amplitude of a defect zone")                     \
          QUILLON_GROUP_LABEL("Annotations") QUILLON_MINIMUM(0.0))                                                     \
    X(InspectionAnnotationMaxAmpl, MaximumAmplitudeParent,                                                             \
      QUILLON_LABELS("Maximum amplitude") QUILLON_DESCRIPTION("Highest amplitude of a defect zone")                    \
          QUILLON_GROUP_LABEL("Annotations") QUILLON_DEFAULT(100.0) QUILLON_MAXIMUM(100.0))                            \
    X(InspectionAnnotationAmplAbsolute, InspectionFlag,                                                                \
      QUILLON_LABELS("Absolute amplitudes") QUILLON_DESCRIPTION("Amplitudes in absolute terms")                        \
          QUILLON_GROUP_LABEL("Annotations"))                                                                          \
    X(InspectionAnnotationDbAtt, DoubleSigmaParam,                                                                     \
      QUILLON_LABELS("Attenuation") QUILLON_DESCRIPTION("Attenuation below the peak that bounds a zone")               \
          QUILLON_GROUP_LABEL("Annotations") QUILLON_DEFAULT(6.0))                                                     \
    X(InspectionAnnotationDbInverted, InspectionFlag,                                                                  \
      QUILLON_LABELS("Inverted attenuation") QUILLON_DESCRIPTION("Attenuation counted upwards")                        \
          QUILLON_GROUP_LABEL("Annotations"))                                                                          \
    X(InspectionLockSetup, InspectionFlag,                                                                             \
      QUILLON_LABELS("Lock set-up") QUILLON_DESCRIPTION("Keeps the set-up from being changed")                         \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionShortMenu, InspectionFlag,                                                                             \
      QUILLON_LABELS("Short menu") QUILLON_DESCRIPTION("Shows the short menu of the instrument")                       \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionMaxFrameRate, hmi::param::AllowedRateLeaf,                                                             \
      QUILLON_LABELS("Maximum frame rate") QUILLON_DESCRIPTION("Highest rate at which frames are acquired")            \
          QUILLON_GROUP_LABEL("Acquisition") QUILLON_FLAGS(EditableInModeOne))                                         \
    X(InspectionEncodedFrameCount, InspectionChoice,                                                                   \
      QUILLON_LABELS("Encoded frames") QUILLON_DESCRIPTION("Number of frames of an encoded acquisition")               \
          QUILLON_GROUP_LABEL("Acquisition"))                                                                          \
    X(InspectionGpioConfigPreset, InspectionChoice,                                                                    \
      QUILLON_LABELS("GPIO preset") QUILLON_DESCRIPTION("Preset of the GPIO outputs") QUILLON_GROUP_LABEL("GPIO")      \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(InspectionKindOneSixElementLimit, ComputedCountLeaf,                                                             \
      QUILLON_LABELS("Element limit") QUILLON_DESCRIPTION("Most active elements of a scan of kind 1 or 6"))            \
    X(InspectionFeatureSelectionText, InspectionText,                                                                  \
      QUILLON_LABELS("Feature selection") QUILLON_DESCRIPTION("The option chosen for one device feature"))             \
    X(InspectionFrameDataSize, ComputedDoubleLeafTheta,                                                                \
      QUILLON_LABELS("Frame size") QUILLON_DESCRIPTION("Bytes of one frame of all scans")                              \
          QUILLON_GROUP_LABEL("Acquisition"))                                                                          \
    X(InspectionAcquisitionCycleTime, ComputedDoubleLeafCharlie,                                                       \
      QUILLON_LABELS("Cycle time") QUILLON_DESCRIPTION("Time the scans take to fire once each, in microseconds")       \
          QUILLON_GROUP_LABEL("Acquisition"))                                                                          \
    X(InspectionEffectiveFrameRate, ComputedDoubleLeafCharlie,                                                         \
      QUILLON_LABELS("Frame rate") QUILLON_DESCRIPTION("Rate at which frames are acquired")                            \
          QUILLON_GROUP_LABEL("Acquisition"))                                                                          \
    X(InspectionEncodingSpeedPhysicMax, ComputedDoubleLeafCharlie,                                                     \
      QUILLON_LABELS("Maximum encoding speed") QUILLON_DESCRIPTION("Fastest scan movement that misses no position")    \
          QUILLON_GROUP_LABEL("Acquisition") QUILLON_UNIT(22))                                                         \
    X(InspectionEncodedFileSize, ComputedDoubleLeafTheta,                                                              \
      QUILLON_LABELS("File size") QUILLON_DESCRIPTION("Bytes of an encoded acquisition")                               \
          QUILLON_GROUP_LABEL("Acquisition"))                                                                          \
    X(InspectionDataRate, ComputedDoubleLeafCharlie,                                                                   \
      QUILLON_LABELS("Data rate") QUILLON_DESCRIPTION("Bytes per second that the scans deliver")                       \
          QUILLON_GROUP_LABEL("Acquisition"))                                                                          \
    X(InspectionMaxActiveElements, ComputedCountLeaf,                                                                  \
      QUILLON_LABELS("Element limit") QUILLON_DESCRIPTION("Most active elements of a scan"))                           \
    X(InspectionGpioOutputItem, InspectionChoice,                                                                      \
      QUILLON_LABELS("GPIO output") QUILLON_DESCRIPTION("Signal of one GPIO output") QUILLON_GROUP_LABEL("GPIO")       \
          QUILLON_MAXIMUM(4) QUILLON_FLAGS(EditableInModeOne))                                                         \
    X(InspectionReferenceSlotText, ComputedTextLeaf,                                                                   \
      QUILLON_LABELS("Reference") QUILLON_DESCRIPTION("What the reference slot designates"))

QUILLON_INSPECTION_SETTINGS_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter
