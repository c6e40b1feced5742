#include "param/core/staticentrytable.h"

#include <QLatin1String>

#include <iterator>

namespace hmi {
namespace param {

const StaticEntryTable *keyRegistry = nullptr;

namespace {

struct BuiltInTexts
{
    const char *key;
    const char *nameText;
    const char *secondText;
    const char *thirdText;
};

// Texts that several keys share.
const char kMaterialVelocity[] = "Sound velocity in the material";
const char kPartDimension[] = "Dimension of the part";
const char kElementSize[] = "Size of one element";
const char kAperture[] = "Element range of the aperture";
const char kWedgeAngle[] = "Angle of the wedge";
const char kProbeOnWedge[] = "Position of the probe on the wedge";
const char kBeamAngle[] = "Beam angle in the part";
const char kFocalPoint[] = "Focal point of the laws";
const char kReceiverGain[] = "Receiver gain";
const char kPulser[] = "Pulser setting";
const char kRecordedRange[] = "Recorded part of the A-scan";
const char kDelay[] = "Delay before the part surface";
const char kGateStart[] = "Start of the gate";
const char kGateStartHelp[] = "Position where the gate begins, along the sound path.";
const char kGateWidth[] = "Length of the gate";
const char kGateWidthHelp[] = "Length of the gate along the sound path.";
const char kGateThreshold[] = "Detection level of the gate";
const char kGateThresholdHelp[] =
    "Amplitude, in percent of full screen height, above which a signal in the gate is detected.";
const char kEncodedAxis[] = "Encoded axis";
const char kScanArea[] = "Encoded scan area";
const char kTfmGrid[] = "Grid of the TFM image";

const BuiltInTexts kBuiltInTexts[] = {
    // Part and material
    {"partThickness", "Thickness", "Thickness of the inspected part",
     "Nominal wall thickness of the part; depth views and thickness measurements are bounded by it."},
    {"longitudinalVelocity", "Longitudinal velocity", kMaterialVelocity,
     "Velocity that converts the time of flight of longitudinal waves into distance."},
    {"shearVelocity", "Shear velocity", kMaterialVelocity,
     "Velocity that converts the time of flight of shear waves into distance."},
    {"materialName", "Material", "", ""},
    {"partLength", "Length", kPartDimension, "Extent of the part along the scan axis."},
    {"partWidth", "Width", kPartDimension, "Extent of the part along the index axis."},
    {"outerDiameter", "Outer diameter", kPartDimension, "Outer diameter of a pipe or bar; 0 for a flat part."},
    {"density", "Density", "", "Density of the part material, used for its acoustic impedance."},
    // Probe
    {"probeFrequency", "Frequency", "Centre frequency of the probe",
     "Nominal centre frequency given by the probe maker."},
    {"elementCount", "Element count", "Number of elements of the probe",
     "Number of elements of the array, counted along the active axis."},
    {"elementPitch", "Pitch", "Distance between element centres",
     "Centre-to-centre distance of two adjacent elements of the array."},
    {"elementWidth", "Element width", kElementSize, "Width of one element along the array."},
    {"elementLength", "Element length", kElementSize, "Length of one element across the array (passive aperture)."},
    {"probeSerial", "Serial number", "", ""},
    {"probeModel", "Model", "", ""},
    {"firstElement", "First element", kAperture, "First element of the active aperture, counted from 1."},
    {"apertureSize", "Aperture", kAperture, "Number of elements fired together for one focal law."},
    {"lastElement", "Last element", kAperture, "Last element used by the scan."},
    // Wedge
    {"wedgeAngle", "Wedge angle", kWedgeAngle, "Angle between the probe face and the contact face of the wedge."},
    {"wedgeRoofAngle", "Roof angle", kWedgeAngle,
     "Tilt of the wedge across the array, for beams skewed out of the primary plane."},
    {"wedgeVelocity", "Wedge velocity", kMaterialVelocity, "Longitudinal sound velocity in the wedge material."},
    {"firstElementHeight", "First element height", kProbeOnWedge,
     "Height of the middle of the first element above the contact face."},
    {"primaryOffset", "Primary offset", kProbeOnWedge,
     "Distance from the front of the wedge to the first element along the primary axis."},
    {"secondaryOffset", "Secondary offset", kProbeOnWedge,
     "Distance from the side of the wedge to the element centre along the secondary axis."},
    {"wedgeName", "Wedge", "", ""},
    // Beams and focal laws
    {"refractedAngle", "Refracted angle", kBeamAngle,
     "Angle of the beam in the part, measured from the normal to the surface."},
    {"startAngle", "Start angle", kBeamAngle, "First refracted angle of a sectorial scan."},
    {"endAngle", "End angle", kBeamAngle, "Last refracted angle of a sectorial scan."},
    {"angleStep", "Angle step", kBeamAngle, "Angle between two consecutive focal laws of a sectorial scan."},
    {"skewAngle", "Skew", "Beam direction on the surface",
     "Direction of the beam on the part surface, relative to the scan axis."},
    {"focusDepth", "Focus depth", kFocalPoint, "Depth at which the focal laws converge; 0 for an unfocused beam."},
    {"focusMode", "Focusing", kFocalPoint,
     "How the focal points are placed: true depth, sound path, projection or focal plane."},
    {"waveType", "Wave type", "", "Longitudinal or shear wave; selects the velocity used in the part."},
    // Pulser and receiver
    {"gain", "Gain", kReceiverGain, "Amplification of the received signal, in decibels."},
    {"digitalGain", "Digital gain", kReceiverGain, "Gain applied to the recorded data after the acquisition."},
    {"referenceGain", "Reference gain", kReceiverGain,
     "Gain at which the reference reflector reaches the reference amplitude."},
    {"pulseWidth", "Pulse width", kPulser,
     "Duration of the excitation pulse; half the period of the probe frequency is a usual choice."},
    {"pulseVoltage", "Voltage", kPulser, "Excitation voltage of the pulser."},
    {"prf", "PRF", "Pulse repetition frequency",
     "Pulses fired per second; bounded by the sound path and the number of focal laws."},
    {"filter", "Filter", "", "Band-pass filter of the receiver."},
    {"rectification", "Rectification", "", "Full wave, positive half wave, negative half wave, or none (RF signal)."},
    {"averaging", "Averaging", "", "Number of A-scans averaged into one recorded A-scan."},
    {"smoothing", "Smoothing", "", ""},
    // Recorded range
    {"rangeStart", "Start", kRecordedRange, "Start of the recorded range, in sound path or in depth."},
    {"rangeLength", "Range", kRecordedRange, "Length of the recorded range, in sound path or in depth."},
    {"samplingFrequency", "Sampling frequency", "", "Digitising frequency of the acquisition."},
    {"wedgeDelay", "Wedge delay", kDelay, "Time the sound spends in the wedge, taken off the time of flight."},
    {"probeDelay", "Probe delay", kDelay, "Time the sound spends in the probe face and the couplant."},
    // Gates
    {"gateAStart", "Gate A start", kGateStart, kGateStartHelp},
    {"gateAWidth", "Gate A width", kGateWidth, kGateWidthHelp},
    {"gateAThreshold", "Gate A threshold", kGateThreshold, kGateThresholdHelp},
    {"gateBStart", "Gate B start", kGateStart, kGateStartHelp},
    {"gateBWidth", "Gate B width", kGateWidth, kGateWidthHelp},
    {"gateBThreshold", "Gate B threshold", kGateThreshold, kGateThresholdHelp},
    {"gateIStart", "Gate I start", kGateStart, kGateStartHelp},
    {"gateIWidth", "Gate I width", kGateWidth, kGateWidthHelp},
    {"gateIThreshold", "Gate I threshold", kGateThreshold, kGateThresholdHelp},
    {"gateSynchro", "Synchronisation", "",
     "Whether the gates start at the pulse or at the interface echo found by gate I."},
    // Scan and encoders
    {"scanAxis", "Scan axis", kEncodedAxis, "Axis along which the probe moves during the acquisition."},
    {"indexAxis", "Index axis", kEncodedAxis, "Axis across the scan along which successive passes are offset."},
    {"scanStart", "Scan start", kScanArea, "Position of the first recorded frame on the scan axis."},
    {"scanLength", "Scan length", kScanArea, "Length of the recorded area on the scan axis."},
    {"scanResolution", "Scan resolution", kScanArea, "Distance between two recorded frames on the scan axis."},
    {"encoderResolution", "Encoder resolution", "", "Number of encoder steps per millimetre."},
    {"encoderPolarity", "Encoder direction", "",
     "Counting direction of the encoder; reverse it when positions run backwards."},
    // Total focusing method
    {"tfmPixelSize", "Pixel size", kTfmGrid, "Distance between two pixels of the TFM image."},
    {"tfmWidth", "Image width", kTfmGrid, "Width of the TFM reconstruction zone."},
    {"tfmHeight", "Image height", kTfmGrid, "Height of the TFM reconstruction zone."},
    {"tfmWaveSet", "Wave set", "", "Propagation modes of the TFM paths, such as L-L or T-T."},
    // Report
    {"operatorName", "Operator", "", ""},
    {"inspectionDate", "Date", "", ""},
    {"reportTitle", "Report title", "", ""},
};

QByteArray registeredText(const QString &key, QByteArray StaticEntryRecord::*text)
{
    if (!keyRegistry)
        return QByteArray();
    const auto entry = keyRegistry->constFind(key);
    return entry == keyRegistry->cend() ? QByteArray() : (*entry).*text;
}

} // namespace

const StaticEntryTable &staticEntryTable()
{
    static const StaticEntryTable table = [] {
        StaticEntryTable built;
        built.reserve(int(std::size(kBuiltInTexts)));
        for (const BuiltInTexts &entry : kBuiltInTexts) {
            built.insert(QLatin1String(entry.key),
                         {QByteArray(entry.nameText), QByteArray(entry.secondText), QByteArray(entry.thirdText)});
        }
        return built;
    }();
    return table;
}

namespace {

// Published before main; the lookups only read what this built.
const bool g_keyRegistryPublished = (keyRegistry = &staticEntryTable(), true);

} // namespace

QByteArray registeredNameText(const QString &key)
{
    return registeredText(key, &StaticEntryRecord::nameText);
}

QByteArray registeredSecondText(const QString &key)
{
    return registeredText(key, &StaticEntryRecord::secondText);
}

QByteArray registeredThirdText(const QString &key)
{
    return registeredText(key, &StaticEntryRecord::thirdText);
}

} // namespace param
} // namespace hmi
