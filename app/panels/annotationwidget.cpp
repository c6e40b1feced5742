/*
 * Connects the annotation table with the cursors of the live views in both directions, using the
 * cursor's name as the link. setAnnotationIds keeps the list and passes it to the filter model; a
 * click takes the id at the clicked row, finds the live view of that cursor and selects it there,
 * and onCursorChanged goes back from a cursor name to a row. Both treat row n as the id at place
 * n, so the list and the filter's rows must have the same order. The table exists only after
 * attachToModel.
 */
#include "app/panels/annotationwidget.h"

#include "app/dialogs/getsavefilenameinlastdirectory.h"
#include "app/frames/windowcontext.h"
#include "app/sheets/sheet.h"

#include "gui/actions/actions.h"
#include "gui/actions/drawniconengine.h"
#include "gui/annotations/annotationcolumn.h"
#include "gui/annotations/annotationtablemodel.h"
#include "gui/annotations/annotationtableview.h"
#include "gui/editors/parampathselection.h"
#include "gui/export/annotationcsvexporter.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/live/livedatasource.h"

#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <exception>

namespace {

// An HException carries its text as a QString; other exceptions give theirs as local 8-bit text.
QString reasonOf(const std::exception &failure)
{
    if (const auto *own = dynamic_cast<const HException *>(&failure))
        return own->message();
    return QString::fromLocal8Bit(failure.what());
}

} // namespace

AnnotationWidget::AnnotationWidget(WindowContext &context, QWidget *parent)
    : QDockWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("AnnotationWidget"));
    setWindowTitle(tr("Annotations"));
    toggleViewAction()->setIcon(
        hmi::gui::DrawnIconEngine::icon(QStringLiteral(":/icons/menus/measurements/annotations.png")));
    toggleViewAction()->setShortcut(QKeySequence(Qt::Key_F5));
}

AnnotationWidget::~AnnotationWidget()
{
    if (!m_ptrTableView)
        return;
    // The filter owns the item model.
    QAbstractItemModel *filter = m_ptrTableView->model();
    // The view lets go of the model before it is deleted. When attachToModel found no tree the
    // model is null, and deleting null does nothing.
    m_ptrTableView->setModel(nullptr);
    delete filter;
}

void AnnotationWidget::attachToModel()
{
    // The first item view of the process costs the window's first picture
    // several milliseconds: made here, after it.
    m_ptrTableView = new AnnotationTableView(this, &m_context.actions());
    m_ptrTableView->setObjectName(QStringLiteral("AnnotationTable"));
    setWidget(m_ptrTableView);
    m_ptrTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ptrTableView->horizontalHeader()->setStretchLastSection(true);
    connect(m_ptrTableView, &AnnotationTableView::clicked, this, &AnnotationWidget::selectCursor);
    hmi::param::ParamLocker locker;
    // A window without the program's tree lists nothing.
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    if (!root)
        return;
    auto *model = new AnnotationTableModel(root);
    model->rebuildColumns();
    auto *filter = new hmi::gui::ParamPathSelection(this, QString(), model);
    // The model was made without a parent; as the filter's child it is deleted with the filter,
    // which the destructor relies on.
    model->setParent(filter);
    m_ptrTableView->setModel(filter);
}

QString AnnotationWidget::cursorNameOf(const QString &annotationId)
{
    // The id scan/view/c1 gives c1; an id that ends in / gives an empty name, which
    // liveViewOfCursor answers with null.
    return annotationId.section(QLatin1Char('/'), -1);
}

QString AnnotationWidget::proposedExportName(const QString &filePath)
{
    // Only the last suffix is dropped: weld.a.dat gives weld.a_AnnotationTable.csv.
    return QFileInfo(filePath).completeBaseName() + QStringLiteral("_AnnotationTable.csv");
}

void AnnotationWidget::setAnnotationIds(const QStringList &list)
{
    auto *filter = m_ptrTableView ? qobject_cast<hmi::gui::ParamPathSelection *>(m_ptrTableView->model()) : nullptr;
    if (filter)
        filter->applyPaths(list);
    // The list is kept even before the table exists.
    if (list != m_annotationIds)
        m_annotationIds = list;
}

