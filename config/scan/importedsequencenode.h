#pragma once

#include "config/scan/beamrecord.h"       // BeamRecords
#include "config/scan/lawrecord.h"        // LawRecords
#include "config/scan/scancomputednode.h" // base class

struct EsbtLaw;
class ScanConfig;
class SequenceReaderNode;

// The sequence imported into a scan, as beam records (the elements each
// side fires, the beam's angle), law records (their delays) and the element
// bounds of both sides over its laws, one beam record and one law record per
// law: from an ESBT file, every law of the file; from a custom focal-law file
// pair, the selected sequence; its laws placed on the scan's probes. While no sequence is imported it keeps
// what it holds. A law that cannot be applied to the scan's probes, or whose
// elements collide on an instrument channel, makes it invalid with a
// message naming the law and what is wrong.
class ImportedSequenceNode : public ScanComputedNode
{
    HMI_PARAM_TYPE(ImportedSequenceNode, ScanComputedNode)

public:
    ImportedSequenceNode(hmi::param::Param *parent, const QString &name, ScanConfig *scan, SequenceReaderNode *reader,
                         hmi::param::Leaf *sequenceNumber);
    ~ImportedSequenceNode() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;

    // Places the law on probes of these element counts: the beam's element
    // entries (the elements each side uses) and refracted angle, and the law
    // record's delays and shifts. Throws HException code 1 naming the law, the element and the
    // probe when a used element lies beyond its probe.
    static void placeLaw(const EsbtLaw &law, int lawNumber, int transmitCount, int receiveCount,
                         const QString &transmitProbe, const QString &receiveProbe, BeamRecord &beam,
                         LawRecord &record);

    // Brought up to date first.
    BeamRecords records();
    LawRecords lawRecords();
    int firstElementTx() const { return m_firstElementTx; }
    int lastElementTx() const { return m_lastElementTx; }
    int firstElementRx() const { return m_firstElementRx; }
    int lastElementRx() const { return m_lastElementRx; }
    // The most elements one law fires, which applying the sequence gives
    // the scan's activated elements; the most one law receives on.
    int lawValueE() const { return m_lawValueE; }
    int lawValueF() const { return m_lawValueF; }

private:
    // Every law of the scan's ESBT file, placed on the scan's probes.
    bool computeEsbtLaws();
    // The selected sequence of a custom focal-law file pair, its laws placed
    // on the scan's probes.
    bool computeCustomSequence();

    BeamRecords m_records;
    LawRecords m_lawRecords;
    int m_firstElementTx = 0;
    int m_lastElementTx = 0;
    int m_firstElementRx = 0;
    int m_lastElementRx = 0;
    int m_lawValueE = 0;
    int m_lawValueF = 0;
    ScanConfig *m_scan;
    SequenceReaderNode *m_reader;
    hmi::param::Leaf *m_sequenceNumber;
};
