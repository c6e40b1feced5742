#pragma once

#include "config/tfm/pathdelaymodel.h" // the calculators are handed out owned
#include "config/tfm/pathlegs.h"

#include <QVector>

#include <utility>

class FmcScanParams;
class TfmElementSet;
struct FmcProbeRecord;
struct ScanRecord;

// The ray-path calculators of an FMC scan: one delay model per propagation
// item (the legs of one active mode), built by the installed reconstruction
// library for the transmitting probe.

// The constant by which the sample step divides the record's computed
// count.
constexpr double kFmcStepDivisor = 1.0;
// The interface interval of a probe in contact (mm): the whole surface.
constexpr double kFmcContactInterfaceMin = -1000.0;
constexpr double kFmcContactInterfaceMax = 1000.0;
// The wedge velocity of the items of a probe in contact.
constexpr double kFmcContactWedgeVelocity = PathLegs::defaultWedgeVelocity;
// The most legs a calculator class takes.
constexpr int kFmcLargestLegCount = 7;

// Samples per microsecond: the record's sampling value over its computed
// count (taken as 1 while it is below) times the divisor.
double fmcCalculatorStep(const ScanRecord &record);
// (0, wedge length) for a probe on a wedge, the contact interval otherwise.
std::pair<double, double> fmcInterfaceInterval(const FmcProbeRecord &transmitting);
// The legs of the scan's active modes at the record's velocities, after the
// transmitting wedge's velocity (the contact one without a wedge). Throws
// std::out_of_range for a mode that has a leg of no wave.
QVector<PathLegs> fmcPropagationItems(FmcScanParams *scan, const ScanRecord &record,
                                      const FmcProbeRecord &transmitting);

// The calculator of the item's leg count, through the wedge or in contact.
// Throws std::logic_error while no library is installed and
// std::invalid_argument for more than 7 legs or a count no class takes.
// elements: not owned, must outlive the calculator.
std::unique_ptr<PathDelayModel> makeRayPathCalculator(const ScanRecord &record, const FmcProbeRecord &transmitting,
                                                      const PathLegs &item, const TfmElementSet *elements);
PathDelayModel::Models makeRayPathCalculators(const ScanRecord &record, const FmcProbeRecord &transmitting,
                                              const QVector<PathLegs> &items, const TfmElementSet *elements);
