#include "config/scan/recordvectorleaf.h"

#include "config/scan/beamrecordtable.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/lawrecordbuilder.h"
#include "config/scan/probepairrecord.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/values/fileboundleaf.h"

#include "support/hexception.h"

#include <exception>

RecordVectorLeaf::RecordVectorLeaf(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : GroupNodeLawRecords(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    addInput(scan->beamRecords());
    addInput(scan->element()->child(QStringLiteral("soundVelocity")));
}

RecordVectorLeaf::~RecordVectorLeaf() = default;

bool RecordVectorLeaf::compute()
{
    hmi::param::ParamLocker locker;
    m_value = LawRecords();
    m_errorText.clear();
    try {
        return buildLawRecords();
    } catch (const HException &) {
        // A probe that cannot be found or has no wedge gives no laws, as it
        // gives no beams: the scan's own checks tell what is wrong, and a
        // failure here would refuse every change to such a scan.
        m_value = LawRecords();
        return true;
    } catch (const std::exception &error) {
        m_errorText = QString::fromLocal8Bit(error.what());
    }
    m_value = LawRecords();
    return false;
}

bool RecordVectorLeaf::buildLawRecords()
{
    ProbePairRecord pair;
    if (!m_scan->fillProbePairRecord(pair))
        return false;
    // Without the law computation a scan has no laws, as it has no beams
    // without the ray-path computation: that is no fault of the scan's.
    LawRecordBuilder *builder = LawRecordBuilder::installed();
    if (!builder)
        return true;
    auto *table = static_cast<BeamRecordTable *>(m_scan->beamRecords());
    table->updateIfNeeded();
    // Beams that could not be computed give no laws: the table's status
    // tells why, and the beams it kept may be those of a failed law.
    if (table->statusCode() != 0)
        return true;
    const BeamRecords beams = table->records();
    if (m_scan->isTfmScan() || m_scan->isFmcScan()) {
        builder->buildFromBeamElements(beams, pair, m_value);
        return true;
    }
    if (m_scan->sequenceImportedFlag()->value()) {
        const LawRecords imported = m_scan->importedSequence()->lawRecords();
        if (imported.isEmpty())
            return false;
        if (m_scan->focalLawsSource() == 1)
            builder->buildFromCustomLaws(beams, imported, pair, m_value);
        else
            builder->buildFromImportedLaws(beams, imported, pair, m_value);
        return true;
    }
    builder->buildStandard(beams, pair, m_value);
    return true;
}

LawRecords RecordVectorLeaf::lawRecords()
{
    hmi::param::ParamLocker locker;
    return value();
}
