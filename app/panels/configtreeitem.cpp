/*
 * Fills the tree rows of one file: fixed rows for summary, measurement and 3D views, then the
 * layouts that suit each scan and the file as a whole. The constructor makes the fixed rows and
 * subscribes to the file, its scans and its probes; the slots then rebuild the variable rows from
 * the parameter tree. slotScanListChanged is the widest refresh, as it also runs
 * rebuildMultiScanList and slotProbeListChanged. Nodes are looked up anew under the lock at each
 * refresh, while m_scanItems keeps the scan groups in between so that a group can be found by its
 * scan's name.
 */
#include "app/panels/configtreeitem.h"

#include "layout/items/itempalette.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/preview/layoutpreviewwidget.h"
#include "layout/preview/renderlayoutpreview.h"
#include "layout/records/buildfilescansignature.h"
#include "layout/records/filescansignature.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/layoutviewsmissing.h"
#include "layout/xml/layoutfilecatalog.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "gui/settings/userfilespath.h"
#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItem>

using hmi::param::ParamLocker;

namespace {

constexpr int kTreeIconSize = 16;

// Lists are offered only for a file whose scans recorded something.
bool listsLayouts(const FileNode *file)
{
    return file && file->configRoot() && file->hasAcquisitionData();
}

QIcon tabIcon(const char *name)
{
    return QIcon(QStringLiteral(":/icons/tabs/%1.png").arg(QLatin1String(name)));
}

QTreeWidgetItem *headerRow(const QString &text)
{
    auto *header = new QTreeWidgetItem(QStringList{text}, ConfigTreeItem::PlainItem);
    // Without the selectable and drag flags, a header cannot be picked or dragged like the layouts
    // below it.
    header->setFlags(Qt::ItemIsEnabled);
    QFont font = header->font(ConfigTreeItem::TextColumn);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    header->setFont(ConfigTreeItem::TextColumn, font);
    return header;
}

void deleteChildren(QTreeWidgetItem *item)
{
    qDeleteAll(item->takeChildren());
}

} // namespace

QString ConfigTreeItem::standardLayoutsFolder()
{
    return QStringLiteral(":/layouts");
}

QString ConfigTreeItem::userLayoutsFolder()
{
    return myFilesSubfolder(QStringLiteral("db/layouts"));
}

// Several rows share the 3D model item, and an empty result marks a row that stands for no layout
// item, which enableByItemType leaves alone.
QString ConfigTreeItem::draggedItemTypeOf(int code)
{
    switch (code) {
    case MeasurementItem:
        return QStringLiteral("LayoutItemMeasurement");
    case SummaryItem:
        return QStringLiteral("LayoutItemSummary");
    case ProbeItem:
    case ScanItem:
    case PartItem:
    case PlanItem:
    case OverallItem:
    case WedgeItem:
    case GeometryItem:
        return QStringLiteral("LayoutItemModel3D");
    default:
        return QString();
    }
}

// A closed file leaves the encoder setup and configOnly at the defaults of StLayoutContext; the
// names are set in any case.
StLayoutContext ConfigTreeItem::layoutRequest(const QString &fileId, const QString &scanName, const QString &probeName)
{
    StLayoutContext request;
    request.fileId = fileId;
    request.scanName = scanName;
    request.probeName = probeName;
    ParamLocker locker;
    if (const FileNode *file = openFileNodeOf(fileId)) {
        request.encoderSetup = file->configRoot()->encoders()->setupValue();
        request.configOnly = !file->hasAcquisitionData();
    }
    return request;
}

QByteArray ConfigTreeItem::acquisitionLayoutText(const QString &fileId)
{
    ParamLocker locker;
    const FileNode *file = openFileNodeOf(fileId);
    return file ? file->firstAuxiliary()->data() : QByteArray();
}

