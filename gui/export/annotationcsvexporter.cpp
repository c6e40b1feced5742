#include "gui/export/annotationcsvexporter.h"

#include "gui/annotations/annotationcells.h"

#include "config/annotationcolumnflag.h"
#include "config/annotationcolumnselection.h"
#include "config/layers/annotationcursorproperties.h"
#include "config/selectionflaglist.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QProgressDialog>

namespace {

// Where the heading ends and the rows begin on the progress bar.
constexpr int kHeadingProgress = 10;
constexpr int kLastRowProgress = 99;

// The file's annotation list; the caller holds the lock.
hmi::param::ParamList *annotationListOf(const QString &fileId)
{
    FileNode *file = openFileNodeOf(fileId);
    if (!file)
        throw HException(QStringLiteral("the file %1 is not open").arg(fileId), HException::TreeAccess);
    return file->liveDataSource()->moreCursors();
}

// The texts of the set switches, in column order, then of the set free
// texts; the caller holds the lock.
QStringList shownCells(const AnnotationCursorProperties *annotation)
{
    QStringList cells;
    AnnotationColumnSelection *selection = annotationColumnSettings();
    if (!selection)
        return cells;
    const QVector<AnnotationColumnFlag *> flags = selection->columnFlags();
    for (int code = 0; code < AnnotationColumnCodeCount; ++code)
        if (flags.at(code)->value())
            cells << (annotation ? annotationcells::cellText(*annotation, AnnotationColumnCode(code))
                                 : flags.at(code)->displayName());
    const SelectionFlagList *items = selection->itemFlags();
    for (int i = 0; i < items->count(); ++i)
        if (items->itemAt(i)->value())
            cells << (annotation ? annotation->itemText(i) : items->itemAt(i)->displayName());
    return cells;
}

} // namespace

AnnotationCsvExporter::AnnotationCsvExporter(QWidget *parent)
    : DataExporter(parent)
{
}

QString AnnotationCsvExporter::titleText()
{
    return tr("Annotation table");
}

QString AnnotationCsvExporter::firstHeadingText()
{
    return tr("Annotation");
}

void AnnotationCsvExporter::writeTo(QFile *file)
{
    bindToFile(file);
    if (m_fileId.isEmpty())
        return;
    writer().writeRow(titleText());
    {
        hmi::param::ParamLocker locker;
        try {
            for (const hmi::param::Param *layer : annotationListOf(m_fileId)->children())
                m_annotationIds << layer->objectName();
        } catch (const HException &error) {
            logError(QStringLiteral("The annotation export cannot read the annotations: %1").arg(error.message()));
            return;
        }
    }
    auto *dialog = new QProgressDialog(tr("Writing the annotation table..."), tr("Cancel"), 0, 100, this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("Annotation export"));
    setProgressDialog(dialog);
    dialog->setValue(0);
    dialog->show();
    writeHeaderRow();
    dialog->setValue(kHeadingProgress);
    writeRows();
    dialog->setValue(dialog->maximum());
    finishExport();
}

void AnnotationCsvExporter::writeHeaderRow()
{
    QStringList cells;
    {
        hmi::param::ParamLocker locker;
        cells = shownCells(nullptr);
    }
    CsvWriter &w = writer();
    w.addCell(firstHeadingText());
    for (const QString &cell : cells)
        w.addCell(cell);
    w.endRow();
}

void AnnotationCsvExporter::writeRows()
{
    QProgressDialog *dialog = progressDialog();
    const int start = dialog->value();
    const int maximum = dialog->maximum();
    const int n = m_annotationIds.size();
    for (int i = 1; i <= n; ++i) {
        const QString key = m_annotationIds.at(i - 1).split(QLatin1Char('/')).last();
        QString name;
        QStringList cells;
        {
            hmi::param::ParamLocker locker;
            hmi::param::Param *layer = nullptr;
            try {
                layer = annotationListOf(m_fileId)->childIfAny(key);
            } catch (const HException &error) {
                logError(QStringLiteral("The annotation export cannot read %1: %2").arg(key, error.message()));
            }
            const auto *annotation = dynamic_cast<const AnnotationCursorProperties *>(layer);
            if (!annotation || annotation->kindValue() != RectangleBoxLayerKind)
                continue;
            name = annotationcells::nameText(*annotation);
            cells = shownCells(annotation);
        }
        CsvWriter &w = writer();
        w.addCell(name);
        for (const QString &cell : cells)
            w.addCell(cell);
        w.endRow();
        dialog->setValue(qMin(kLastRowProgress, int(start + qint64(maximum - start) * i / n)));
    }
}
