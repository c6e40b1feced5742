/*
 * Turns the active propagation modes of a scan into one delay model per path, made by the
 * installed reconstruction library. fmcPropagationItems lists the paths, and
 * makeRayPathCalculators then builds a model for each. Whether the transmitting probe has a wedge
 * decides the velocity and the interface interval, so both steps need the same probe record.
 */
#include "config/fmc/raypathcalculators.h"

#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcreconstructionlibrary.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/scanrecord.h"
#include "config/tfm/tfmconfig.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

std::invalid_argument fmcNoCalculator(int legs)
{
    return std::invalid_argument(
        QCoreApplication::translate("FmcScanParams", "A propagation path of %1 legs has no ray-path calculator")
            .arg(legs)
            .toStdString());
}

} // namespace

double fmcCalculatorStep(const ScanRecord &record)
{
    // A factor of 0 counts as 1, which avoids a division by zero; a factor of 4 gives a quarter of
    // the step for 1.
    return record.frequency / (std::max(1, int(record.subSamplingFactor)) * kFmcStepDivisor);
}

std::pair<double, double> fmcInterfaceInterval(const FmcProbeRecord &transmitting)
{
    if (transmitting.wedge.hasWedge)
        return {0.0, transmitting.wedge.length};
    return {kFmcContactInterfaceMin, kFmcContactInterfaceMax};
}

QVector<PathLegs> fmcPropagationItems(FmcScanParams *scan, const ScanRecord &record, const FmcProbeRecord &transmitting)
{
    const double wedge = transmitting.wedge.hasWedge ? record.wedgeVelocity : kFmcContactWedgeVelocity;
    return scan->tfm()->activePropagationModes()->buildRoiItemList(record.longWaveVelocity, record.shearWaveVelocity,
                                                                   wedge);
}

std::unique_ptr<PathDelayModel> makeRayPathCalculator(const ScanRecord &record, const FmcProbeRecord &transmitting,
                                                      const PathLegs &item, const TfmElementSet *elements)
{
    const int legs = item.legCount();
    // Tested ahead of the library, so a path with too many legs is reported as such even with no
    // library installed.
    if (legs > kFmcLargestLegCount)
        throw fmcNoCalculator(legs);
    const FmcReconstructionLibrary *library = FmcReconstructionLibrary::installed();
    if (!library)
        throw std::logic_error("no reconstruction library is installed");
    const std::pair<double, double> interval = fmcInterfaceInterval(transmitting);
    std::unique_ptr<PathDelayModel> calculator =
        library->makeDelayModel(transmitting.wedge.hasWedge, item, record.thickness, interval.first, interval.second,
                                fmcCalculatorStep(record), elements);
    // An empty result is reported with the same message as too many legs.
    if (!calculator)
        throw fmcNoCalculator(legs);
    return calculator;
}

PathDelayModel::Models makeRayPathCalculators(const ScanRecord &record, const FmcProbeRecord &transmitting,
                                              const QVector<PathLegs> &items, const TfmElementSet *elements)
{
    // Models keep the order of the items. If one path has no calculator, the exception leaves the
    // caller without a list, and the models already made are released.
    PathDelayModel::Models calculators;
    calculators.reserve(std::size_t(items.size()));
    for (const PathLegs &item : items)
        calculators.push_back(makeRayPathCalculator(record, transmitting, item, elements));
    return calculators;
}
