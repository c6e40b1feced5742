// The delays of a law table whose geometry comes from a configuration: any
// points, paths, velocities and corrections give delays or a status, never
// undefined behaviour; the law records built from them likewise, or a
// refusal naming the law. The stored laws copied are the table's own
// delays, once as they are and once one law short.
#include "focallawdelaysinput.h"
#include "fuzzenvironment.h"

#include "compute/laws/focallawcomputer.h"
#include "compute/laws/focallawrecordbuilder.h"
#include "compute/laws/focallawrecords.h"

#include "config/scan/probepairrecord.h"

#include <cstdlib>
#include <stdexcept>

namespace {

LawTimingTables fuzzStoredOf(const LawDelayTable &delays)
{
    LawTimingTables stored;
    for (const LawDelays &law : delays) {
        LawTimingTable table;
        table.transmitShift = law.transmit.referenceDelay;
        table.receiveShift = law.receive.referenceDelay;
        for (int e = 0; e < law.transmit.delays.size(); ++e)
            table.transmit.append({law.transmit.delays.at(e), law.transmit.active.at(e)});
        for (int e = 0; e < law.receive.delays.size(); ++e)
            table.receive.append({law.receive.delays.at(e), law.receive.active.at(e)});
        stored.append(table);
    }
    return stored;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const focallawdelaysinput::Input input = focallawdelaysinput::read(fuzzBytes(data, size));
    LawDelayTable delays;
    FocalLawComputer computer(input.laws, delays, input.settings);
    const FocalLawStatus status = computer.computeLaws();
    // A refusal writes nothing; a success writes every law.
    if ((status.code == FocalLawStatus::Success) != (delays.size() == input.laws.size()) && !input.laws.isEmpty())
        std::abort();
    LawTimingTables stored = fuzzStoredOf(delays);
    computer.copyStoredLaws(stored);
    computer.copyStoredLawsWithReference(stored);
    if (!stored.isEmpty()) {
        stored.removeLast();
        if (computer.copyStoredLaws(stored).code != FocalLawStatus::ComputationThrew)
            std::abort();
    }
    computer.copyElementFlags();
    computer.computeSideLawsWithOffset(FocalLawComputer::Transmit);

    ProbePairRecord pair;
    pair.rxHasWedge = input.settings.receiveWedgeOffset;
    pair.txHasWedge = input.settings.transmitWedgeOffset;
    pair.velocity = input.settings.partVelocity;
    pair.rxWedgeValue = input.settings.receiveWedgeVelocity;
    pair.txWedgeValue = input.settings.transmitWedgeVelocity;
    pair.auxiliaryList = input.settings.offsetValues;
    LawRecords laws;
    try {
        FocalLawRecordBuilder().buildStandard(beamRecordsOf(input.laws), pair, laws);
    } catch (const std::runtime_error &) {
        if (!laws.isEmpty())
            std::abort();
    }
    return 0;
}
