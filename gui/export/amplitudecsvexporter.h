#pragma once

#include "gui/export/dataexporter.h" // base class
#include "gui/export/viewdatarow.h"  // the rows are held by value

// Writes the amplitudes of a view's data rows as CSV: per row its index,
// then each value's amplitude in percent of the full scale, an empty cell
// for a sample without a value. Its own header names the unit system and,
// when the first row carries source indexes, gives for each column the
// largest source index over the first half of the rows; without them it
// can add the positions of a law's samples along the scan's sample axis.
class AmplitudeCsvExporter : public DataExporter
{
    Q_OBJECT

public:
    // withAxisRow 1 adds the sample axis row where no index row is written.
    AmplitudeCsvExporter(QWidget *parent, QList<ViewDataRow> rows, int withAxisRow);

    // A code of the largest valid value is the full scale.
    static constexpr double fullScalePercent = 100.0;
    static double amplitudeOf(qint16 code) { return code * fullScalePercent / largestValidCode; }

protected:
    void writeTo(QFile *file) override;

private:
    // False, the export given up, when the scan's axis cannot be read.
    bool writeOwnHeader(const QFile &file);
    void writeIndexRow();
    void writeDataRow();

    QList<ViewDataRow> m_blocks;
    bool m_withAxisRow = false;
    bool m_imperial = false;
};
