/*
 * Turns the focal laws held by the sequence reader into beam records, law records and element
 * bounds for the scan's probes. compute takes one of two paths by the scan's focal-law source:
 * computeEsbtLaws places each law of a file, computeCustomSequence asks the custom source for one
 * law by its number. Both gather their results in local variables and write the members late, so a
 * failure before that point leaves the former results standing. records and lawRecords run a due
 * computation first, whereas the plain bound getters do not, so a caller brings the node up to
 * date before reading those.
 */
#include "config/scan/importedsequencenode.h"

#include "config/probe/proberecord.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/esbtlawset.h"
#include "config/scan/focallawsource.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanelementlimits.h"
#include "config/scan/scanrecord.h"
#include "config/scan/sequencelaw.h"
#include "config/scan/sequencereadernode.h"

#include "param/core/findconfigroot.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QtMath>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

QString sequenceText(const char *text)
{
    return QCoreApplication::translate("ImportedSequenceNode", text);
}

// One side of the law placed on its probe of count elements: the beam's
// element entries and the law record's delays; throws naming the law and
// the element when a used element lies beyond the probe.
void sequencePlaceSide(const EsbtLaw &law, int lawNumber, bool transmit, int count, const QString &probe,
                       QVector<BeamElementEntry> &entries, LawRecordHalf &half)
{
    // Both lists get one entry per probe element, so that an index means the same element in each.
    // Elements the law leaves out keep the default entry and a delay of 0.
    entries = QVector<BeamElementEntry>(count, BeamElementEntry{});
    half.delays = QVector<std::int64_t>(count, 0);
    for (const EsbtElement &element : law.elements) {
        const bool used = transmit ? element.transmitUsed : element.receiveUsed;
        if (!used)
            continue;
        // Indexes count from 0 but the message counts from 1: on a probe of 64 elements, index 63
        // is the last to pass and index 64 is refused as element 65.
        const int index = transmit ? element.transmitIndex : element.receiveIndex;
        if (index >= count)
            throw HException(
                (transmit ? sequenceText("Law %1 fires element %2, beyond the %3 elements of the probe %4.")
                          : sequenceText("Law %1 receives on element %2, beyond the %3 elements of the probe %4."))
                    .arg(lawNumber)
                    .arg(index + 1)
                    .arg(count)
                    .arg(probe),
                HException::MissingObject);
        entries[index].used = 1;
        half.delays[index] = transmit ? element.transmitDelay : element.receiveDelay;
    }
    half.usedElements = transmit ? law.usedTransmitElements() : law.usedReceiveElements();
    half.firstElement = transmit ? law.firstTransmitElement() : law.firstReceiveElement();
}

} // namespace

ImportedSequenceNode::ImportedSequenceNode(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                           SequenceReaderNode *reader, hmi::param::Leaf *sequenceNumber)
    : ScanComputedNode(parent, name)
    , m_scan(scan)
    , m_reader(reader)
    , m_sequenceNumber(sequenceNumber)
{
    // The law is placed on the probes' elements.
    hmi::param::ParamLocker locker;
    // The node's trigger is both what the watches notify and the key by which the destructor takes
    // them off again.
    scan->registerPathWatchesOnProbeRefs(trigger(), BeamRecordTable::probePaths());
}

ImportedSequenceNode::~ImportedSequenceNode()
{
    hmi::param::ParamLocker locker;
    m_scan->unregisterPathWatchOnProbeRefs(trigger());
}

// An exception thrown on either path ends here as a false return with a text in m_errorText, so
// the update machinery does not see it. A false return may also come with an empty text, when the
// scan cannot fill its record.
bool ImportedSequenceNode::compute()
{
    hmi::param::ParamLocker locker;
    // Cleared before the early return, so that a scan whose sequence is no longer flagged as
    // imported does not go on showing an old message.
    m_errorText.clear();
    if (!m_scan->sequenceImportedFlag()->value())
        return true;
    try {
        if (m_scan->focalLawsSource() == SequenceReaderNode::customSource)
            return computeCustomSequence();
        return computeEsbtLaws();
    } catch (const HException &error) {
        m_errorText = error.message();
    } catch (const std::exception &error) {
        m_errorText = QString::fromUtf8(error.what());
    } catch (...) {
        m_errorText = sequenceText("The focal laws of the imported sequence cannot be computed.");
    }
    return false;
}

namespace {

// The configuration's flag that its hardware receives on channels of its
// own; false outside a configuration or without the flag.
bool sequenceSeparateReceiver(hmi::param::Param *node)
{
    // An HException from either lookup counts as no. A child of another class becomes null in the
    // cast and counts as no as well.
    try {
        hmi::param::Param *configuration = hmi::param::findConfigRoot(node);
        auto *flag = dynamic_cast<hmi::param::Leaf *>(configuration->findChild(QStringLiteral("separateReceiver")));
        return flag && flag->variantValue().toBool();
    } catch (const HException &) {
        return false;
    }
}

} // namespace

