#include "gui/editors/paramtreeviewbase.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/model/paramtreerole.h"
#include "param/values/boolvalueleaf.h"
#include "support/productprofile.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>

namespace hmi {
namespace gui {

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// The value column, which shows what selectByValueText looks for.
const int kSearchedColumn = 1;

Param *rowNode(const QModelIndex &index)
{
    return index.data(hmi::param::NodeRole).value<Param *>();
}

// The boolean leaf that keeps the row's expansion state; null when none.
hmi::param::BoolValueLeaf *expansionLeafOf(const QModelIndex &index)
{
    if (!index.data(hmi::param::TagFlagRole).toBool())
        return nullptr;
    Param *node = rowNode(index);
    return node && !node->isBeingDestroyed() ? dynamic_cast<hmi::param::BoolValueLeaf *>(node) : nullptr;
}

} // namespace

ParamTreeViewBase::ParamTreeViewBase(QWidget *parent, const QString &name)
    : QTreeView(parent)
{
    setObjectName(name);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionBehavior(SelectItems);
    setMouseTracking(true);
    setAnimated(true);
    header()->hide();
    sortByColumn(-1, Qt::AscendingOrder);
    // A double click on a group row folds it once, through activation.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeView::collapsed, this, &ParamTreeViewBase::onCollapsed);
    connect(this, &QTreeView::expanded, this, &ParamTreeViewBase::onExpanded);
    connect(this, &QAbstractItemView::activated, this, &ParamTreeViewBase::onActivated);
    if (currentProductFlag())
        connect(this, &QAbstractItemView::clicked, this, &ParamTreeViewBase::onActivated);
}

ParamTreeViewBase::~ParamTreeViewBase() = default;

void ParamTreeViewBase::onActivated(const QModelIndex &index)
{
    bool group = false;
    {
        ParamLocker locker;
        const Param *node = rowNode(index);
        group = node && !node->isBeingDestroyed() && (node->tag() & Param::MenuGroupEntryTag);
    }
    const QModelIndex row = index.siblingAtColumn(0);
    if (group)
        setExpanded(row, !isExpanded(row));
    else if (index.flags().testFlag(Qt::ItemIsEditable))
        edit(index);
}

void ParamTreeViewBase::storeExpansion(const QModelIndex &index, bool expanded)
{
    if (!index.data(hmi::param::TagFlagRole).toBool())
        return;
    ParamLocker locker;
    if (hmi::param::BoolValueLeaf *leaf = expansionLeafOf(index))
        leaf->setValue(expanded);
}

void ParamTreeViewBase::onCollapsed(const QModelIndex &index)
{
    storeExpansion(index, false);
}

void ParamTreeViewBase::onExpanded(const QModelIndex &index)
{
    storeExpansion(index, true);
    if (index != currentIndex() || !index.model())
        return;
    const int children = index.model()->rowCount(index);
    if (children > 0)
        scrollTo(index.model()->index(children - 1, 0, index));
    scrollTo(index);
}

void ParamTreeViewBase::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        if (!index.data(hmi::param::TagFlagRole).toBool())
            continue;
        bool expanded = false;
        {
            ParamLocker locker;
            hmi::param::BoolValueLeaf *leaf = expansionLeafOf(index);
            if (!leaf)
                continue;
            expanded = leaf->value();
        }
        setExpanded(index, expanded);
    }
    scrollTo(currentIndex());
}

bool ParamTreeViewBase::selectByValueText(const QString &text)
{
    if (!model() || model()->rowCount() == 0)
        return false;
    const QModelIndexList found = model()->match(model()->index(0, kSearchedColumn), hmi::param::ValueDisplayRole, text,
                                                 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    const QModelIndex row = found.first().siblingAtColumn(0);
    setCurrentIndex(row);
    scrollTo(row);
    return true;
}

void ParamTreeViewBase::focusInEvent(QFocusEvent *event)
{
    if (!m_pendingSelectionText.isEmpty()) {
        selectByValueText(m_pendingSelectionText);
        m_pendingSelectionText = QString(QLatin1String(""));
    }
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    QTreeView::focusInEvent(event);
}

void ParamTreeViewBase::paintEvent(QPaintEvent *event)
{
    if (model() && model()->rowCount() > 0) {
        QTreeView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    QFont italic = font();
    italic.setItalic(true);
    italic.setWeight(QFont::Normal);
    painter.setFont(italic);
    painter.setPen(QPen(palette().brush(QPalette::Inactive, QPalette::Text), 0, Qt::SolidLine));
    painter.drawText(viewport()->rect(), Qt::AlignCenter,
                     QCoreApplication::translate("hmi::gui::ParamTreeViewBase", "No parameters to show"));
}

} // namespace gui
} // namespace hmi
