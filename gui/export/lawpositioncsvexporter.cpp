#include "gui/export/lawpositioncsvexporter.h"

#include "gui/export/exportedscan.h"

#include "document/live/instrumentunits.h"

#include "param/core/paramlocker.h"
#include "param/units/displayconversions.h"
#include "param/units/unitsystem.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QFile>

namespace lawpositioncsvexporter {

// The row's scan position is kept in thousandths of its unit.
constexpr float kRowPositionDivisor = float(InstrumentUnits::kPositionUnitFactor);

// Where law q lies across the scan, and where its samples start and end in
// depth: the near and far points of its segment.
double lawPosition(const ProfileSegment &law)
{
    return law.nearPoint.x();
}

double sampleDepth(const ProfileSegment &law, quint32 sample, quint32 pointsPerLaw)
{
    const double start = law.nearPoint.z();
    const double end = law.farPoint.z();
    return start + (end - start) * sample / pointsPerLaw;
}

} // namespace lawpositioncsvexporter

LawPositionCsvExporter::LawPositionCsvExporter(QWidget *parent, QList<ViewDataRow> rows)
    : DataExporter(parent)
    , m_blocks(std::move(rows))
{
}

void LawPositionCsvExporter::writeTo(QFile *file)
{
    writeHeadersAndRows(
        file, [this, file] { return writeOwnHeader(*file); }, m_blocks.size(), [this, file] { writeDataRow(*file); });
}

bool LawPositionCsvExporter::writeOwnHeader(const QFile &file)
{
    {
        hmi::param::ParamLocker locker;
        m_imperial = hmi::param::isImperialDisplay();
    }
    CsvWriter &w = writer();
    w.writeRowWithList(QStringLiteral("#Law ") + tr("depths"), tr("Depth of each value's sample along its focal law"));
    w.writeRow(m_imperial ? tr("One row per line of the view: its scan position, then the depth of each value (in)")
                          : tr("One row per line of the view: its scan position, then the depth of each value (mm)"));
    BeamProfile laws;
    quint32 points = 0;
    {
        hmi::param::ParamLocker locker;
        if (!readLaws(file, laws, points))
            return false;
    }
    w.addCell(tr("Law position"));
    if (!m_blocks.isEmpty()) {
        const ViewDataRow::TablePart indexes = m_blocks.first().sourceIndices();
        for (quint32 j = 0; j < indexes.size; ++j) {
            const quint32 law = quint32(indexes.at(j)) / points;
            if (law < quint32(laws.size()))
                addGeneralCell(lawpositioncsvexporter::lawPosition(laws.at(int(law))));
            else
                w.addCell(QString());
        }
    }
    w.endRow();
    return true;
}

void LawPositionCsvExporter::writeDataRow(const QFile &file)
{
    CsvWriter &w = writer();
    const ViewDataRow &row = m_blocks.at(m_row);
    // The laws are read afresh for every row, under the lock for the row.
    hmi::param::ParamLocker locker;
    BeamProfile laws;
    quint32 points = 0;
    if (!readLaws(file, laws, points))
        return;
    addGeneralCell(row.isNull() ? 0.0 : row.scanPosition() / lawpositioncsvexporter::kRowPositionDivisor);
    const double factor = m_imperial ? hmi::param::kInchesPerMillimetre : 1.0;
    const ViewDataRow::TablePart indexes = row.sourceIndices();
    const quint32 values = std::min(row.count(), indexes.size);
    for (quint32 i = 0; i < values; ++i) {
        const quint32 index = quint32(indexes.at(i));
        const quint32 law = index / points;
        if (!isValidCode(row.sample(i)) || law >= quint32(laws.size())) {
            w.addCell(QString());
            continue;
        }
        addGeneralCell(lawpositioncsvexporter::sampleDepth(laws.at(int(law)), index - law * points, points) * factor);
    }
    w.endRow();
}

bool LawPositionCsvExporter::readLaws(const QFile &file, BeamProfile &laws, quint32 &pointsPerLaw)
{
    try {
        const ExportedScan scan(m_fileId, m_scanKey);
        laws = scan.lawGeometry();
        pointsPerLaw = scan.pointsPerLaw();
    } catch (const HException &error) {
        logError(tr("The law depth export to %1 cannot read its scan: %2").arg(file.fileName(), error.message()));
        failExport();
        return false;
    }
    // A sample over no samples per law lies on no law.
    if (pointsPerLaw == 0) {
        logError(tr("The law depth export to %1 cannot read its scan: the scan %2 has no samples per law")
                     .arg(file.fileName(), m_scanKey));
        failExport();
        return false;
    }
    return true;
}
