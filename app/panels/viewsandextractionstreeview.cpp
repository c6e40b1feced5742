/*
 * Shows one file's layouts and items as a tree and turns its entries into drags, hover pictures
 * and file commands. The tree registers itself with the window context, which hears of each new
 * current entry and through which the rename and delete commands reach it. A drag packs the
 * entry's type and column texts into a pane payload. Hovering draws a layout when the pointer
 * enters its entry and afterwards just moves the label. Rename and delete work on the current
 * entry's file, then announce the change.
 */
#include "app/panels/viewsandextractionstreeview.h"

#include "app/dialogs/savelayoutdialog.h"
#include "app/frames/panepayload.h"
#include "app/frames/windowcontext.h"
#include "app/panels/configtreeitem.h"

#include "layout/items/itempalette.h"
#include "layout/preview/layoutpreviewwidget.h"
#include "layout/preview/renderlayoutpreview.h"
#include "layout/records/layoutcontext.h"

#include "config/configroot.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/core/paramlocker.h"
#include "param/enums/view3dkind.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

namespace {

// The hover picture stands this far right of and below the pointer.
constexpr int kPreviewOffsetX = 40;
constexpr int kPreviewOffsetY = 20;

// Null when the file is not open. The result belongs to the live file, so it is fetched and used
// under the parameter lock, as in showPreviewOf.
const ConfigRoot *configOf(const QString &fileId)
{
    const FileNode *file = openFileNodeOf(fileId);
    return file ? file->configRoot() : nullptr;
}

// The view the 3D item shows first for each 3D entry.
int threeDViewCode(int type)
{
    switch (type) {
    case ConfigTreeItem::WedgeItem:
        return Wedge3DView;
    case ConfigTreeItem::ProbeItem:
        return Probe3DView;
    case ConfigTreeItem::PlanItem:
        return Plan3DView;
    case ConfigTreeItem::ScanItem:
        return Scan3DView;
    case ConfigTreeItem::PartItem:
        return Part3DView;
    case ConfigTreeItem::GeometryItem:
        return Geometry3DView;
    case ConfigTreeItem::OverallItem:
        return Overall3DView;
    default:
        // mimeData asks for a code for each item it drags, so an entry type without a 3D view ends
        // here.
        return Unoffered3DView;
    }
}

// One of the user's layout files, not one of the program's resources.
bool isUserLayoutEntry(const QTreeWidgetItem *item)
{
    // A path that begins with ':' names a Qt resource, which can be neither rewritten nor removed:
    // ":/a.xml" is refused, "/home/a.xml" passes.
    return item && item->type() == ConfigTreeItem::LayoutFileItem
        && !item->text(ConfigTreeItem::LayoutPathColumn).startsWith(QLatin1Char(':'));
}

bool isLayoutEntry(const QTreeWidgetItem *item)
{
    return item
        && (item->type() == ConfigTreeItem::LayoutFileItem || item->type() == ConfigTreeItem::AcquisitionLayoutItem);
}

} // namespace

ViewsAndExtractionsTreeView::ViewsAndExtractionsTreeView(WindowContext &context, const QString &fileId, QWidget *parent,
                                                         const QString &objectName)
    : QTreeWidget(parent)
    , m_context(context)
    , m_fileId(fileId)
{
    setObjectName(objectName);
    // One column is shown; the entries keep their path, file id and name as texts of further
    // columns, which the drags and commands read.
    setColumnCount(1);
    m_ptrConfigTreeItem = new ConfigTreeItem(fileId, invisibleRootItem());
    m_ptrPreviewLabel = new QLabel(this);
    m_ptrPreviewLabel->setObjectName(QStringLiteral("layoutHoverPreview"));
    // As a window of its own the label can reach beyond the tree, and move() takes global
    // coordinates for it.
    m_ptrPreviewLabel->setWindowFlags(Qt::ToolTip);
    m_ptrPreviewLabel->setFrameStyle(QFrame::StyledPanel);
    m_ptrPreviewLabel->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_ptrPreviewLabel->setAlignment(Qt::AlignCenter);
    m_ptrPreviewLabel->hide();
    // Without tracking, move events arrive only while a mouse button is held, and hovering would
    // show nothing.
    setMouseTracking(true);
    connect(this, &QTreeWidget::itemClicked, this, &ViewsAndExtractionsTreeView::slotItemClicked);
    connect(this, &ViewsAndExtractionsTreeView::refreshLayoutList, m_ptrConfigTreeItem,
            &ConfigTreeItem::slotScanListChanged);
    connect(this, &QTreeWidget::currentItemChanged, &m_context, &WindowContext::announceLayoutSelection);
    m_context.setLayoutTree(this);
}

ViewsAndExtractionsTreeView::~ViewsAndExtractionsTreeView()
{
    // Another tree may have registered itself since; that one must stay. Unregistering comes
    // before the entries are deleted, because their removal can change the current entry, and
    // commands that react to it must not find this tree.
    if (m_context.layoutTree() == this)
        m_context.setLayoutTree(nullptr);
    delete m_ptrConfigTreeItem;
}

