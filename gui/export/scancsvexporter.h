#pragma once

#include "gui/export/dataexporter.h" // base class

#include <QStringList>

class QFile;
class QProgressDialog;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// Writes the configuration of the window's current file as CSV: after the
// common header, the inspection, the part, the probes with their wedges and
// the scans (every scan, or the one of m_option), a row a group title and a
// row a value with its unit; every row of a nested value carries a cell per
// enclosing group, outermost first. The parameter lock is held for the
// whole walk, so the configuration cannot change under it. A walk that
// fails removes the file and tells the user why. GUI thread only.
class ScanCsvExporter : public DataExporter
{
    Q_OBJECT

public:
    // The first scan.
    explicit ScanCsvExporter(QWidget *parent = nullptr);
    // -1 writes every scan.
    ScanCsvExporter(QWidget *parent, qint32 scanIndex);

protected:
    void writeTo(QFile *file) override;

private:
    // Throws HException where the tree does.
    void writeSections(QProgressDialog *dialog);
    void writeScan(hmi::param::Param *scan, int number);
    // The rows of the node and, for a group, of its descendants; groups
    // holds the short names of the enclosing groups.
    void writeNode(hmi::param::Param *node, const QStringList &groups);
};
