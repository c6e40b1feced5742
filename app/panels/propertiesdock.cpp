#include "app/panels/propertiesdock.h"

#include "gui/actions/drawniconengine.h"
#include "gui/editors/buildtfmtab.h"
#include "gui/editors/paramtreeview.h"
#include "gui/rowlists/cursorpropertiesparamlist.h"
#include "gui/rowlists/viewpropertiesparamlist.h"

#include "config/configroot.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QAction>
#include <QTabWidget>

#include <exception>

namespace {

// Under the lock: the open file of the id; null when there is none.
FileNode *openFile(const QString &fileId)
{
    FileList *files = fileList();
    if (!files || fileId.isEmpty() || !files->hasChild(fileId))
        return nullptr;
    return files->typedChild(fileId);
}

// Under the lock: whether the id names a cursor or an annotation of the file.
bool namesCursorOf(FileNode &file, const QString &cursorId)
{
    const LiveDataSource *live = file.liveDataSource();
    return (live->cursors() && live->cursors()->hasChild(cursorId))
        || (live->moreCursors() && live->moreCursors()->hasChild(cursorId));
}

QString reasonOf(const std::exception &failure)
{
    if (const auto *own = dynamic_cast<const HException *>(&failure))
        return own->message();
    return QString::fromLocal8Bit(failure.what());
}

} // namespace

PropertiesDock::PropertiesDock(const hmi::gui::ActiveObjects &active, QWidget *parent, const QString &objectName)
    : QDockWidget(parent)
    , m_active(active)
    , m_ptrTabs(new QTabWidget(this))
{
    setObjectName(objectName);
    m_ptrTabs->setObjectName(objectName + QStringLiteral("_tabs"));
    setWindowTitle(tr("Properties"));
    setWidget(m_ptrTabs);
    toggleViewAction()->setIcon(hmi::gui::DrawnIconEngine::icon(QStringLiteral(":/icons/menus/edit.png")));
    toggleViewAction()->setShortcut(QKeySequence(Qt::Key_F4));
}

void PropertiesDock::attachToModel()
{
    m_ptrViewTree = new hmi::gui::ParamTreeView(m_ptrTabs, QStringLiteral("View Properties"));
    m_ptrCursorTree = new hmi::gui::ParamTreeView(m_ptrTabs, QStringLiteral("Cursor Properties"));
    m_ptrTfmTab = new BuildTFMTab(m_active, this);
    for (hmi::gui::ParamTreeView *tree : {m_ptrViewTree, m_ptrCursorTree, m_ptrTfmTab->treeView()})
        connect(tree, &hmi::gui::ParamTreeView::signalHelpWanted, this, &PropertiesDock::signalHelpWanted);
    m_ptrTabs->addTab(m_ptrViewTree, tr("View Properties"));
    m_ptrTabs->addTab(m_ptrCursorTree, tr("Cursor Properties"));
    // Outside the tabs until a file needs it.
    m_ptrTfmTab->hide();
    hmi::param::ParamLocker locker;
    for (hmi::gui::ParamTreeView *tree : {m_ptrViewTree, m_ptrCursorTree, m_ptrTfmTab->treeView()})
        tree->setRootNode(hmi::param::ParamSys::rootNode(), false);
}

PropertiesDock::~PropertiesDock()
{
    // The TFM tab may stand outside the tabs, which would not delete it.
    delete m_ptrViewTree;
    delete m_ptrCursorTree;
    delete m_ptrTfmTab;
}

void PropertiesDock::showPage(QWidget *page)
{
    show();
    raise();
    m_ptrTabs->setCurrentWidget(page);
    page->setFocus(Qt::OtherFocusReason);
}

void PropertiesDock::onCursorChanged(const QString &fileId, const QString &cursorId)
{
    hmi::param::ParamLocker locker;
    FileNode *file = cursorId.isEmpty() ? nullptr : openFile(fileId);
    if (file && namesCursorOf(*file, cursorId)) {
        m_ptrCursorTree->setFileId(fileId);
        m_ptrCursorTree->setParamPaths(hmi::gui::cursorPropertiesParamList(fileId, cursorId));
    } else {
        m_ptrCursorTree->setParamPaths(QStringList());
    }
}

void PropertiesDock::onViewChanged(const QString &fileId, const QString &viewId)
{
    if (fileId.isEmpty() || viewId.isEmpty()) {
        m_ptrViewTree->setParamPaths(QStringList());
        return;
    }
    hmi::param::ParamLocker locker;
    // A file closed since the announcement has no rows to show.
    if (!openFile(fileId)) {
        m_ptrViewTree->setParamPaths(QStringList());
        return;
    }
    QStringList rows;
    try {
        rows = hmi::gui::viewPropertiesParamList(fileId, viewId);
    } catch (const std::exception &failure) {
        // An id that names no view of the file shows nothing.
        logWarning(QStringLiteral("No properties for view %1 of file %2: %3").arg(viewId, fileId, reasonOf(failure)));
    }
    m_ptrViewTree->setFileId(fileId);
    m_ptrViewTree->setParamPaths(rows);
}

void PropertiesDock::onFileChanged(const QString &fileId)
{
    bool needsTfm = false;
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = openFile(fileId);
        // The tab computes from a full-matrix capture: a file that records one
        // needs it as well as one with a TFM scan.
        needsTfm = file && file->hasAcquisitionData()
            && (file->configRoot()->hasTfmScan() || file->configRoot()->anyScanSatisfies());
        if (needsTfm)
            m_ptrTfmTab->setFileId(fileId);
    } catch (const std::exception &failure) {
        // The file opens without the tab.
        logWarning(QStringLiteral("No TFM properties for file %1: %2").arg(fileId, reasonOf(failure)));
        needsTfm = false;
    }
    if (!needsTfm) {
        removeOptionalTabs();
        return;
    }
    if (m_ptrTabs->indexOf(m_ptrTfmTab) < 0)
        m_ptrTabs->addTab(m_ptrTfmTab, tr("TFM Properties"));
}

void PropertiesDock::removeOptionalTabs()
{
    const int index = m_ptrTabs->indexOf(m_ptrTfmTab);
    if (index < 0)
        return;
    m_ptrTabs->removeTab(index);
    m_ptrTfmTab->hide();
}
