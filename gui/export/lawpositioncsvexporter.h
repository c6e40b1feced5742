#pragma once

#include "gui/export/dataexporter.h" // base class
#include "gui/export/viewdatarow.h"  // the rows are held by value

#include "support/profilesegment.h" // the law geometry is passed by reference

// Writes, for each value of a view's data rows, the depth of the value's
// sample along its focal law: the rows' source indexes name the sample
// over the scan's laws (law index times points per law, plus the sample's
// index in its law). A row starts with its scan position; its own header
// gives the position of each column's law. A sample without a value gives
// an empty cell, and so does a sample of a law the scan does not have. A
// scan without points per law gives no file and a logged error.
class LawPositionCsvExporter : public DataExporter
{
    Q_OBJECT

public:
    LawPositionCsvExporter(QWidget *parent, QList<ViewDataRow> rows);

protected:
    void writeTo(QFile *file) override;

private:
    // False, the export given up, when the scan cannot be read.
    bool writeOwnHeader(const QFile &file);
    // A row that cannot read the laws gives the export up.
    void writeDataRow(const QFile &file);
    // The scan's laws and its points per law; false, the export given up
    // with a logged error, when they cannot be read or there are no points.
    // The caller holds the lock.
    bool readLaws(const QFile &file, BeamProfile &laws, quint32 &pointsPerLaw);

    QList<ViewDataRow> m_blocks;
    bool m_imperial = false;
};
