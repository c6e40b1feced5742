#include "app/sheets/maintabwidget.h"

#include "app/dialogs/savelayoutdialog.h"
#include "app/frames/windowcontext.h"
#include "app/sheets/sheet.h"

#include "gui/settings/userfilespath.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"
#include "support/writefailurereason.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QToolBar>

namespace {

using hmi::param::ParamLocker;

// The scan's kind with its computed values brought up to date.
int currentScanKind(KindTaggedNode &scan)
{
    ScanConfig *parameters = scan.scanParameters();
    if (parameters && parameters->scanKind())
        return parameters->scanKind()->currentKind();
    return scan.scanKind();
}

// Under the lock: the file record of an open file.
LayoutDocNode fileRecordOf(FileNode &file)
{
    LayoutDocNode record;
    record.fileKey = file.objectName();
    record.filePath = file.filePath();
    const QList<KindTaggedNode *> scans = file.configRoot()->scans()->childListOf();
    record.scanCount = scans.size();
    for (int index = 0; index < scans.size(); ++index)
        record.scanKinds.insert(index, currentScanKind(*scans.at(index)));
    return record;
}

// Item types tied to a file that show no data view.
bool isConfigurationItem(const QString &itemType)
{
    return itemType == QLatin1String("LayoutItemMeasurement") || itemType == QLatin1String("LayoutItemSummary")
        || itemType == QLatin1String("LayoutItemModel3D");
}

// The layout name without the characters a file name must not hold;
// "layout" when nothing is left.
QString userLayoutBaseName(const QString &layoutName)
{
    static const QRegularExpression removed(QStringLiteral("[^\\s\\-A-Za-z0-9\\._\\(\\)]"));
    QString base = layoutName;
    base.remove(removed);
    return base.isEmpty() ? QStringLiteral("layout") : base;
}

// The first name of base, base1, base2, ... with no file in the folder.
QString freeUserLayoutName(const QString &folder, const QString &base)
{
    QString name = base;
    for (int number = 1; QFileInfo::exists(folder + name + QStringLiteral(".xml")); ++number)
        name = base + QString::number(number);
    return name;
}

const char *const kAddSheet = "layout_addTabSheet";
const char *const kCopySheet = "layout_copyTabSheet";
const char *const kClearSheet = "layout_clearTabSheet";
const char *const kRemoveSheet = "layout_removeTabSheet";
const char *const kRenameSheet = "layout_renameTabSheet";
const char *const kSaveSheet = "layout_saveSheet";

} // namespace

MainTabWidget::MainTabWidget(QWidget *parent, WindowContext &context)
    : QTabWidget(parent)
    , m_context(context)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTabWidget::currentChanged, this, &MainTabWidget::slotTabChanged);
    m_activeIndex = -1;
    m_ptrCornerToolBar = new QToolBar(this);
    if (QAction *add = m_context.findAction(QLatin1String(kAddSheet)))
        m_ptrCornerToolBar->addAction(add);
    setCornerWidget(m_ptrCornerToolBar, Qt::TopRightCorner);
    setTabsClosable(true);
    connect(this, &QTabWidget::tabCloseRequested, this, &MainTabWidget::slotRequestDeleteSheet);
    setMovable(true);
}

MainTabWidget::~MainTabWidget()
{
    // While the relays of their last announcements still stand.
    while (count() > 0)
        delete widget(0);
}

Sheet *MainTabWidget::sheet(int index) const
{
    return qobject_cast<Sheet *>(widget(index));
}

Sheet *MainTabWidget::currentSheet() const
{
    return sheet(currentIndex());
}

void MainTabWidget::updateTabActions()
{
    emit signalSheetCountChanged();
}

void MainTabWidget::updateCloseButtons()
{
    for (int index = 0; index < count(); ++index) {
        if (QWidget *button = tabBar()->tabButton(index, QTabBar::RightSide))
            button->setEnabled(count() > 1);
    }
}

void MainTabWidget::slotAddTab()
{
    if (count() >= maxSheets)
        return;
    setCurrentIndex(appendSheet());
    updateTabActions();
    updateCloseButtons();
}