bool ImportedSequenceNode::computeCustomSequence()
{
    ScanRecord record;
    // The record holds only a pointer to this buffer, one block for each of the two sides, so the
    // buffer has to live as long as the record is in use.
    unsigned char blocks[2 * ScanRecord::kElementBlockSize] = {};
    record.elementBlocks = blocks;
    ProbeRecord transmitter;
    ProbeRecord receiver;
    if (!m_scan->fillScanRecord(record, transmitter, receiver))
        return false;
    // Placements are filled in only for two different probes, and before setUp takes both probes
    // over.
    const bool probesDiffer = !m_scan->probeRefsDesignateSameProbe();
    if (probesDiffer)
        m_scan->fillProbePlacements(transmitter, receiver);
    LawComputationContext context;
    context.setUp(transmitter, receiver, record.velocity, probesDiffer);

    const FocalLawSource *source = m_reader->customLaws();
    // The read error is tested before the null source: a file that failed to read makes the node
    // fail, while one not read yet leaves it valid with its former content.
    if (!m_reader->errorText().isEmpty()) {
        m_errorText = m_reader->errorText();
        return false;
    }
    // Without a reader yet the sequence keeps what it holds.
    if (!source)
        return true;
    // The law object is owned here and released on return. Everything needed is taken from it into
    // locals before the first member is written, so an exception from one of these calls leaves
    // the earlier results whole.
    const std::unique_ptr<SequenceLaw> law = source->lawAt(m_sequenceNumber->integerValue());
    const int lawValueF = law->lawValueF();
    const int lawValueE = law->lawValueE();
    const int lastElementRx = law->lastElementRx();
    const int firstElementRx = law->firstElementRx();
    const int lastElementTx = law->lastElementTx();
    const int firstElementTx = law->firstElementTx();
    const int transmitCount = static_cast<int>(ScanElementLimits::probeElementCount(m_scan->probeNameTx()));
    const int receiveCount = static_cast<int>(ScanElementLimits::probeElementCount(m_scan->probeNameRx()));
    LawRecords lawRecords = law->makeLawRecords(transmitCount, receiveCount, probesDiffer);
    BeamRecords beams = law->makeBeamRecords(context);

    m_records = beams;
    m_lawRecords = lawRecords;
    m_lawValueF = lawValueF;
    m_lawValueE = lawValueE;
    m_lastElementRx = lastElementRx;
    m_firstElementRx = firstElementRx;
    m_lastElementTx = lastElementTx;
    m_firstElementTx = firstElementTx;
    // The test reads the beams just stored, so after a conflict the node is failed while already
    // holding the new sequence's records and bounds.
    if (m_scan->hasChannelConflict(m_records, sequenceSeparateReceiver(m_scan->element()))) {
        m_errorText = sequenceText("The imported sequence needs one instrument channel twice.");
        return false;
    }
    return true;
}

