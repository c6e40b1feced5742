#pragma once

#include "gui/export/dataexporter.h" // base class

#include <QStringList>

class QFile;

// The CSV export of the current file's annotations: the common header rows,
// a title row, a heading of the columns chosen for the annotation table (in
// its order, the free texts last), then one row per annotation in the order
// of the file's annotation list. Every cell is written whole, so that a
// text holding a comma, a quote or a line break stays in its own cell.
class AnnotationCsvExporter : public DataExporter
{
    Q_OBJECT

public:
    explicit AnnotationCsvExporter(QWidget *parent = nullptr);

    static QString titleText();
    static QString firstHeadingText();

protected:
    void writeTo(QFile *file) override;

private:
    void writeHeaderRow();
    void writeRows();

    // The keys of the layers exported, filled by the export.
    QStringList m_annotationIds;
};
