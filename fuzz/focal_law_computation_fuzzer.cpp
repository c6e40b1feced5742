// A scan's focal-law computation from beam-set parameters and probe
// descriptions of any value, as a configuration file can give them: the
// probes are placed and the law table computed, and the computation ends
// with a status, never an exception. A success holds no more laws than a
// scan may, and only finite geometry; its element delays, formed as the
// scan's law records form them, are written for every law or refused with
// a status.
#include "fuzzenvironment.h"
#include "lawsetupinput.h"

#include "compute/laws/focallawcalculator.h"
#include "compute/laws/focallawcomputation.h"
#include "compute/laws/focallawcomputer.h"
#include "compute/laws/nonfinitelaw.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const LawSetupInput input = readLawSetupInput(fuzzBytes(data, size));
    FocalLaws laws;
    FocalLawStatus status;
    const ProbeDescription &transmit = input.oneSide ? input.receive : input.transmit;
    placeProbesAndComputeLaws(status, input.params, transmit, input.receive, laws, input.allowKind1Probes);
    if (status.code == FocalLawStatus::Success
        && (laws.size() > FocalLawCalculator::kLawLimit || nonFiniteLawStatus(laws).code != FocalLawStatus::Success))
        std::abort();
    if (status.code != FocalLawStatus::Success)
        return 0;
    // Each side adds its path through its wedge, at its wedge's velocity.
    FocalLawDelaySettings settings;
    settings.receiveWedgeOffset = input.receive.hasWedge;
    settings.transmitWedgeOffset = transmit.hasWedge;
    settings.partVelocity = input.params.partVelocity;
    settings.receiveWedgeVelocity = input.receive.wedgeVelocity;
    settings.transmitWedgeVelocity = transmit.wedgeVelocity;
    LawDelayTable delays;
    const FocalLawStatus delayStatus = FocalLawComputer(laws, delays, settings).computeLaws();
    if ((delayStatus.code == FocalLawStatus::Success) != (delays.size() == laws.size()) && !laws.isEmpty())
        std::abort();
    return 0;
}