ConfigTreeItem::ConfigTreeItem(const QString &fileId, QTreeWidgetItem *root)
    : m_fileId(fileId)
    , m_ptrRootItem(root)
{
    QTreeWidgetItem *summary = addItem(m_ptrRootItem, SummaryItem, tr("Summary"));
    summary->setIcon(TextColumn, tabIcon("code"));
    QTreeWidgetItem *measurement = addItem(m_ptrRootItem, MeasurementItem, tr("Measurement"));
    measurement->setIcon(TextColumn, tabIcon("measure"));
    m_ptr3DViewsItem = addItem(m_ptrRootItem, PlainItem, tr("3D Views"));
    const struct
    {
        int type;
        const char *text;
        const char *icon;
    } views[] = {
        {OverallItem, QT_TR_NOOP("Overall"), "3dcubes"},
        {PartItem, QT_TR_NOOP("Part"), "part"},
        {PlanItem, QT_TR_NOOP("Plan"), "encode"},
        {GeometryItem, QT_TR_NOOP("Geometry"), "geometry"},
    };
    for (const auto &view : views)
        addItem(m_ptr3DViewsItem, view.type, tr(view.text))->setIcon(TextColumn, tabIcon(view.icon));
    m_ptrAcquisitionLayoutItem = addItem(m_ptrRootItem, AcquisitionLayoutItem, tr("Acquisition Layout"));
    m_ptrAcquisitionLayoutItem->setIcon(TextColumn, tabIcon("device"));
    m_ptrMultiScanItem = addItem(m_ptrRootItem, PlainItem, tr("Layout (MultiScan)"));
    {
        ParamLocker locker;
        FileNode *file = openFileNodeOf(m_fileId);
        // Without the file the fixed rows above stay, but nothing is subscribed and no scan or
        // probe is listed.
        if (!file) {
            logError(QStringLiteral("Config not found in TreeConfigItem"));
            return;
        }
        file->connectAffected(this, SLOT(slotFileNameChanged()));
        file->configRoot()->scans()->connectAffected(this, SLOT(slotScanListChanged()));
        file->configRoot()->probes()->connectAffected(this, SLOT(slotProbeListChanged()));
    }
    slotProbeListChanged();
    slotScanListChanged();
}

ConfigTreeItem::~ConfigTreeItem() = default;

QTreeWidgetItem *ConfigTreeItem::addItem(QTreeWidgetItem *parent, int type, const QString &text, const QString &name)
{
    // The item's columns are the shown text, the file id and the object name, which stays empty
    // for rows that stand for no node.
    auto *item = new QTreeWidgetItem(QStringList{text, m_fileId, name}, type);
    enableByItemType(item);
    parent->addChild(item);
    return item;
}

void ConfigTreeItem::enableByItemType(QTreeWidgetItem *item)
{
    const QString type = draggedItemTypeOf(item->type());
    if (type.isEmpty() || LayoutItemFactory::isRegistered(type))
        return;
    // The row stays in the tree, greyed out, and the tooltip tells why.
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsDragEnabled));
    item->setToolTip(TextColumn, tr("Not available: this program cannot show a %1 yet.").arg(type));
}

void ConfigTreeItem::slotFileNameChanged()
{
    ParamLocker locker;
    const FileNode *file = openFileNodeOf(m_fileId);
    const QString name = file ? QFileInfo(file->filePath()).fileName() : QString();
    // A file without a path and a closed file both read No name.
    m_ptrRootItem->setText(TextColumn, name.isEmpty() ? tr("No name") : name);
}

