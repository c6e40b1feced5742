/*
 * Builds the pages of one file's tool box, all in the constructor and in the order in which they
 * appear. Editor pages get their rows from a row builder, list pages arrive already made for the
 * file id, and the Measurements page stacks two trees. A standard exception while an editor or the
 * Measurements page is filled is logged and leaves that page in place, so one failing page does
 * not cost the user the others.
 */
#include "app/panels/hinstrumenttoolbarwidget.h"

#include "app/panels/probeparamlistview.h"
#include "app/panels/scanparamlistview.h"
#include "app/panels/viewsandextractionstreeview.h"
#include "app/panels/wedgeparamlistview.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "gui/editors/paramtreeview.h"
#include "gui/rowlists/editorrowlists.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QIcon>
#include <QVBoxLayout>

#include <exception>

namespace {

// The tool box keeps a sliver when the dock is made narrow.
constexpr int kMinimumWidth = 20;

} // namespace

HInstrumentToolbarWidget::HInstrumentToolbarWidget(WindowContext &context, const QString &fileId, QWidget *parent,
                                                   const QString &objectName)
    : QToolBox(parent)
    , m_fileId(fileId)
{
    // Must come before the pages are added: addEditorPage() and addMeasurementsPage() build their
    // names from objectName(). A tool box "pwMainWidget" gets the page "pwMainWidget_part_tab".
    setObjectName(objectName);
    m_ptrViewsTree = new ViewsAndExtractionsTreeView(context, fileId, this, QString());
    m_ptrViewsTree->setHeaderHidden(true);
    m_ptrViewsTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ptrViewsTree->setDragEnabled(true);
    m_ptrViewsTree->viewport()->setAcceptDrops(false);
    // Entries can be dragged out of the tree, but nothing can be dropped into it.
    m_ptrViewsTree->setDragDropMode(QAbstractItemView::DragOnly);
    connect(m_ptrViewsTree, &ViewsAndExtractionsTreeView::layoutFilesChanged, this,
            &HInstrumentToolbarWidget::layoutFilesChanged);
    connect(this, &HInstrumentToolbarWidget::refreshLayoutList, m_ptrViewsTree,
            &ViewsAndExtractionsTreeView::refreshLayoutList);
    addItem(m_ptrViewsTree, QIcon(QStringLiteral(":/icons/tabs/view.png")), tr("Views"));
    addEditorPage(hmi::gui::inspectionParamList, "_inspection_tab", "inspection", tr("Inspection"));
    addEditorPage(hmi::gui::partParamList, "_part_tab", "part", tr("Part"));
    addListPage(new ProbeParamListView(m_fileId, this, objectName + QStringLiteral("_probe_tab")), "probe",
                tr("Probe"));
    addListPage(new WedgeParamListView(m_fileId, this, objectName + QStringLiteral("_wedge_tab")), "wedge",
                tr("Wedge"));
    addListPage(new ScanParamListView(m_fileId, this, objectName + QStringLiteral("_scan_tab")), "scans", tr("Scan"));
    addEditorPage(hmi::gui::geometryParamList, "_geo_tab", "geometry", tr("Geometry"));
    addEditorPage(hmi::gui::encodersParamList, "_encoder_tab", "encode", tr("Encoder"));
    addMeasurementsPage();
    setMinimumWidth(kMinimumWidth);
}

// Asks the row builder for its rows before binding the page, so a builder that throws leaves the
// page without a file id. The page joins the tool box in either case.
void HInstrumentToolbarWidget::addEditorPage(RowList rowList, const char *nameSuffix, const char *icon,
                                             const QString &title)
{
    const QString name = objectName() + QLatin1String(nameSuffix);
    auto *page = new hmi::gui::ParamTreeView(this, name);
    page->setObjectName(name);
    connect(page, &hmi::gui::ParamTreeView::signalHelpWanted, this, &HInstrumentToolbarWidget::signalHelpWanted);
    try {
        const QStringList rows = rowList(m_fileId);
        page->setFileId(m_fileId);
        page->setParamPaths(rows);
    } catch (const std::exception &error) {
        // The page stays, empty and unbound.
        const auto *own = dynamic_cast<const HException *>(&error);
        // The program's own exceptions carry their message as a QString; for others the text of
        // what() is read in the local 8-bit encoding.
        logWarning(QStringLiteral("The %1 page of the file %2 shows nothing: %3")
                       .arg(title, m_fileId, own ? own->message() : QString::fromLocal8Bit(error.what())));
    }
    // The icon is a bare name: "part" becomes ":/icons/tabs/part.png".
    const int index = addItem(page, QIcon(QStringLiteral(":/icons/tabs/%1.png").arg(QLatin1String(icon))), title);
    // A page of no rows for the file is not offered.
    setItemEnabled(index, page->hasRows());
}

// The upper tree edits the one reference parameter through its path, while the lower one is rooted
// directly at a list node of the file. That is why only the second needs the file's node and the
// lock.
void HInstrumentToolbarWidget::addMeasurementsPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(objectName() + QStringLiteral("_measurements"));
    auto *reference = new hmi::gui::ParamTreeView(page, objectName() + QStringLiteral("_measpool_ref"));
    // The fixed height leaves all remaining room of the page to the list below.
    reference->setFixedHeight(30);
    reference->setContentsMargins(0, 2, 0, 2);
    auto *pool = new hmi::gui::ParamTreeView(page, objectName() + QStringLiteral("_measpool_tab"));
    pool->showAlternateModel(true);
    pool->setRootIsDecorated(false);
    pool->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reference);
    layout->addWidget(pool);
    for (hmi::gui::ParamTreeView *tree : {reference, pool})
        connect(tree, &hmi::gui::ParamTreeView::signalHelpWanted, this, &HInstrumentToolbarWidget::signalHelpWanted);
    try {
        reference->setFileId(m_fileId);
        reference->setParamPaths({QStringLiteral("files/%1/config/inspection/encodedAxisReference/@").arg(m_fileId)});
        // Held from the lookup until the list is handed to the tree, so the node is not used
        // outside the lock. On an exception it is released before the handler logs.
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        // With no file list, or no file node of this id, the lower tree gets no root and stays
        // empty without a warning.
        if (auto *file = files ? qobject_cast<FileNode *>(files->childIfAny(m_fileId)) : nullptr)
            pool->setRootNode(file->excludedList(), true);
    } catch (const std::exception &error) {
        // The page stays, empty and unbound.
        const auto *own = dynamic_cast<const HException *>(&error);
        logWarning(QStringLiteral("The Measurements page of the file %1 shows nothing: %2")
                       .arg(m_fileId, own ? own->message() : QString::fromLocal8Bit(error.what())));
    }
    // Unlike an editor page, this one stays enabled even when it has nothing to show.
    addItem(page, QIcon(QStringLiteral(":/icons/tabs/measure.png")), tr("Measurements"));
}

// Only help requests are passed on from these pages; the rows and the file id are the page's own
// matter.
void HInstrumentToolbarWidget::addListPage(ParamListView *page, const char *icon, const QString &title)
{
    connect(page, &ParamListView::signalHelpWanted, this, &HInstrumentToolbarWidget::signalHelpWanted);
    addItem(page, QIcon(QStringLiteral(":/icons/tabs/%1.png").arg(QLatin1String(icon))), title);
}

HInstrumentToolbarWidget::~HInstrumentToolbarWidget() = default;
