#include "app/panels/hinstrumenttoolbarwidget.h"

#include "app/panels/viewsandextractionstreeview.h"

#include <QIcon>

namespace {

// The tool box keeps a sliver when the dock is made narrow.
constexpr int kMinimumWidth = 20;

} // namespace

HInstrumentToolbarWidget::HInstrumentToolbarWidget(WindowContext &context, const QString &fileId, QWidget *parent,
                                                   const QString &objectName)
    : QToolBox(parent)
    , m_fileId(fileId)
{
    setObjectName(objectName);
    m_ptrViewsTree = new ViewsAndExtractionsTreeView(context, fileId, this, QString());
    m_ptrViewsTree->setHeaderHidden(true);
    m_ptrViewsTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ptrViewsTree->setDragEnabled(true);
    m_ptrViewsTree->viewport()->setAcceptDrops(false);
    m_ptrViewsTree->setDragDropMode(QAbstractItemView::DragOnly);
    connect(m_ptrViewsTree, &ViewsAndExtractionsTreeView::layoutFilesChanged, this,
            &HInstrumentToolbarWidget::layoutFilesChanged);
    connect(this, &HInstrumentToolbarWidget::refreshLayoutList, m_ptrViewsTree,
            &ViewsAndExtractionsTreeView::refreshLayoutList);
    addItem(m_ptrViewsTree, QIcon(QStringLiteral(":/icons/tabs/view.png")), tr("Views"));
    setMinimumWidth(kMinimumWidth);
}

HInstrumentToolbarWidget::~HInstrumentToolbarWidget() = default;
