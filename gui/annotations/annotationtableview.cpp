/*
 * Paints the annotation table, or a centred text when it has no rows, and builds its context menu.
 * Each paint counts the rows anew and shows or hides the column header to match. Menu commands
 * come from the action registry, while delete and export reach the parent through slots looked up
 * by name, so the view needs no knowledge of the parent's class.
 */
#include "gui/annotations/annotationtableview.h"

#include "gui/actions/actions.h"
#include "gui/actions/reaction.h"
#include "gui/annotations/annotationheaderview.h"

#include "support/widgets/bundledfonts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace {

// The lock column: the second one.
constexpr int kCheckColumn = 1;

// Calls the parent's slot, when it has one: a table outside the dock has
// no annotations to delete or export.
void connectToParentSlot(const QObject *sender, const char *signal, QObject *parent, const char *slotName,
                         const char *slot, Qt::ConnectionType type = Qt::AutoConnection)
{
    // The signature is needed in two forms: indexOfSlot() wants it plain, as in "deleteCursor()",
    // while the string-based connect() wants it wrapped by SLOT().
    if (parent && parent->metaObject()->indexOfSlot(slotName) >= 0)
        QObject::connect(sender, signal, parent, slot, type);
}

} // namespace

AnnotationTableView::AnnotationTableView(QWidget *parent, hmi::gui::Actions *actions)
    : QTableView(parent)
    , m_ptrActions(actions)
{
    QFont font(QLatin1String(BundledFonts::kMono), 8, QFont::Normal, false);
    setFont(font);
    setHorizontalHeader(new AnnotationHeaderView(this));
    verticalHeader()->hide();
    // Stays hidden until a paint finds rows.
    horizontalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
}

AnnotationTableView::~AnnotationTableView()
{
    // The header is a child of this view; deleting it here does so while the QTableView part still
    // exists, and takes it off the list of children.
    delete horizontalHeader();
}

QString AnnotationTableView::deleteEntryText()
{
    return QStringLiteral("Delete annotation");
}

QString AnnotationTableView::emptyTableText()
{
    return tr("No annotations");
}

bool AnnotationTableView::hasRows() const
{
    // False without a model too, so such a view shows the empty text.
    return model() && model()->rowCount(rootIndex()) > 0;
}

void AnnotationTableView::paintEvent(QPaintEvent *event)
{
    if (hasRows()) {
        horizontalHeader()->show();
        QTableView::paintEvent(event);
        return;
    }
    horizontalHeader()->hide();
    // The base paints first, so that its background does not cover the text. The painter is opened
    // on the viewport, the surface a scroll area's paint event is for.
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    const QColor text = palette().color(QPalette::Inactive, QPalette::Text);
    painter.setPen(QPen(QBrush(text), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font = this->font();
    font.setItalic(true);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, emptyTableText());
}

void AnnotationTableView::contextMenuEvent(QContextMenuEvent *event)
{
    // Lives on the stack: the delete entry and its connection go with it, while the registry's
    // actions, which the menu does not own, outlast it.
    QMenu menu(this);
    QObject *dock = parentWidget();
    // A scroll area's context menu event gives its position in viewport coordinates, which is what
    // indexAt() expects.
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && model()) {
        QAction *remove = menu.addAction(deleteEntryText());
        // The slot receives no row; the parent has to know which one is current.
        connectToParentSlot(remove, SIGNAL(triggered()), dock, "deleteCursor()", SLOT(deleteCursor()));
    }
    QAction *exportAction = nullptr;
    if (m_ptrActions) {
        // A name for which the registry gives no action is left out of the menu.
        for (const char *name : {"edit_annotpreference", "edit_annotproperties", "export_annotation_csv"})
            if (QAction *action = m_ptrActions->action(QLatin1String(name)))
                menu.addAction(action);
        exportAction = m_ptrActions->action(QStringLiteral("export_annotation_csv"));
    }
    // Unique: every menu would otherwise add one more export per trigger.
    // A command that has its reaction in the window is served there.
    if (exportAction && !exportAction->findChild<hmi::gui::Reaction *>(QString(), Qt::FindDirectChildrenOnly))
        connectToParentSlot(exportAction, SIGNAL(triggered()), dock, "exportAnnotCSV()", SLOT(exportAnnotCSV()),
                            Qt::UniqueConnection);
    menu.exec(event->globalPos());
}

// Relies on AnnotationTableModel::rebuildColumns() placing the lock column at index 1. A cell
// without a check state converts to 0, which is Qt::Unchecked, so the result is false.
bool isAnnotationRowChecked(const QAbstractItemModel *model, int row)
{
    return model->data(model->index(row, kCheckColumn), Qt::CheckStateRole).toInt() == Qt::Checked;
}