void ConfigTreeItem::slotProbeListChanged()
{
    // Backwards, because taking a child moves the later ones down. With the four fixed views at 0
    // to 3, a probe at 4, its wedge at 5 and a scan at 6, the loop removes 6, 5 and 4 and keeps
    // the rest.
    for (int i = m_ptr3DViewsItem->childCount() - 1; i >= 0; --i) {
        const int type = m_ptr3DViewsItem->child(i)->type();
        if (type == ScanItem || type == ProbeItem || type == WedgeItem)
            delete m_ptr3DViewsItem->takeChild(i);
    }
    ParamLocker locker;
    FileNode *file = openFileNodeOf(m_fileId);
    if (!file)
        return;
    for (ProbeConfig *probe : file->configRoot()->probes()->childListOf()) {
        addItem(m_ptr3DViewsItem, ProbeItem, probe->displayText(), probe->objectName())
            ->setIcon(TextColumn, tabIcon("probe"));
        PartGeometryBoundList *wedges = probe->wedgeList();
        wedges->connectAffected(this, SLOT(slotProbeListChanged()));
        if (wedges->childCount() == 0) {
            // The later probes and the scans are listed all the same.
            logWarning(QStringLiteral("The probe %1 of the file %2 has no wedge: no wedge is listed for it.")
                           .arg(probe->objectName(), file->filePath()));
            continue;
        }
        // Only the first wedge gets a row, and its name column holds the probe's name, not the
        // wedge's.
        addItem(m_ptr3DViewsItem, WedgeItem, wedges->children().front()->displayText(), probe->objectName())
            ->setIcon(TextColumn, tabIcon("wedge"));
    }
    // The scan rows are made here too, after the probes, since the loop at the top removes them
    // with the probe rows.
    for (KindTaggedNode *scan : file->configRoot()->scans()->childListOf())
        addItem(m_ptr3DViewsItem, ScanItem, scan->displayText(), scan->objectName())
            ->setIcon(TextColumn, tabIcon("scan"));
}

void ConfigTreeItem::slotScanListChanged()
{
    {
        ParamLocker locker;
        FileNode *file = openFileNodeOf(m_fileId);
        // A closed file counts as having no scans, so all the groups are removed below.
        const QList<KindTaggedNode *> scans =
            file ? file->configRoot()->scans()->childListOf() : QList<KindTaggedNode *>();
        // A group whose scan has gone goes with it.
        for (int i = m_scanItems.size() - 1; i >= 0; --i) {
            const QString name = m_scanItems.at(i)->text(NameColumn);
            const bool present = std::any_of(scans.cbegin(), scans.cend(), [&name](const KindTaggedNode *scan) {
                return scan->objectName() == name;
            });
            // Deleting a tree item also takes it out of its parent, so only the list needs takeAt.
            if (!present)
                delete m_scanItems.takeAt(i);
        }
        if (listsLayouts(file)) {
            LayoutContext acquisition;
            try {
                acquisition.loadFromXmlText(file->firstAuxiliary()->data());
            } catch (const HException &error) {
                // A layout that does not read stops neither the scan groups nor the lists below.
                logWarning(QStringLiteral("The acquisition layout of the file %1 does not read: %2")
                               .arg(file->filePath(), error.message()));
            }
            m_ptrAcquisitionLayoutItem->setHidden(!acquisition.isSingleView());
            for (int index = 0; index < scans.size(); ++index) {
                const KindTaggedNode *scan = scans.at(index);
                const auto found =
                    std::find_if(m_scanItems.cbegin(), m_scanItems.cend(), [scan](const QTreeWidgetItem *group) {
                        return group->text(NameColumn) == scan->objectName();
                    });
                QTreeWidgetItem *group = nullptr;
                // A known group is refilled in place and so keeps its position and whether the
                // user has it open; only its text and its children are renewed.
                if (found != m_scanItems.cend()) {
                    group = *found;
                    group->setText(TextColumn, scan->displayText());
                    deleteChildren(group);
                } else {
                    group =
                        new QTreeWidgetItem(QStringList{scan->displayText(), m_fileId, scan->objectName()}, PlainItem);
                    // New groups line up after the multi-scan row: the first goes right below it,
                    // the next below the first. A scan added later gets the last place, wherever
                    // it stands in the file.
                    QTreeWidgetItem *after = m_scanItems.isEmpty() ? m_ptrMultiScanItem : m_scanItems.last();
                    // The item must be in the tree before it is expanded, since setExpanded has no
                    // effect on an item outside a tree widget.
                    m_ptrRootItem->insertChild(m_ptrRootItem->indexOfChild(after) + 1, group);
                    // A scan's layouts are what the page is opened for.
                    group->setExpanded(true);
                    m_scanItems.append(group);
                }
                // index is the scan's place in the file's list, which may differ from the group's
                // place in the tree.
                fillScanLayoutList(group, index, scan->objectName());
            }
        } else {
            m_ptrAcquisitionLayoutItem->setHidden(true);
        }
    }
    rebuildMultiScanList();
    // The 3D view rows of the scans are made by the probe slot, so a scan change has to run it as
    // well.
    slotProbeListChanged();
}

