#include "gui/export/positioncsvexporter.h"

#include "gui/export/exportedscan.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/unitname.h"

#include <QFile>

#include <algorithm>
#include <cmath>

PositionCsvExporter::PositionCsvExporter(QWidget *parent, QList<ViewDataRow> rows, bool addOffset)
    : DataExporter(parent)
    , m_blocks(std::move(rows))
    , m_addOffset(addOffset)
{
}

void PositionCsvExporter::writeTo(QFile *file)
{
    writeHeadersAndRows(
        file, [this, file] { return writeOwnHeader(*file); }, m_blocks.size(), [this] { writeDataRow(); });
}

bool PositionCsvExporter::writeOwnHeader(const QFile &file)
{
    QString unit;
    try {
        hmi::param::ParamLocker locker;
        const ExportedScan scan(m_fileId, m_scanKey);
        unit = unitName(scan.sampleAxisUnit());
        const ExportedScan::Axis axis = scan.sampleAxis();
        m_scale = axis.range;
        m_offset = axis.start;
        m_pointsPerLaw = scan.pointsPerLaw();
    } catch (const HException &error) {
        logError(tr("The position export to %1 cannot read its scan: %2").arg(file.fileName(), error.message()));
        failExport();
        return false;
    }
    // A distance in samples over no samples per law has no length.
    if (m_pointsPerLaw == 0) {
        logError(tr("The position export to %1 cannot read its scan: the scan %2 has no samples per law")
                     .arg(file.fileName(), m_scanKey));
        failExport();
        return false;
    }
    CsvWriter &w = writer();
    w.writeRowWithList(QStringLiteral("#") + tr("Positions"), tr("Distance between the two positions of each value"));
    w.writeRowWithList(tr("Unit"), unit);
    w.writeRow(m_addOffset ? tr("One row per line of the view: its index, then the position of each value")
                           : tr("One row per line of the view: its index, then the distance of each value"));
    return true;
}

void PositionCsvExporter::writeDataRow()
{
    CsvWriter &w = writer();
    w.addIntegerCell(m_row);
    const ViewDataRow &row = m_blocks.at(m_row);
    const ViewDataRow::TablePart first = row.gateAIndices();
    const ViewDataRow::TablePart second = row.gateBIndices();
    const quint32 values = std::min({row.count(), first.size, second.size});
    for (quint32 i = 0; i < values; ++i) {
        if (!isValidCode(row.sample(i))) {
            w.addCell(QString());
            continue;
        }
        const double distance = std::abs(double(second.at(i)) - double(first.at(i))) / m_pointsPerLaw;
        addGeneralCell(distance * m_scale + (m_addOffset ? m_offset : 0.0));
    }
    w.endRow();
}
