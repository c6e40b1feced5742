#include "gui/editors/paramtreeview.h"

#include "gui/editors/paramitemdelegate.h"
#include "gui/editors/paramlabelcolumn.h"
#include "gui/editors/parampathselection.h"

#include "document/configtreemodel.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/model/paramtreerole.h"
#include "param/model/paramtreevaluecolumn.h"

#include "support/widgets/bundledfonts.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace hmi {
namespace gui {

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

const int kRowHeight = 28;
const int kIndentation = 10;
const int kFontPointSize = 8;
const int kDelegateColumn = 1;
// The mode the editors' model runs in.
const int kEditorModelMode = 1;

} // namespace

ParamTreeView::ParamTreeView(QWidget *parent, const QString &name)
    : ParamTreeViewBase(parent, name)
{
    QFont viewFont = QApplication::font();
    viewFont.setFamily(QLatin1String(BundledFonts::kSans));
    viewFont.setPointSize(kFontPointSize);
    setFont(viewFont);
    setAlternatingRowColors(true);
    m_ptrDelegate = new ParamItemDelegate(this, kRowHeight);
    m_ptrDelegate->setObjectName(name + QStringLiteral("Delegate"));
    setItemDelegateForColumn(kDelegateColumn, m_ptrDelegate);
    setIndentation(kIndentation);
    setUniformRowHeights(true);
    setWordWrap(true);
    m_ptrModel = new ConfigTreeModel(nullptr, nullptr, name + QStringLiteral("Model"));
    m_ptrModel->setColumns({new ParamLabelColumn, new hmi::param::ParamTreeValueColumn});
    m_ptrModel->setMode(kEditorModelMode);
    m_ptrPathModel = new ParamPathSelection(this, name + QStringLiteral("Paths"), m_ptrModel);
    m_ptrModel->setParent(m_ptrPathModel);
    setModel(m_ptrPathModel);
    connect(this, &QAbstractItemView::pressed, this, &ParamTreeView::onHelpWanted);
    setDragEnabled(true);
    setDragDropMode(DragOnly);
}

ParamTreeView::~ParamTreeView() = default;

void ParamTreeView::unbind()
{
    m_ptrModel->setConfigRoot(nullptr);
    m_ptrPathModel->setSourceModel(nullptr);
    m_fileId = QString();
}

void ParamTreeView::bindFile(const QString &id)
{
    ConfigRoot *config = nullptr;
    {
        ParamLocker locker;
        FileList *files = fileList();
        if (!files)
            throw hmi::param::ParamException(QStringLiteral("No list of open files holds the file %1").arg(id));
        config = static_cast<FileNode *>(files->child(id))->configRoot();
    }
    m_ptrModel->setConfigRoot(config);
    showModelRows();
    m_fileId = id;
}

void ParamTreeView::showModelRows()
{
    if (m_ptrPathModel->sourceModel() != m_ptrModel)
        m_ptrPathModel->setSourceModel(m_ptrModel);
}

void ParamTreeView::setFileId(const QString &id)
{
    if (id == m_fileId && id.isNull() == m_fileId.isNull())
        return;
    if (id.isNull()) {
        unbind();
        return;
    }
    try {
        bindFile(id);
    } catch (...) {
        // Bound to nothing rather than to the previous file under this id.
        unbind();
        throw;
    }
}

void ParamTreeView::setRootNode(Param *node, bool deriveFileId)
{
    QString id;
    {
        ParamLocker locker;
        if (m_ptrModel->rootNode() != node)
            m_ptrModel->setRootNode(node);
        if (!deriveFileId) {
            showModelRows();
            return;
        }
        for (Param *ancestor = m_ptrModel->rootNode(); ancestor; ancestor = ancestor->parentParam()) {
            if (auto *file = qobject_cast<FileNode *>(ancestor)) {
                id = file->objectName();
                break;
            }
        }
    }
    if (!id.isNull()) {
        setFileId(id);
        return;
    }
    // A subtree outside the open files: its rows, under no file's state.
    unbind();
    showModelRows();
}

void ParamTreeView::setParamPaths(const QStringList &paths)
{
    m_ptrPathModel->applyPaths(paths);
    if (model()->hasIndex(0, 0)) {
        const QModelIndex first = model()->index(0, 0);
        setCurrentIndex(first);
        scrollTo(first);
    }
}

void ParamTreeView::showAlternateModel(bool showAll)
{
    if (showAll)
        setModel(m_ptrModel);
    else
        setModel(m_ptrPathModel);
}

bool ParamTreeView::selectPrevious()
{
    setCurrentIndex(moveCursor(MoveUp, Qt::NoModifier));
    return true;
}

bool ParamTreeView::selectNext()
{
    setCurrentIndex(moveCursor(MoveDown, Qt::NoModifier));
    return true;
}

bool ParamTreeView::allRowsValid() const
{
    if (!model()->hasIndex(0, 0))
        return true;
    return model()
        ->match(model()->index(0, 0), hmi::param::ValidRole, QVariant(false), 1, Qt::MatchExactly | Qt::MatchRecursive)
        .isEmpty();
}

bool ParamTreeView::hasRows() const
{
    return model()->rowCount() > 0;
}

void ParamTreeView::editCurrent()
{
    if (hasRows())
        edit(currentIndex());
}

void ParamTreeView::onHelpWanted(const QModelIndex &index)
{
    emit signalHelpWanted(index.data(hmi::param::DescriptionRole).toString());
}

void ParamTreeView::resizeEvent(QResizeEvent *event)
{
    const int width = this->width() - verticalScrollBar()->sizeHint().width();
    const int columns = model() ? model()->columnCount() : 0;
    if (columns == 1) {
        setColumnWidth(0, width);
    } else if (columns == 2) {
        setColumnWidth(0, width / 2);
        setColumnWidth(1, width - width / 2);
    }
    ParamTreeViewBase::resizeEvent(event);
}

} // namespace gui
} // namespace hmi