void ConfigTreeItem::rebuildMultiScanList()
{
    deleteChildren(m_ptrMultiScanItem);
    ParamLocker locker;
    FileNode *file = openFileNodeOf(m_fileId);
    // One scan is not enough: the list appears from two scans on.
    const bool shown = listsLayouts(file) && file->configRoot()->scans()->childCount() > 1;
    m_ptrMultiScanItem->setHidden(!shown);
    if (!shown)
        return;
    FileScanSignature signature;
    buildFileScanSignature(signature, m_fileId);
    addLayoutList(m_ptrMultiScanItem, tr("User Layouts"), userLayoutsFolder(), signature, QString(), false);
    addLayoutList(m_ptrMultiScanItem, tr("Standard Layouts"), standardLayoutsFolder(), signature, QString(), true);
}

void ConfigTreeItem::fillScanLayoutList(QTreeWidgetItem *group, int scanIndex, const QString &scanName)
{
    FileScanSignature signature;
    buildScanLayoutSignature(signature, m_fileId, scanIndex);
    addLayoutList(group, tr("User Layouts"), userLayoutsFolder(), signature, scanName, false);
    addLayoutList(group, tr("Standard Layouts"), standardLayoutsFolder(), signature, scanName, true);
}

void ConfigTreeItem::addLayoutList(QTreeWidgetItem *group, const QString &header, const QString &folder,
                                   const FileScanSignature &signature, const QString &scanName, bool headerStays)
{
    QTreeWidgetItem *headerItem = headerRow(header);
    group->addChild(headerItem);
    LayoutFileCatalog catalogue(folder);
    catalogue.filterForFile(signature);
    // slotScanListChanged already holds this lock when it arrives here through fillScanLayoutList,
    // so the code depends on the lock being nestable in one thread.
    ParamLocker locker;
    const FileNode *file = openFileNodeOf(m_fileId);
    const ConfigRoot *config = file ? file->configRoot() : nullptr;
    for (const LayoutContext &layout : catalogue.matchingLayouts()) {
        auto *item =
            new QTreeWidgetItem(QStringList{layout.layoutName, m_fileId, scanName, layout.path}, LayoutFileItem);
        item->setToolTip(TextColumn, layout.layoutDescription);
        const QStringList missing = layoutViewsMissing(layout, layoutRequest(m_fileId, scanName));
        // A layout with a view the program cannot show is still listed, but disabled; the new
        // tooltip keeps the description and adds the names, joined as A, B.
        if (!missing.isEmpty()) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsDragEnabled));
            item->setToolTip(TextColumn,
                             tr("%1\nNot available: this program cannot show %2 yet.")
                                 .arg(layout.layoutDescription, missing.join(QStringLiteral(", "))));
        }
        QPixmap icon(kTreeIconSize, kTreeIconSize);
        renderLayoutPreview(layout, config, icon, itemPalette(ItemTheme::Light, false),
                            LayoutPreviewWidget::RectanglesOnly);
        item->setIcon(TextColumn, QIcon(icon));
        group->addChild(item);
    }
    // The header is the last child only if no layout was added after it. An unmatched user list
    // thus loses its header, while the standard list passes headerStays as true and keeps its
    // header even when empty.
    if (!headerStays && group->child(group->childCount() - 1) == headerItem)
        delete group->takeChild(group->childCount() - 1);
}