int MainTabWidget::appendSheet()
{
    const QString name = tr("Sheet %1").arg(count() + 1);
    auto *sheet = new Sheet(this, name, m_context);
    const int index = addTab(sheet, name);
    connect(sheet, &Sheet::signalCursorChanged, this, &MainTabWidget::signalCursorChanged);
    connect(sheet, &Sheet::signalViewChanged, this, &MainTabWidget::signalViewChanged);
    connect(sheet, &Sheet::signalAnnotationListChanged, this, &MainTabWidget::signalAnnotationListChanged);
    return index;
}

void MainTabWidget::slotTabChanged()
{
    if (Sheet *previous = sheet(m_activeIndex))
        previous->setActive(false);
    hmi::gui::ActiveObjects &objects = m_context.activeObjects();
    objects.setActiveCursorId(QString());
    objects.setActiveView(nullptr);
    emit signalCursorChanged(QString(), QString());
    emit signalViewChanged(QString(), QString());
    m_activeIndex = currentIndex();
    objects.setActiveSheet(sheet(m_activeIndex));
    if (Sheet *active = sheet(m_activeIndex)) {
        active->updateSplitActions();
        active->setActive(true);
        active->slotUpdateAnnotation();
    }
}

void MainTabWidget::slotCopyTab()
{
    Sheet *source = currentSheet();
    const int before = count();
    slotAddTab();
    if (!source || count() == before || source->isEmpty())
        return;
    try {
        LayoutContext copy;
        copy.loadFromXmlText(source->layoutSet().toXmlText());
        setUpdatesEnabled(false);
        try {
            currentSheet()->loadLayoutSet(copy, 0);
        } catch (...) {
            setUpdatesEnabled(true);
            throw;
        }
        setUpdatesEnabled(true);
    } catch (const HException &error) {
        postUserMessage(UserMessage::Critical, tr("Error copying sheet: %1").arg(error.message()),
                        tr("Error copying sheet"));
    }
}

void MainTabWidget::slotRequestClearSheet(int index)
{
    if (!isValidIndex(index))
        return;
    const QString question = tr("Do you really want to clear sheet \"%1\" ?").arg(tabText(index));
    if (askYesNoQuestion(question, QString(), UserMessage::No, this) == UserMessage::Yes)
        slotClearTab(index);
}

void MainTabWidget::slotClearTab(int index)
{
    if (Sheet *target = sheet(index))
        target->clear();
}

void MainTabWidget::slotRequestDeleteSheet(int index)
{
    Sheet *target = sheet(index);
    if (!target)
        return;
    if (!target->isEmpty()) {
        const QString question = tr("Do you really want to delete sheet \"%1\" ?").arg(tabText(index));
        if (askYesNoQuestion(question, QString(), UserMessage::No, this) != UserMessage::Yes)
            return;
    }
    slotRemoveTab(index);
}

void MainTabWidget::slotRemoveTab(int index)
{
    Sheet *target = sheet(index);
    if (!target || count() <= 1)
        return;
    target->setActive(false);
    // The index may shift under the slot that follows.
    if (index == m_activeIndex)
        m_activeIndex = -1;
    else if (index < m_activeIndex)
        --m_activeIndex;
    // Out of the tab bar and the page stack. Deleted in place: giving it no
    // parent first would walk the window's whole focus chain, once for
    // every sheet removed.
    removeTab(index);
    delete target;
    updateTabActions();
    updateCloseButtons();
    emit currentChanged(currentIndex());
}

void MainTabWidget::slotRemoveTab()
{
    if (count() > 1)
        slotRemoveTab(currentIndex());
}

void MainTabWidget::slotDeleteSheet()
{
    slotRequestDeleteSheet(currentIndex());
}

void MainTabWidget::slotClearSheet()
{
    slotRequestClearSheet(currentIndex());
}

