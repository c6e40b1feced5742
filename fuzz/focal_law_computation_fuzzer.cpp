// A scan's focal-law computation from beam-set parameters and probe
// descriptions of any value, as a configuration file can give them: the
// probes are placed and the law table computed, and the computation ends
// with a status, never an exception. A success holds no more laws than a
// scan may, and only finite geometry, which the delays need.
#include "fuzzenvironment.h"
#include "lawsetupinput.h"

#include "compute/laws/focallawcalculator.h"
#include "compute/laws/focallawcomputation.h"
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
    return 0;
}