// Works in stages: each law is placed and tested, an installed beam maker may then replace the
// beams, and only after that are the members written and the bounds gathered. A single bad law
// therefore fails the whole sequence and leaves the former one in place.
bool ImportedSequenceNode::computeEsbtLaws()
{
    ScanRecord record;
    // Filled as a precondition only: a scan that cannot give its record fails here, before the
    // reader's content is looked at.
    if (!m_scan->fillScanRecord(record))
        return false;
    const EsbtLawSet *laws = m_reader->laws();
    // Content that could not be read is the reader's failure; with no
    // content yet the sequence keeps what it holds, as while none is
    // imported.
    if (!m_reader->errorText().isEmpty()) {
        m_errorText = m_reader->errorText();
        return false;
    }
    if (!laws)
        return true;
    // An empty set has to stop here, because the bounds further down start from law 0.
    if (laws->lawCount() == 0) {
        m_errorText = sequenceText("The imported sequence holds no law.");
        return false;
    }
    const int transmitCount = static_cast<int>(ScanElementLimits::probeElementCount(m_scan->probeNameTx()));
    const int receiveCount = static_cast<int>(ScanElementLimits::probeElementCount(m_scan->probeNameRx()));
    const bool sharedChannels = sequenceSeparateReceiver(m_scan->element());
    BeamRecords beams;
    LawRecords lawRecords;
    beams.reserve(laws->lawCount());
    lawRecords.reserve(laws->lawCount());
    // The file is one sequence: every law is a beam, in file order.
    for (int i = 0; i < laws->lawCount(); ++i) {
        const EsbtLaw &law = laws->law(i);
        // A last element below 0 means that the side uses none. A law has to both fire and
        // receive.
        if (law.lastTransmitElement() < 0 || law.lastReceiveElement() < 0) {
            m_errorText = sequenceText("Law %1 leaves a side without an element.").arg(i + 1);
            return false;
        }
        BeamRecord beam;
        LawRecord lawRecord;
        placeLaw(law, i + 1, transmitCount, receiveCount, m_scan->probeNameTx()->value(),
                 m_scan->probeNameRx()->value(), beam, lawRecord);
        // The law is tested alone, as a list of one beam, so that the message can name it.
        // Different laws are not compared with each other and may use the same channel.
        if (m_scan->hasChannelConflict(BeamRecords{beam}, sharedChannels)) {
            m_errorText = sequenceText("Law %1 needs one instrument channel twice.").arg(i + 1);
            return false;
        }
        beams.append(beam);
        lawRecords.append(lawRecord);
    }
    // With the computations installed the beams also get their entry and
    // reference points, placed on the scan's probes.
    if (const EsbtLawSet::BeamMaker placeBeams = EsbtLawSet::beamMaker()) {
        ScanRecord placedRecord;
        unsigned char blocks[2 * ScanRecord::kElementBlockSize] = {};
        placedRecord.elementBlocks = blocks;
        ProbeRecord transmitter;
        ProbeRecord receiver;
        if (!m_scan->fillScanRecord(placedRecord, transmitter, receiver))
            return false;
        const bool probesDiffer = !m_scan->probeRefsDesignateSameProbe();
        if (probesDiffer)
            m_scan->fillProbePlacements(transmitter, receiver);
        LawComputationContext context;
        context.setUp(transmitter, receiver, placedRecord.velocity, probesDiffer);
        beams = placeBeams(*laws, context);
    }

    m_records = beams;
    m_lawRecords = lawRecords;
    // The bounds start from law 0 and not from 0, since a minimum started at 0 could never rise to
    // the true first element. Laws firing indexes 4 to 11 and 6 to 20 give 4 and 20; if they use
    // all elements between, lawValueE is the larger count, 15.
    m_firstElementTx = laws->law(0).firstTransmitElement();
    m_lastElementTx = laws->law(0).lastTransmitElement();
    m_firstElementRx = laws->law(0).firstReceiveElement();
    m_lastElementRx = laws->law(0).lastReceiveElement();
    m_lawValueE = 0;
    m_lawValueF = 0;
    for (int i = 0; i < laws->lawCount(); ++i) {
        const EsbtLaw &law = laws->law(i);
        m_firstElementTx = std::min(m_firstElementTx, law.firstTransmitElement());
        m_lastElementTx = std::max(m_lastElementTx, law.lastTransmitElement());
        m_firstElementRx = std::min(m_firstElementRx, law.firstReceiveElement());
        m_lastElementRx = std::max(m_lastElementRx, law.lastReceiveElement());
        m_lawValueE = std::max(m_lawValueE, law.usedTransmitElements());
        m_lawValueF = std::max(m_lawValueF, law.usedReceiveElements());
    }
    return true;
}

void ImportedSequenceNode::placeLaw(const EsbtLaw &law, int lawNumber, int transmitCount, int receiveCount,
                                    const QString &transmitProbe, const QString &receiveProbe, BeamRecord &beam,
                                    LawRecord &record)
{
    // The two sides are placed independently, each on its own probe. If the receiving side throws,
    // the transmitting half is already written, so a caller should discard both outputs, as
    // computeEsbtLaws does by passing locals.
    sequencePlaceSide(law, lawNumber, true, transmitCount, transmitProbe, beam.transmit.elements, record.transmit);
    sequencePlaceSide(law, lawNumber, false, receiveCount, receiveProbe, beam.receive.elements, record.receive);
    // The receiving side takes what the halving leaves instead of a second half, so that the
    // shifts add up to the whole offset. In whole numbers an offset of 7 splits into 3 and 4.
    record.transmit.shift = law.delayOffset / 2;
    record.receive.shift = law.delayOffset - law.delayOffset / 2;
    // The receiving side's refracted angle, in degrees and in radians: the
    // beam's angle as every beam record keeps it.
    beam.receive.further[2] = law.angleDeg;
    beam.receive.further[3] = qDegreesToRadians(law.angleDeg);
}

// The list is returned by value while the lock is held, so a later computation does not change
// what the caller got. A failed update is not reported here.
BeamRecords ImportedSequenceNode::records()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_records;
}

// A caller that pairs these with records() by index should hold the lock across both calls, or a
// change in between may give lists from two different computations.
LawRecords ImportedSequenceNode::lawRecords()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_lawRecords;
}