bool ViewsAndExtractionsTreeView::hasCurrentUserLayout() const
{
    return isUserLayoutEntry(currentItem());
}

void ViewsAndExtractionsTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!isUserLayoutEntry(item))
        return;
    // The commands act on the current entry, not on the one under the pointer, so the two are made
    // the same first. The change is also announced, which updates the commands' enabled state
    // before the menu opens.
    setCurrentItem(item);
    hidePreview();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("userLayoutMenu"));
    for (const char *name : {"layout_renameFile", "layout_deleteFile"}) {
        if (QAction *command = m_context.findAction(QLatin1String(name)))
            menu.addAction(command);
    }
    menu.exec(event->globalPos());
}

void ViewsAndExtractionsTreeView::renameCurrentUserLayout()
{
    QTreeWidgetItem *item = currentItem();
    if (!isUserLayoutEntry(item))
        return;
    // Copied out before the dialog opens: its event loop may let the tree change, and the item is
    // not used after this.
    const QString path = item->text(ConfigTreeItem::LayoutPathColumn);
    LayoutContext layout;
    try {
        // The whole layout is read, since saving writes all of it back with just the name and
        // description replaced.
        layout.loadFromFile(path);
    } catch (const HException &failure) {
        // Without its name and description there is nothing to offer, and an
        // empty layout written back would cost the user the file.
        logCritical(QStringLiteral("The layout is malformed in ViewsAndExtractionsTreeView::renameCurrentUserLayout: ")
                    + failure.message());
        return;
    }
    SaveLayoutDialog dialog(this, tr("Rename Layout"), layout.layoutName, layout.layoutDescription);
    if (dialog.exec() != QDialog::Accepted)
        return;
    layout.layoutName = dialog.layoutName();
    layout.layoutDescription = dialog.layoutDescription();
    try {
        // Written to the same path: the new name is stored inside the file, and the file itself
        // keeps its name.
        layout.saveToFile(path);
        logInfo(QStringLiteral("Saved layout file ") + path);
    } catch (const HException &failure) {
        postUserMessage(UserMessage::Critical, tr("Error while saving layout:\n") + failure.message());
    }
    emit layoutFilesChanged();
}

void ViewsAndExtractionsTreeView::deleteCurrentUserLayout()
{
    QTreeWidgetItem *item = currentItem();
    if (!isUserLayoutEntry(item))
        return;
    const QString path = item->text(ConfigTreeItem::LayoutPathColumn);
    const int answer = askYesNoQuestion(
        tr("Do you really want to delete layout \"%1\" ?").arg(item->text(ConfigTreeItem::TextColumn)));
    if (answer != QMessageBox::Yes)
        return;
    // A file that is already gone counts as a failure too. After a failure no change is announced.
    if (!QFile::remove(path)) {
        postUserMessage(UserMessage::Critical, tr("Could not delete file %1").arg(path));
        return;
    }
    logInfo(QStringLiteral("Deleted layout file ") + path);
    emit layoutFilesChanged();
}

QPoint ViewsAndExtractionsTreeView::previewPosition(const QPoint &pointer, const QRect &available)
{
    // One past the last pixel, unlike QRect::right(), which is why the tests below subtract 1 and
    // compare with >=.
    const int right = available.x() + available.width();
    const int bottom = available.y() + available.height();
    QPoint offset(kPreviewOffsetX, kPreviewOffsetY);
    // On an area of 1920 by 1080 at the origin, a pointer at y 960 puts the picture's last row at
    // 1079 and it stays below; at 961 it flips. A pointer at (1800, 1000) flips both ways, by -190
    // and -120, to (1610, 880). The flipped offset includes the picture's own size, so the gap to
    // the pointer stays the same.
    if (pointer.y() + kPreviewOffsetY + kPreviewHeight - 1 >= bottom)
        offset.setY(-(kPreviewHeight + kPreviewOffsetY));
    if (pointer.x() + kPreviewOffsetX + kPreviewWidth - 1 >= right)
        offset.setX(-(kPreviewWidth + kPreviewOffsetX));
    return pointer + offset;
}

void ViewsAndExtractionsTreeView::slotItemClicked(QTreeWidgetItem *item, int)
{
    // An entry that is no longer in a tree is left alone.
    if (item && item->treeWidget())
        item->setExpanded(!item->isExpanded());
}

QStringList ViewsAndExtractionsTreeView::mimeTypes() const
{
    // Both formats are declared, though a single drag carries at most one; mimeData chooses it by
    // the entry's type.
    return {PanePayload::mimeType(PanePayload::Format::NewLayout), PanePayload::mimeType(PanePayload::Format::NewItem)};
}

