#pragma once

#include "gui/export/dataexporter.h" // base class
#include "gui/export/viewdatarow.h"  // the rows are held by value

// Writes, for each value of a view's data rows, the distance along the
// scan's sample axis between the value's two sample positions (the gates'
// positions of a C-scan cell, in samples), in the unit of the axis; with
// the offset, the distance from the axis start. A sample without a value
// gives an empty cell. A scan without points per law gives no file and a
// logged error.
class PositionCsvExporter : public DataExporter
{
    Q_OBJECT

public:
    // addOffset: the view shows absolute positions (it has no reference).
    PositionCsvExporter(QWidget *parent, QList<ViewDataRow> rows, bool addOffset);

protected:
    void writeTo(QFile *file) override;

private:
    // False, the export given up, when the scan cannot be read.
    bool writeOwnHeader(const QFile &file);
    void writeDataRow();

    QList<ViewDataRow> m_blocks;
    quint32 m_pointsPerLaw = 1;
    double m_scale = 0.0;
    double m_offset = 0.0;
    bool m_addOffset = false;
};
