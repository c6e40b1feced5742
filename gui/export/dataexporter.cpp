#include "gui/export/dataexporter.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"
#include "param/values/stringleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include <cstdio>
#include <exception>

namespace {

DataExporter::FileIdSource &installedSource()
{
    static DataExporter::FileIdSource source;
    return source;
}

// What stands for the file name and the numbers when the store cannot be
// read.
const QString &unreadableText()
{
    static const QString text = QStringLiteral("???");
    return text;
}

} // namespace

DataExporter::DataExporter(QWidget *parent)
    : FileExportWidget(parent)
{
}

void DataExporter::setFileIdSource(FileIdSource source)
{
    installedSource() = std::move(source);
}

QString DataExporter::versionLabel()
{
    return QStringLiteral("#Version");
}

QString DataExporter::generalNumber(double value)
{
    // snprintf follows the C locale here: the program never sets another
    // numeric locale.
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return QString::fromLatin1(buffer, length);
}

void DataExporter::bindToFile(QFile *file)
{
    FileExportWidget::writeTo(file);
    QString dataText;
    QString numbers;
    QString fileName;
    {
        hmi::param::ParamLocker locker;
        try {
            const FileIdSource &source = installedSource();
            const QString id = source ? source(this) : QString();
            const FileNode *node = openFileNodeOf(id);
            m_fileId = node ? id : QString();
            if (!node)
                return;
            dataText = node->recordingSystemTextLeaf()->value();
            try {
                namespace Keys = DocumentPropertyKeys;
                const FrameStore *store = node->frameStore();
                numbers = QString::number(store ? store->property(Keys::instrumentVersion(), 1).toInt() : 1);
                if (node->hasAcquisitionData())
                    numbers += QLatin1Char('/')
                        + QString::number(store ? store->property(Keys::formatVersion(), 1).toInt() : 1);
                fileName = QFileInfo(node->filePath()).fileName();
            } catch (const std::exception &) {
                numbers = unreadableText();
                fileName = unreadableText();
            }
        } catch (const HException &error) {
            logError(
                QStringLiteral("The CSV export to %1 cannot read its file: %2").arg(file->fileName(), error.message()));
            return;
        }
    }
    CsvWriter &w = writer();
    w.writeRowWithList(tr("File"), fileName);
    w.writeRowWithList(tr("Application"), QCoreApplication::applicationName());
    w.writeRowWithList(versionLabel(), QCoreApplication::applicationVersion());
    w.writeRowWithList(tr("Recording system"), dataText);
    w.writeRowWithList(tr("Numbers"), numbers);
    w.writeRowWithList(tr("Header"), QStringLiteral("End"));
}

void DataExporter::writeRows(qint32 rowCount, const std::function<void()> &writeRow)
{
    m_row = 0;
    m_rowCount = rowCount;
    auto *dialog = new QProgressDialog(tr("Writing the CSV rows..."), tr("Cancel"), 0, m_rowCount, this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("CSV export"));
    setProgressDialog(dialog);
    dialog->setValue(0);
    dialog->show();
    while (m_row < m_rowCount && !dialog->wasCanceled()) {
        writeRow();
        ++m_row;
        dialog->setValue(m_row);
    }
    finishExport();
}

void DataExporter::writeHeadersAndRows(QFile *file, const std::function<bool()> &writeOwnHeader, qint32 rowCount,
                                       const std::function<void()> &writeRow)
{
    bindToFile(file);
    if (m_fileId.isEmpty() || !writeOwnHeader())
        return;
    writeRows(rowCount, writeRow);
}
