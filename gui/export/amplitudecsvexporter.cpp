/*
 * Writes amplitude rows of a view as CSV, each led by its index. The base class drives the export
 * through the two callbacks that writeTo passes: one for the header, one for each data row. The
 * header depends on the data: rows with source indices get an index row, others the unit system
 * and, on request, the sample axis.
 */
#include "gui/export/amplitudecsvexporter.h"

#include "gui/export/exportedscan.h"

#include "param/core/paramlocker.h"
#include "param/units/displayconversions.h"
#include "param/units/namedvaluelist.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QFile>

#include <algorithm>

namespace amplitudecsvexporter {

// The preference's label of its value, or its type and the number for a
// value it has no label for.
QString unitSystemName(int value)
{
    const hmi::param::NamedValueList &labels = hmi::param::UnitSystemLeaf::allowedValues();
    if (value >= 0 && value < labels.size())
        return labels.at(value).first;
    return QStringLiteral("%1 value %2").arg(hmi::param::UnitSystemLeaf::typeName()).arg(value);
}

} // namespace amplitudecsvexporter

AmplitudeCsvExporter::AmplitudeCsvExporter(QWidget *parent, QList<ViewDataRow> rows, int withAxisRow)
    : DataExporter(parent)
    , m_blocks(std::move(rows))
    , m_withAxisRow(withAxisRow != 0)
{
}

void AmplitudeCsvExporter::writeTo(QFile *file)
{
    writeHeadersAndRows(
        file, [this, file] { return writeOwnHeader(*file); }, m_blocks.size(), [this] { writeDataRow(); });
}

bool AmplitudeCsvExporter::writeOwnHeader(const QFile &file)
{
    CsvWriter &w = writer();
    w.writeRowWithList(QStringLiteral("#") + tr("Amplitude"), tr("Percent of the full scale"));
    QString unitSystem;
    {
        hmi::param::ParamLocker locker;
        const int value = hmi::param::unitSystemValue();
        // Kept in a member because the axis row below needs it after the lock is gone.
        m_imperial = value == ImperialUnitSystem;
        unitSystem = amplitudecsvexporter::unitSystemName(value);
    }
    w.writeRow(tr("One row per line of the view: its index, then the amplitude of each value"));
    // The first row decides for the whole export. In this case neither the unit system nor the
    // axis is written.
    if (!m_blocks.isEmpty() && m_blocks.first().sourceIndices().size > 0) {
        writeIndexRow();
        return true;
    }
    w.writeRowWithList(tr("Unit system"), unitSystem);
    if (!m_withAxisRow)
        return true;
    quint32 points = 0;
    ExportedScan::Axis axis;
    try {
        hmi::param::ParamLocker locker;
        const ExportedScan scan(m_fileId, m_scanKey);
        points = scan.pointsPerLaw();
        axis = scan.sampleAxis();
    } catch (const HException &error) {
        logError(
            tr("The amplitude export to %1 cannot read the sample axis: %2").arg(file.fileName(), error.message()));
        // The export is marked as failed and false is returned, after the lines above have already
        // gone to the writer.
        failExport();
        return false;
    }
    const double factor = m_imperial ? hmi::param::kInchesPerMillimetre : 1.0;
    w.addCell(m_imperial ? tr("Sample position (in)") : tr("Sample position (mm)"));
    // The end of the range is not written: start 10, range 50 and 5 points give 10, 20, 30, 40 and
    // 50 mm. The factor converts the finished position, start included.
    for (quint32 i = 0; i < points; ++i)
        addGeneralCell((axis.start + axis.range * i / points) * factor);
    w.endRow();
    return true;
}

void AmplitudeCsvExporter::writeIndexRow()
{
    CsvWriter &w = writer();
    w.addCell(tr("Index"));
    const ViewDataRow &first = m_blocks.first();
    // Only the first half of the rows counts.
    const int counted = m_blocks.size() / 2;
    for (quint32 j = 0; j < first.count(); ++j) {
        quint32 largest = 0;
        for (int r = 0; r < counted; ++r) {
            const ViewDataRow::TablePart indexes = m_blocks.at(r).sourceIndices();
            // Rows may have fewer indices than the first row has columns; those are passed over.
            if (j < indexes.size)
                largest = std::max(largest, quint32(indexes.at(j)));
        }
        w.addCell(QString::number(largest));
    }
    w.endRow();
}

// Writes the row at m_row without advancing it.
void AmplitudeCsvExporter::writeDataRow()
{
    CsvWriter &w = writer();
    w.addIntegerCell(m_row);
    const ViewDataRow &row = m_blocks.at(m_row);
    for (quint32 i = 0; i < row.count(); ++i) {
        const qint16 code = row.sample(i);
        if (isValidCode(code))
            addGeneralCell(amplitudeOf(code));
        else
            w.addCell(QString());
    }
    w.endRow();
}