HView *AnnotationWidget::liveViewOfCursor(const QString &cursorName, QString *viewKey) const
{
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = openFileNodeOf(m_context.currentFileId());
        if (!file || cursorName.isEmpty())
            return nullptr;
        auto *layer = dynamic_cast<LayerProperties *>(file->liveDataSource()->findCursor(cursorName));
        DataViewParams *view = layer ? layer->sourceView() : nullptr;
        if (!view)
            return nullptr;
        *viewKey = view->objectName();
        // The key is already set here, so it can be filled although the result is null: the view
        // may have no widget or one that is not an HView.
        return qobject_cast<HView *>(view->widget());
    } catch (const std::exception &failure) {
        // A name that no cursor of the file has.
        logWarning(
            QStringLiteral("The annotation %1 has no cursor in a live view: %2").arg(cursorName, reasonOf(failure)));
        return nullptr;
    }
}

void AnnotationWidget::selectCursor(const QModelIndex &index)
{
    // A row the filter shows beyond the list names no annotation.
    if (!index.isValid() || index.row() >= m_annotationIds.size())
        return;
    const QString cursorName = cursorNameOf(m_annotationIds.at(index.row()));
    QString viewKey;
    HView *view = liveViewOfCursor(cursorName, &viewKey);
    if (!view)
        return;
    // The sheet is told the view first; when the active one is not a Sheet, the cursor is still
    // selected in its view.
    if (auto *sheet = qobject_cast<Sheet *>(m_context.activeObjects().activeSheet()))
        sheet->selectCursor(viewKey);
    HViewCursorManager &cursors = view->cursorManager();
    const int at = cursors.indexOfCursor(cursorName);
    // An index of -1 would select the view's last cursor.
    if (at >= 0)
        cursors.selectCursorAt(at);
}

void AnnotationWidget::onCursorChanged(const QString &, const QString &cursorId)
{
    // The whole name: the focus on c1 is not the row of c10.
    int row = -1;
    // An empty cursor id leaves row at -1 and so clears the selection below.
    for (int i = 0; i < m_annotationIds.size() && row < 0 && !cursorId.isEmpty(); ++i) {
        if (cursorNameOf(m_annotationIds.at(i)) == cursorId)
            row = i;
    }
    QAbstractItemModel *model = m_ptrTableView ? m_ptrTableView->model() : nullptr;
    if (!model)
        return;
    // A row the table does not hold, such as row 3 of a table with 3 rows, is treated as not
    // found.
    if (row < 0 || row >= model->rowCount()) {
        m_ptrTableView->clearSelection();
        return;
    }
    // Selecting a row in code emits no clicked signal, so the focus does not come back through
    // selectCursor.
    m_ptrTableView->selectRow(row);
}

void AnnotationWidget::deleteCursor()
{
    QItemSelectionModel *selection = m_ptrTableView ? m_ptrTableView->selectionModel() : nullptr;
    if (!selection)
        return;
    // The name column gives the row's key.
    QString cursorName;
    // The first cell with a key decides, so one call deletes at most one cursor; with no key the
    // name stays empty and nothing is deleted.
    for (const QModelIndex &cell : selection->selectedIndexes()) {
        cursorName = cell.data(AnnotationColumn::layerKeyRole).toString();
        if (!cursorName.isEmpty())
            break;
    }
    QString viewKey;
    if (HView *view = liveViewOfCursor(cursorName, &viewKey))
        view->cursorManager().deleteCursorById(cursorName);
}

QString AnnotationWidget::currentFilePath() const
{
    hmi::param::ParamLocker locker;
    const QString fileId = m_context.currentFileId();
    FileNode *file = openFileNodeOf(fileId);
    if (!file)
        throw HException(QStringLiteral("the window shows no open file"), HException::TreeAccess);
    return file->filePath();
}

void AnnotationWidget::exportAnnotCSV(const QString &filename)
{
    AnnotationCsvExporter exporter(this);
    if (!filename.isEmpty()) {
        exporter.exportToFile(filename);
        return;
    }
    QString proposed = QStringLiteral("AnnotationTable");
    try {
        proposed = proposedExportName(currentFilePath());
    } catch (const std::exception &failure) {
        // The failure costs only the proposed name: the dialog still opens, with AnnotationTable.
        logError(QStringLiteral("void AnnotationWidget::exportAnnotCSV(QString)") + reasonOf(failure));
    }
    const QString chosen = getSaveFileNameInLastDirectory(this, proposed, tr("Save to CSV file"),
                                                          QStringLiteral("*.csv"), QStringLiteral("lastdirectorycsv"));
    if (!chosen.isEmpty())
        exporter.exportToFile(chosen);
}

void AnnotationWidget::exportAnnotCSV()
{
    // The empty name leads to the save dialog.
    exportAnnotCSV(QString());
}

void AnnotationWidget::showPrefs()
{
    if (QAction *preferences = m_context.findAction(QStringLiteral("edit_annotpreference")))
        preferences->trigger();
}
