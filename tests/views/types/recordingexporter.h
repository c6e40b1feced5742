#pragma once

// The CSV exporter of the exporters' layer as far as the views see it, and a
// reader of what it wrote that knows nothing of the writer.
#include "views/types/viewdataexport.h"

#include "support/widgets/fileexportwidget.h"

#include <QFile>
#include <QList>

// One row a frame of the rendering, its values as cells.
class RecordingExporter : public FileExportWidget
{
public:
    explicit RecordingExporter(const ViewDataExport &request)
        : m_request(request)
    {
    }

protected:
    void writeTo(QFile *file) override
    {
        FileExportWidget::writeTo(file);
        for (const SampleBlock &frame : m_request.data.frames) {
            for (int i = 0; i < m_request.lineCount * m_request.valuesPerLine; ++i)
                writer().addCell(quint32(i) < frame.count() ? QString::number(frame.sample(quint32(i))) : QString());
            writer().endRow();
        }
    }

private:
    const ViewDataExport m_request;
};

// The rows of a CSV file of plain number cells; none when it cannot be read.
inline QList<QList<int>> readNumberCsv(const QString &path)
{
    QFile file(path);
    QList<QList<int>> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray row = line.trimmed();
        if (row.isEmpty())
            continue;
        QList<int> cells;
        for (const QByteArray &cell : row.split(','))
            cells.append(cell.toInt());
        rows.append(cells);
    }
    return rows;
}