QMimeData *ViewsAndExtractionsTreeView::mimeData(const QList<QTreeWidgetItem *> items) const
{
    // With null Qt starts no drag. The later early returns give data that holds neither format.
    // The caller owns the returned object.
    if (items.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    const QTreeWidgetItem *item = items.front();
    const int type = item->type();
    // Relies on the order of the item types: those that can be dragged, both layout types
    // included, must lie between these two. A type outside the range yields no payload.
    if (type < ConfigTreeItem::ProbeItem || type > ConfigTreeItem::GeometryItem || !(item->flags() & Qt::ItemIsEnabled))
        return data;
    const QString fileId = item->text(ConfigTreeItem::FileIdColumn);
    const QString name = item->text(ConfigTreeItem::NameColumn);
    PanePayload payload;
    // The source is the window's current file, while the context below names the file stored in
    // the entry.
    payload.sourceFileId = m_context.currentFileId();
    if (type == ConfigTreeItem::LayoutFileItem || type == ConfigTreeItem::AcquisitionLayoutItem) {
        payload.format = PanePayload::Format::NewLayout;
        const bool file = type == ConfigTreeItem::LayoutFileItem;
        // An empty path is the file's own acquisition layout.
        payload.layoutPath = file ? item->text(ConfigTreeItem::LayoutPathColumn) : QString();
        payload.context = ConfigTreeItem::layoutRequest(fileId, file ? name : QString());
    } else {
        const QString itemType = ConfigTreeItem::draggedItemTypeOf(type);
        if (itemType.isEmpty())
            return data;
        payload.format = PanePayload::Format::NewItem;
        payload.itemTypeName = itemType;
        // The pane that takes the drop numbers the item.
        payload.record.nodeId = -1;
        payload.record.subtype = threeDViewCode(type);
        // A wedge is addressed through its probe, so both kinds pass their name as the third
        // argument. A scan passes its name as the second, and other items leave both empty.
        const bool probe = type == ConfigTreeItem::ProbeItem || type == ConfigTreeItem::WedgeItem;
        payload.context = ConfigTreeItem::layoutRequest(fileId, type == ConfigTreeItem::ScanItem ? name : QString(),
                                                        probe ? name : QString());
    }
    payload.addTo(*data);
    return data;
}

void ViewsAndExtractionsTreeView::mouseMoveEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!isLayoutEntry(item)) {
        hidePreview();
    } else {
        // Drawing loads and renders a layout, so it is done on entering an entry, not on each move
        // within it.
        if (item != m_ptrPreviewItem)
            showPreviewOf(item);
        QScreen *screen = QGuiApplication::screenAt(event->globalPos());
        // With no screen at the pointer, an area of 100000 by 100000 pixels stands in, so that the
        // picture normally keeps its place below and right.
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), QSize(1, 1) * 100000);
        m_ptrPreviewLabel->move(previewPosition(event->globalPos(), available));
    }
    // The base class still needs the move, among other things to start drags.
    QTreeWidget::mouseMoveEvent(event);
}

void ViewsAndExtractionsTreeView::leaveEvent(QEvent *event)
{
    hidePreview();
    QTreeWidget::leaveEvent(event);
}

void ViewsAndExtractionsTreeView::hidePreview()
{
    // Forgetting the entry makes the next hover draw it anew, so a file changed in the meantime
    // shows its new content.
    m_ptrPreviewItem = nullptr;
    m_ptrPreviewLabel->hide();
}

void ViewsAndExtractionsTreeView::showPreviewOf(QTreeWidgetItem *item)
{
    m_ptrPreviewItem = item;
    QPixmap picture(kPreviewWidth, kPreviewHeight);
    LayoutContext layout;
    const QString path = item->text(ConfigTreeItem::LayoutPathColumn);
    try {
        // The acquisition layout has no file of its own; its text is made from the open file. For
        // the others, a path that does not exist leaves the layout empty without a log entry.
        if (item->type() == ConfigTreeItem::AcquisitionLayoutItem)
            layout.loadFromXmlText(ConfigTreeItem::acquisitionLayoutText(m_fileId));
        else if (QFileInfo::exists(path))
            layout.loadFromFile(path);
    } catch (const HException &error) {
        // A load that failed midway may have filled part of the layout; the picture is then drawn
        // from an empty one.
        layout.clear();
        if (!m_unreadable.contains(path)) {
            m_unreadable.insert(path);
            logWarning(QStringLiteral("The layout %1 is shown empty: %2").arg(path, error.message()));
        }
    }
    {
        // Held through the drawing as well as the lookup, because the renderer is given the live
        // configuration.
        hmi::param::ParamLocker locker;
        renderLayoutPreview(layout, configOf(m_fileId), picture, itemPalette(ItemTheme::Dark, false),
                            LayoutPreviewWidget::WithLabels);
    }
    ++m_previewRenders;
    m_ptrPreviewLabel->setPixmap(picture);
    m_ptrPreviewLabel->show();
}