void MainTabWidget::slotRenameSheet()
{
    const int index = currentIndex();
    if (!isValidIndex(index))
        return;
    bool confirmed = false;
    const QString name = QInputDialog::getText(this, tr("Rename sheet"), tr("Enter the new name:"), QLineEdit::Normal,
                                               tabText(index), &confirmed);
    if (confirmed && !name.isEmpty())
        setTabText(index, name);
}

void MainTabWidget::removeAllSheets()
{
    removeSheetsAfterFirst();
    if (Sheet *first = sheet(0))
        first->clear();
    // The active cursor went with its pane; a file shown next would be
    // asked for a cursor of that name.
    m_context.activeObjects().setActiveCursorId(QString());
    updateCloseButtons();
}

void MainTabWidget::removeSheetsAfterFirst()
{
    while (count() > 1)
        slotRemoveTab(count() - 1);
}

void MainTabWidget::loadSheets(const LayoutContext &set, bool replace, PaneFiles files)
{
    const LayoutContext::SheetGroup &documents = Sheet::documentsOf(set);
    if (documents.empty())
        return;
    // Removing the current sheet makes the one before it current, and each
    // new current tab turns updates off and on over every sheet of the
    // stack; with the widget's own updates off those walks stop at once, and
    // one walk turns them on again at the end. When no current sheet goes,
    // those two walks over every old and new pane would be all there is.
    const bool pauseUpdates = replace && currentIndex() > 0 && updatesEnabled();
    if (pauseUpdates)
        setUpdatesEnabled(false);
    const auto restoreUpdates = qScopeGuard([this, pauseUpdates] {
        if (pauseUpdates)
            setUpdatesEnabled(true);
    });
    // The first sheet's load empties its tree as a whole: clearing it pane
    // by pane first would only make and delete panes. Its active item goes
    // with the tree, deactivated first as a closed one is, so that the
    // window's actions do not stay enabled for it.
    if (replace) {
        removeSheetsAfterFirst();
        if (Sheet *kept = sheet(0))
            kept->setActive(false);
    }
    const int first = replace ? 0 : count();
    int loaded = 0;
    // The new sheets are added behind the current one, and tab 0 is made
    // current once at the end: each new current sheet would be activated
    // and deactivated again, and shown while it loads.
    const auto activateFirst = [this] {
        updateTabActions();
        updateCloseButtons();
        if (currentIndex() == 0)
            slotTabChanged();
        else
            setCurrentIndex(0);
    };
    try {
        for (std::size_t index = 0; index < documents.size(); ++index) {
            const int target = first + int(index);
            // Replacing fills the first sheet, when there is one.
            if (count() <= target) {
                if (count() >= maxSheets)
                    break;
                appendSheet();
            }
            Sheet *into = sheet(target);
            setTabText(target, documents[index].name);
            into->loadLayoutSet(set, int(index), files);
            ++loaded;
        }
    } catch (...) {
        activateFirst();
        throw;
    }
    activateFirst();
    if (loaded < int(documents.size()))
        logWarning(QStringLiteral("The layout holds %1 sheets; %2 of them are left out, a window holds %3.")
                       .arg(documents.size())
                       .arg(int(documents.size()) - loaded)
                       .arg(maxSheets));
}

LayoutContext MainTabWidget::layoutContextForFile(const QString &fileId)
{
    return layoutContextOf({fileId});
}

LayoutContext MainTabWidget::layoutContextForSession(const QStringList &openFileIds)
{
    return layoutContextOf(openFileIds);
}

LayoutContext MainTabWidget::layoutContextOf(const QStringList &fileIds)
{
    LayoutContext set;
    set.kind = LayoutContext::MultiFile;
    {
        ParamLocker locker;
        if (FileList *files = fileList()) {
            for (const QString &id : fileIds) {
                if (auto *file = qobject_cast<FileNode *>(files->childIfAny(id)))
                    set.files.append(fileRecordOf(*file));
            }
        }
    }
    LayoutContext::SheetGroup documents;
    for (int index = 0; index < count(); ++index) {
        HLayoutDoc document = sheet(index)->layoutDoc();
        document.name = tabText(index);
        documents.push_back(std::move(document));
    }
    set.sheets.push_back(std::move(documents));
    set.collectCursorLinks();
    return set;
}

