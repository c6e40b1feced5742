// CIVA focal-law file pairs as the import checks them and a scan reads
// them: the law file is the input up to its first form feed, the companion
// file the rest. Both are kept in configuration nodes, read whole, one
// sequence at a time and by their last line, and every sequence read is
// turned into the delay tables of probes of 64 and 128 elements and into
// focal laws on a pair of 64-element probes, flat and on a wedge, facing
// or not.
#include "fuzzenvironment.h"

#include "compute/laws/civasequence.h"
#include "compute/laws/lawfilepair.h"
#include "compute/laws/placedprobepair.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/blobnode.h"

#include "config/scan/sequencelaw.h"

#include <exception>
#include <memory>
#include <vector>

using namespace hmi::param;

namespace {

ProbeDescription civaFuzzProbe(double wedgeAngle)
{
    ProbeDescription probe;
    probe.elementCount = probe.columns = 64;
    probe.rows = 1;
    probe.gapX = 0.1;
    probe.elementWidth = probe.elementLength = 0.5;
    probe.wedgeAngle = wedgeAngle;
    probe.wedgeVelocity = 2.33;
    return probe;
}

const std::vector<PlacedProbePair> &civaFuzzProbePairs()
{
    static const std::vector<PlacedProbePair> pairs = [] {
        std::vector<PlacedProbePair> made;
        for (double angle : {0.0, 36.0})
            for (bool mirrored : {false, true})
                made.push_back(makePlacedProbePair(civaFuzzProbe(angle), civaFuzzProbe(angle), 5.9, mirrored));
        return made;
    }();
    return pairs;
}

// Every query of the sequence, each refused on its own.
void civaFuzzQueries(const CivaSequence &sequence)
{
    for (int (CivaSequence::*query)() const :
         {&CivaSequence::firstTransmitElement, &CivaSequence::lastTransmitElement, &CivaSequence::firstReceiveElement,
          &CivaSequence::lastReceiveElement, &CivaSequence::maxTransmitElements, &CivaSequence::maxReceiveElements}) {
        try {
            (sequence.*query)();
        } catch (const std::exception &) {
        }
    }
    for (bool keepOrder : {false, true}) {
        try {
            sequence.timingTables(64, 128, keepOrder);
        } catch (const std::exception &) {
        }
    }
    for (const PlacedProbePair &pair : civaFuzzProbePairs()) {
        try {
            sequence.focalLaws(pair);
        } catch (const std::exception &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const QByteArray bytes = fuzzBytes(data, size);
    const int split = bytes.indexOf('\f');
    const QByteArray law = split < 0 ? bytes : bytes.left(split);
    const QByteArray companion = split < 0 ? QByteArray() : bytes.mid(split + 1);

    Param *holder = nullptr;
    BlobNode *lawNode = nullptr;
    BlobNode *companionNode = nullptr;
    {
        ParamLocker locker;
        holder = new Param(ParamSys::rootNode(), QStringLiteral("holder"));
        lawNode = new BlobNode(holder, QStringLiteral("law"));
        companionNode = new BlobNode(holder, QStringLiteral("companion"));
        lawNode->setData(law);
        companionNode->setData(companion);
        ParamSys::commitOrRejectPending();
    }
    const LawFilePair pair(lawNode, companionNode);
    hasCivaLawSignatures(readCivaLawHeaders(pair));
    civaHeaderTag(law);
    try {
        for (const CivaSequence &sequence : readCivaLawFile(pair))
            civaFuzzQueries(sequence);
    } catch (const std::exception &) {
    }
    int count = 0;
    try {
        count = pair.sequenceCount();
    } catch (const std::exception &) {
    }
    for (int sequence : {0, count - 1}) {
        try {
            civaFuzzQueries(readCivaLaw(pair, sequence));
        } catch (const std::exception &) {
        }
        try {
            const std::unique_ptr<SequenceLaw> law = pair.lawAt(sequence);
            law->makeLawRecords(64, 64, sequence % 2 != 0);
        } catch (const std::exception &) {
        }
    }
    {
        ParamLocker locker;
        delete holder;
    }
    dropUserMessages();
    return 0;
}
