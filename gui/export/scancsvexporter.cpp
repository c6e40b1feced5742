#include "gui/export/scancsvexporter.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/unitname.h"
#include "support/usermessages.h"

#include <QFile>
#include <QProgressDialog>

#include <memory>

namespace {

// Qualified group names read "outer::inner"; a row shows the last part.
const QString &groupSeparator()
{
    static const QString text = QStringLiteral("::");
    return text;
}

QString shortName(const QString &text)
{
    return text.split(groupSeparator()).last();
}

// A value's row label, or a group's qualified name.
QString nodeText(const hmi::param::Param *node)
{
    if (const auto *leaf = qobject_cast<const hmi::param::Leaf *>(node))
        return leaf->labelText();
    return node->displayName();
}

} // namespace

ScanCsvExporter::ScanCsvExporter(QWidget *parent)
    : DataExporter(parent)
{
}

ScanCsvExporter::ScanCsvExporter(QWidget *parent, qint32 scanIndex)
    : DataExporter(parent)
{
    m_option = scanIndex;
}

void ScanCsvExporter::writeTo(QFile *file)
{
    bindToFile(file);
    hmi::param::ParamLocker locker;
    if (m_fileId.isEmpty())
        return;
    auto *dialog = new QProgressDialog(tr("Exporting the configuration to CSV"), tr("Cancel"), 0, 100, this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("Configuration export"));
    // Not the base's dialog: the walk cannot be cancelled.
    const std::unique_ptr<QProgressDialog> owned(dialog);
    dialog->setValue(0);
    try {
        writeSections(dialog);
    } catch (const HException &error) {
        // Half a configuration reads as a whole one: no file at all.
        const QString reason = error.message();
        logError(QStringLiteral("The configuration export to %1 failed: %2").arg(file->fileName(), reason));
        failExport();
        postUserMessage(
            UserMessage::Critical,
            tr("The configuration of %1 could not be exported to %2: %3").arg(m_fileId, file->fileName(), reason),
            tr("Export failed"));
        return;
    }
    writer().endRow();
    dialog->setValue(100);
}

void ScanCsvExporter::writeSections(QProgressDialog *dialog)
{
    CsvWriter &w = writer();
    const FileNode *node = openFileNodeOf(m_fileId);
    if (!node)
        throw HException(tr("the file is no longer open"), HException::MissingObject);
    const ConfigRoot *config = node->configRoot();
    w.writeRow(tr("Inspection"));
    for (hmi::param::Param *child : config->inspection()->children())
        writeNode(child, {});
    w.writeRow(tr("Part"));
    for (hmi::param::Param *child : config->part()->children())
        writeNode(child, {});
    w.writeRow(tr("Probes"));
    dialog->setValue(50);

    // Probes count in steps of two, as the instruments number them.
    int probeNumber = 1;
    for (hmi::param::Param *probe : config->probes()->children()) {
        w.writeRow(tr("Probe %1").arg(probeNumber));
        const auto *probeConfig = dynamic_cast<const ProbeConfig *>(probe);
        const hmi::param::Param *wedges = probeConfig ? probeConfig->wedgeList() : nullptr;
        for (hmi::param::Param *child : probe->children()) {
            if (child != wedges) {
                writeNode(child, {});
                continue;
            }
            int wedgeNumber = 1;
            for (hmi::param::Param *wedge : child->children()) {
                w.writeRow(tr("Wedge %1 of probe %2").arg(wedgeNumber++).arg(probeNumber));
                for (hmi::param::Param *member : wedge->children())
                    writeNode(member, {});
            }
        }
        probeNumber += 2;
    }

    const QList<hmi::param::Param *> &scans = config->scans()->children();
    if (m_option == -1) {
        for (int i = 0; i < scans.size(); ++i)
            writeScan(scans.at(i), i + 1);
    } else if (m_option >= 0 && m_option < scans.size()) {
        writeScan(scans.at(m_option), m_option + 1);
    } else {
        logError(QStringLiteral("The configuration export of file %1 writes no scan: the file has %2 scans, "
                                "scan %3 was asked for")
                     .arg(m_fileId)
                     .arg(scans.size())
                     .arg(m_option + 1));
    }
}

void ScanCsvExporter::writeScan(hmi::param::Param *scan, int number)
{
    writer().writeRow(tr("Scan %1").arg(number));
    for (hmi::param::Param *child : scan->children())
        writeNode(child, {});
}

void ScanCsvExporter::writeNode(hmi::param::Param *node, const QStringList &groups)
{
    CsvWriter &w = writer();
    if (node->kind() == hmi::param::Param::ValueKind) {
        const auto *leaf = qobject_cast<const hmi::param::Leaf *>(node);
        if (!leaf || !leaf->isEditable())
            return;
        for (const QString &group : groups)
            w.addCell(group);
        const QString value = leaf->valueText();
        const QString second = leaf->secondText();
        if (value.isEmpty() && !second.isEmpty())
            w.writeRowWithList(nodeText(leaf), second);
        else
            w.writeRowWithListAndLast(nodeText(leaf), value, unitName(leaf->unitCode()));
        return;
    }
    // Lists are written whatever their length; other groups of one member
    // only wrap it.
    if (node->kind() != hmi::param::Param::ListKind && node->childCount() < 2)
        return;
    const QString name = shortName(nodeText(node));
    for (const QString &group : groups)
        w.addCell(group);
    w.writeRow(name);
    const QStringList inner = groups + QStringList(name);
    for (hmi::param::Param *child : node->children())
        writeNode(child, inner);
}