void MainTabWidget::contextMenuEvent(QContextMenuEvent *event)
{
    const int index = tabBar()->tabAt(tabBar()->mapFrom(this, event->pos()));
    if (index >= 0)
        setCurrentIndex(index);
    QMenu menu(this);
    for (const char *name : {kAddSheet, kCopySheet, kRenameSheet, kClearSheet, kRemoveSheet}) {
        if (QAction *action = m_context.findAction(QLatin1String(name)))
            menu.addAction(action);
    }
    menu.addSeparator();
    if (QAction *save = m_context.findAction(QLatin1String(kSaveSheet)))
        menu.addAction(save);
    menu.exec(event->globalPos());
}

bool MainTabWidget::refusesUserLayout(const HLayoutDoc &document)
{
    if (document.items.empty()) {
        postUserMessage(UserMessage::Critical, tr("Cannot save empty layout."), tr("Operation not permitted"));
        return true;
    }
    QString firstFileId;
    bool holdsDataView = false;
    bool onlyDefaultItems = true;
    for (const LayoutDocItem &item : document.items) {
        if (item.itemType != QLatin1String("LayoutItemDefault"))
            onlyDefaultItems = false;
        if (item.fileKey.isEmpty())
            continue;
        if (firstFileId.isEmpty()) {
            firstFileId = item.fileKey;
        } else if (item.fileKey != firstFileId) {
            postUserMessage(UserMessage::Critical,
                            tr("This layout could not be saved because it contains views extracted from multiple "
                               "files.  To save your current session, use \"File->Save Session\" instead."),
                            tr("Operation not permitted"));
            return true;
        }
        if (!isConfigurationItem(item.itemType))
            holdsDataView = true;
    }
    if (onlyDefaultItems) {
        postUserMessage(UserMessage::Critical, tr("Cannot save empty layout."), tr("Operation not permitted"));
        return true;
    }
    if (!holdsDataView) {
        postUserMessage(UserMessage::Critical, tr("Cannot save config layout."), tr("Operation not supported"));
        return true;
    }
    return false;
}

void MainTabWidget::slotSaveSheet()
{
    Sheet *current = currentSheet();
    if (!current || refusesUserLayout(current->layoutDoc()))
        return;
    const QRegularExpression defaultName(
        QRegularExpression::anchoredPattern(tr("Sheet %1").arg(QStringLiteral("\\d+"))));
    QString proposed = tabText(currentIndex());
    if (defaultName.match(proposed).hasMatch())
        proposed.clear();
    SaveLayoutDialog dialog(this, tr("Save Layout"), proposed, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    LayoutContext set = current->layoutSet();
    // A user layout carries no annotations.
    if (!set.sheets.empty() && !set.sheets.front().empty()) {
        for (LayoutDocItem &item : set.sheets.front().front().items)
            item.secondLayers.clear();
    }
    set.layoutName = dialog.layoutName();
    set.layoutDescription = dialog.layoutDescription();
    writeUserLayout(set);
}

void MainTabWidget::writeUserLayout(LayoutContext &set)
{
    const QString folder = myFilesSubfolder(QStringLiteral("db/layouts/"));
    const QString folderFailure =
        folder.isEmpty() ? tr("no folder of the user's files is set") : folderCreationFailure(folder);
    if (!folderFailure.isEmpty()) {
        postUserMessage(UserMessage::Critical, tr("The layout was not saved: %1").arg(folderFailure), tr("Error"));
        return;
    }
    try {
        const QString name = freeUserLayoutName(folder, userLayoutBaseName(set.layoutName));
        set.saveToFile(folder + name + QStringLiteral(".xml"));
        logInfo(QStringLiteral("Saved layout file ") + folder + name + QStringLiteral(".xml"));
    } catch (const HException &error) {
        postUserMessage(UserMessage::Critical, tr("Error while saving layout:\n") + error.message());
        return;
    }
    emit layoutFilesChanged();
}
