/*
 * Keeps a tree of panes, each able to show a layout item, and moves layouts into and out of it.
 * loadLayoutSet replaces the panes with a stored layout, while slotLoadLayout puts a dropped one
 * on a single pane; both check the pane count against maxAreas before building. Signals of the
 * tree's root widget drive the focus, cursor and maximise handling, whose results go out as the
 * sheet's own signals. Maximising moves a pane's content from the tree into the sheet's layout, so
 * closePane, loadLayoutSet and the destructor undo it first. Views that read from another pane's
 * cursor are closed before the pane they read from.
 */
#include "app/sheets/sheet.h"

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/frames/windowcontext.h"
#include "app/sheets/sheetcsvexport.h"

#include "layout/viewframe/hviewframe.h"

#include "views/framework/hview.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/values/blobnode.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using hmi::param::ParamLocker;

// Under the lock: the open file of the id; null when there is none.
FileNode *sheetFileNode(const QString &fileId)
{
    FileList *files = fileList();
    // An empty id and an id that is not in the list both end as null, so callers need only the one
    // check.
    if (!files || fileId.isEmpty() || !files->hasChild(fileId))
        return nullptr;
    return qobject_cast<FileNode *>(files->child(fileId));
}

// Under the lock: the cursor or annotation of the id in the file; null when
// the file has none of that id.
LayerProperties *sheetFileLayer(const QString &fileId, const QString &cursorId)
{
    // The result points into the parameter tree, so the caller's lock has to last as long as the
    // pointer is used.
    FileNode *file = sheetFileNode(fileId);
    if (!file || cursorId.isEmpty())
        return nullptr;
    LiveDataSource *live = file->liveDataSource();
    // The list from moreCursors is searched first, and the first list that has the id decides: if
    // its node is no LayerProperties the result is null and the other list is not tried.
    for (hmi::param::ParamList *list : {live->moreCursors(), live->cursors()}) {
        if (list->hasChild(cursorId))
            return dynamic_cast<LayerProperties *>(list->child(cursorId));
    }
    return nullptr;
}

// Suspends a widget's repainting for the scope.
class RepaintPause
{
public:
    // Updates are switched off here and on again in the destructor, so each early return or
    // exception in the scope ends the pause too.
    explicit RepaintPause(QWidget *widget)
        : m_ptrWidget(widget)
    {
        m_ptrWidget->setUpdatesEnabled(false);
    }
    ~RepaintPause()
    {
        if (m_ptrWidget)
            m_ptrWidget->setUpdatesEnabled(true);
    }
    RepaintPause(const RepaintPause &) = delete;
    RepaintPause &operator=(const RepaintPause &) = delete;

private:
    // Turns null if the widget is deleted during the pause, which the destructor checks before it
    // touches the widget.
    QPointer<QWidget> m_ptrWidget;
};

// Names under which the window's actions are looked up for the context menu; they must match the
// names findAction knows.
const char *const kSplitHorizontal = "layout_splitHor";
const char *const kSplitVertical = "layout_splitVert";
const char *const kDeleteArea = "layout_deleteArea";

} // namespace

// The connections are made to the tree's root alone, so what happens in a pane reaches these slots
// only by way of the root's signals.
Sheet::Sheet(QWidget *parent, const QString &name, WindowContext &context)
    : QWidget(parent)
    , m_context(context)
    , m_ptrLayout(new QVBoxLayout)
    , m_tree(this, context)
{
    setObjectName(name);
    m_tree.setObjectName(QStringLiteral("tree_") + name);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
    m_ptrLayout->setContentsMargins(0, 0, 0, 0);
    m_ptrLayout->setSpacing(0);
    // The root widget is the layout's only entry until setMaximized swaps it for the content of
    // one pane.
    m_ptrLayout->addWidget(&m_tree.root());
    setLayout(m_ptrLayout);

    ChildSheet *root = &m_tree.root();
    connect(root, &ChildSheet::signalContentGotFocus, this, &Sheet::slotContentGotFocus);
    connect(root, &ChildSheet::signalContentFocusOut, this, &Sheet::slotContentFocusOut);
    // Queued: a drop asks for the load from inside its own handler.
    connect(root, &ChildSheet::signalLoadLayout, this,
            static_cast<void (Sheet::*)(ChildSheet *, const QString &, const StLayoutContext &, int)>(
                &Sheet::slotLoadLayout),
            Qt::QueuedConnection);
    connect(root, &ChildSheet::signalCursorGotFocus, this, &Sheet::slotCursorGotFocus);
    connect(root, &ChildSheet::signalCursorListChanged, this, &Sheet::slotUpdateAnnotation);
    connect(root, &ChildSheet::signalMinMaxEvent, this, &Sheet::executeMinMax);
    connect(root, &ChildSheet::signalUnmaximize, this, &Sheet::slotUnmaximize);
}

// Runs the teardown while the tree and the layout still exist: listeners drop their annotations, a
// maximised content goes back to its pane, then the contents are deleted, readers before their
// sources.
Sheet::~Sheet()
{
    emit signalAnnotationListChanged(QStringList());
    // A maximised item lives in the sheet's layout; its pane goes with the
    // tree.
    if (m_maximized && m_ptrMaximizedLeaf)
        setMaximized(m_ptrMaximizedLeaf, false);
    // Each round takes the content out of one pane, and paneNoneReadsFrom looks only at panes with
    // content, so the loop ends when none is left.
    while (UTChildSheet *pane = paneNoneReadsFrom())
        delete pane->takeContent();
}

// Picks the pane that can go next without taking a cursor from under another view. Example: pane 1
// shows a view and pane 2 a view fed by a cursor of pane 1. Pane 1 is passed over because pane 2
// reads from it, so pane 2 is returned; once it is gone, the next call returns pane 1. Null means
// that no pane has content.
UTChildSheet *Sheet::paneNoneReadsFrom() const
{
    QList<UTChildSheet *> panes;
    for (LayoutTree<UTChildSheet>::LeafIterator it(m_tree); !it.atEnd(); ++it) {
        if (it.current()->content())
            panes.append(it.current());
    }
    // Items other than a HViewFrame give null here, so they neither read from a pane nor hold one
    // back.
    const auto viewOf = [](const UTChildSheet *pane) {
        const auto *frame = dynamic_cast<const HViewFrame *>(pane->shownItem());
        return frame ? frame->view() : nullptr;
    };
    // Whether the view of one pane reads its data from a cursor of the other's.
    const auto readsFrom = [&viewOf](const UTChildSheet *reader, const UTChildSheet *source) {
        const HView *view = viewOf(reader);
        const HView *sourceView = viewOf(source);
        // The test for the same view keeps a pane from blocking itself, and a view that owns its
        // data source depends on no other pane.
        if (!view || !sourceView || view == sourceView || view->ownsDataSource())
            return false;
        hmi::param::ParamLocker locker;
        const auto *layer = dynamic_cast<const LayerProperties *>(view->dataSourceNode());
        // The link is found through parameters: the reader's data source is a layer, and that
        // layer's source view is the parameter node of the other pane's view.
        return layer && layer->sourceView() && layer->sourceView() == sourceView->viewParams();
    };
    for (UTChildSheet *pane : panes) {
        if (std::none_of(panes.cbegin(), panes.cend(),
                         [&](const UTChildSheet *other) { return readsFrom(other, pane); }))
            return pane;
    }
    // Views that read from each other in a ring: any goes first.
    return panes.isEmpty() ? nullptr : panes.first();
}

// The content must be back in its pane before the pane closes, since a maximised one sits in the
// sheet's layout. The remembered focus leaf is dropped as well, so that no later mouse release
// relies on a closed pane.
void Sheet::closePane(UTChildSheet *leaf)
{
    if (m_maximized && m_ptrMaximizedLeaf)
        setMaximized(m_ptrMaximizedLeaf, false);
    if (leaf == m_ptrFocusedLeaf)
        m_ptrFocusedLeaf = nullptr;
    leaf->closeContent();
}

// Only the active sheet may set the shared active cursor; on another sheet the call does nothing.
void Sheet::showActiveCursor(const LayoutItem &item)
{
    hmi::gui::ActiveObjects &objects = m_context.activeObjects();
    if (objects.activeSheet() == this)
        objects.setActiveCursorId(item.cursorId());
}

// The result refers into the set, or to a static empty group when the set has none, so the set
// must outlive the reference.
const LayoutContext::SheetGroup &Sheet::documentsOf(const LayoutContext &set)
{
    static const LayoutContext::SheetGroup none;
    return set.sheets.empty() ? none : set.sheets.front();
}

// Pairs panes and records by position, which needs the document's items in the order of the leaf
// iterator. A record that already names a file keeps it, and the walk stops at the shorter of the
// two.
void Sheet::nameItemFiles(HLayoutDoc &document) const
{
    std::size_t index = 0;
    for (LayoutTree<UTChildSheet>::LeafIterator it(m_tree); !it.atEnd() && index < document.items.size();
         ++it, ++index) {
        LayoutDocItem &record = document.items[index];
        const LayoutItem *item = it.current()->shownItem();
        if (record.fileKey.isEmpty() && item)
            record.fileKey = item->fileId();
    }
}

HLayoutDoc Sheet::layoutDoc() const
{
    HLayoutDoc document = m_tree.toLayoutDoc();
    nameItemFiles(document);
    return document;
}

// Only the first document of the first group gets file names, and an empty set passes through
// unchanged.
LayoutContext Sheet::layoutSet() const
{
    LayoutContext set = m_tree.toLayoutContext();
    if (!set.sheets.empty() && !set.sheets.front().empty())
        nameItemFiles(set.sheets.front().front());
    return set;
}

// Both checks come before the first change, so a refused layout leaves the present panes, the
// maximised state and the focus as they were.
void Sheet::loadLayoutSet(const LayoutContext &set, int index, PaneFiles files)
{
    const LayoutContext::SheetGroup &documents = documentsOf(set);
    if (index < 0 || index >= int(documents.size())) {
        logWarning(QStringLiteral("Sheet %1 loads no layout: the layout has no sheet %2 (it has %3).")
                       .arg(objectName())
                       .arg(index)
                       .arg(documents.size()));
        return;
    }
    const HLayoutDoc &document = documents[std::size_t(index)];
    // A stored layout of more panes than a sheet holds would keep the
    // window building them for minutes: the sheet stays as it is.
    if (int(document.items.size()) > maxAreas) {
        QString path;
        {
            // The lock covers only the lookup of the path for the message; with no open file the
            // path stays empty.
            ParamLocker locker;
            if (FileNode *file = sheetFileNode(m_context.currentFileId()))
                path = file->filePath();
        }
        logWarning(
            QStringLiteral("The sheet \"%1\" of %2 is not loaded: its layout holds %3 panes, a sheet at most %4.")
                .arg(document.name, path)
                .arg(document.items.size())
                .arg(maxAreas));
        return;
    }
    StLayoutContext context;
    context.encoderSetup = 0;
    context.configOnly = false;
    // An empty file id lets each item take the file it names.
    if (files == PaneFiles::WindowFile)
        context.fileId = m_context.currentFileId();
    if (m_maximized && m_ptrMaximizedLeaf)
        setMaximized(m_ptrMaximizedLeaf, false);
    // Forgotten before the tree is reset, as the leaf it names belongs to the old panes.
    m_ptrFocusedLeaf = nullptr;
    m_tree.resetAndLoadLayoutDoc(set, document, context);
    // The annotation list depends on which views are shown, so it is sent again once the new panes
    // stand.
    slotUpdateAnnotation();
}

void Sheet::slotCreateCSV()
{
    sheetcsvexport::run(*this, m_context.currentFileId());
}

// Both signals go out on deactivation too; only the active cursor is left alone then. A pane
// without content changes nothing, and one without a shown item announces nothing.
void Sheet::setActive(bool active)
{
    UTChildSheet *leaf = m_tree.activeLeaf();
    if (!leaf || !leaf->content())
        return;
    leaf->content()->setActive(active);
    LayoutItem *item = leaf->shownItem();
    if (!item)
        return;
    if (active)
        showActiveCursor(*item);
    emit signalCursorChanged(item->fileId(), item->cursorId());
    emit signalViewChanged(item->fileId(), item->id());
}

void Sheet::updateSplitActions()
{
    emit signalPanesChanged();
}

// Empty means that each pane shows the default item; a pane with no shown item at all makes the
// answer false.
bool Sheet::isEmpty() const
{
    for (LayoutTree<UTChildSheet>::LeafIterator it(m_tree); !it.atEnd(); ++it) {
        const LayoutItem *item = it.current()->shownItem();
        if (!item || item->itemType() != LayoutItemDefault::typeName())
            return false;
    }
    return true;
}

// Counted afresh by walking the tree on each call, so it needs no upkeep when panes split or
// close.
int Sheet::leafCount() const
{
    int count = 0;
    for (LayoutTree<UTChildSheet>::LeafIterator it(m_tree); !it.atEnd(); ++it)
        ++count;
    return count;
}

LayoutItem *Sheet::activeItem()
{
    UTChildSheet *leaf = m_tree.activeLeaf();
    return leaf ? leaf->shownItem() : nullptr;
}

// At maxAreas panes the request does nothing, yet signalPanesChanged is still sent so that
// listeners can refresh their state.
void Sheet::split(Qt::Orientation orientation)
{
    if (leafCount() < maxAreas) {
        if (UTChildSheet *leaf = m_tree.activeLeaf())
            leaf->split(orientation);
    }
    updateSplitActions();
}

void Sheet::slotHorizontalSplitter()
{
    split(Qt::Horizontal);
}

void Sheet::slotVerticalSplitter()
{
    split(Qt::Vertical);
}

void Sheet::slotDeleteSplitter()
{
    slotDeleteSplitter(false);
}

// With force the content is not asked whether it may close; clear relies on that to empty the last
// pane.
void Sheet::slotDeleteSplitter(bool force)
{
    UTChildSheet *leaf = m_tree.activeLeaf();
    // A content that may not close, such as a view others were extracted
    // from that the user keeps, keeps its area.
    if (leaf && !force && leaf->content() && !leaf->content()->acceptsLayoutDrop()) {
        updateSplitActions();
        return;
    }
    if (leaf)
        closePane(leaf);
    updateSplitActions();
}

// Goes through closePane, so contents are not asked for consent, and the loop ends once closing
// has brought the leaf count down to 1.
void Sheet::clear()
{
    // A view goes before the views it reads from, which take their cursors
    // with them.
    while (leafCount() > 1) {
        UTChildSheet *pane = paneNoneReadsFrom();
        // When no pane has content there is no reading order to respect, and the first leaf is
        // taken.
        closePane(pane ? pane : LayoutTree<UTChildSheet>::LeafIterator(m_tree).current());
    }
    slotDeleteSplitter(true);
    emit signalAnnotationListChanged(QStringList());
}

void Sheet::slotContentGotFocus(LayoutItem *item, unsigned int paneId)
{
    Q_UNUSED(paneId)
    updateSplitActions();
    // Announces the tree's active item rather than the one passed in; the passed item serves only
    // to find the leaf to remember.
    if (LayoutItem *active = activeItem())
        emit signalViewChanged(active->fileId(), active->id());
    m_ptrFocusedLeaf = m_tree.leafWithContent(item);
}

// Call it under the lock, since sheetFileLayer needs it. An id that is unknown in the file does
// nothing.
void Sheet::setCursorFocus(const QString &fileId, const QString &cursorId, bool focused)
{
    if (LayerProperties *layer = sheetFileLayer(fileId, cursorId))
        layer->focused()->setValue(focused);
}

// Flags the new cursor before it clears the old one, then remembers the pair of file and cursor
// for the next change of focus.
void Sheet::slotCursorGotFocus(const QString &cursorId)
{
    QString fileId;
    try {
        {
            ParamLocker locker;
            if (LayoutItem *item = activeItem())
                fileId = item->fileId();
            setCursorFocus(fileId, cursorId, true);
            if (m_context.activeObjects().activeSheet() == this)
                m_context.activeObjects().setActiveCursorId(cursorId);
            // File and cursor are compared together, so the same cursor id in another file counts
            // as a change. Without the comparison, a cursor that gets the focus twice running
            // would be flagged and at once cleared.
            if (!m_lastCursorId.isEmpty() && (m_lastCursorId != cursorId || m_lastCursorFileId != fileId))
                setCursorFocus(m_lastCursorFileId, m_lastCursorId, false);
        }
        // Sent after the locked block, so directly connected slots do not run under this lock.
        emit signalCursorChanged(fileId, cursorId);
    } catch (...) {
        // A cursor that went while its focus moved: nothing to tell.
    }
    // Recorded even when the block above threw, so the next change of focus starts from this
    // cursor.
    m_lastCursorFileId = fileId;
    m_lastCursorId = cursorId;
}

void Sheet::slotContentFocusOut(LayoutItem *item, unsigned int paneId)
{
    Q_UNUSED(item)
    Q_UNUSED(paneId)
    if (m_lastCursorId.isEmpty() || m_lastCursorFileId.isEmpty())
        return;
    try {
        ParamLocker locker;
        // The remembered ids stay, so the same cursor can be flagged again and a later change
        // still clears it.
        setCursorFocus(m_lastCursorFileId, m_lastCursorId, false);
    } catch (...) {
        // As a change of focus: a cursor that went keeps nothing to clear.
    }
}

void Sheet::slotUpdateAnnotation()
{
    emit signalAnnotationListChanged(annotationList(true));
}

// Lists the annotations of the window's current file whose source is a view shown in this sheet.
// With paths the entries are parameter paths, otherwise object names; no current file, or one that
// is not open, gives an empty list.
QStringList Sheet::annotationList(bool paths) const
{
    QStringList list;
    const QString fileId = m_context.currentFileId();
    if (fileId.isEmpty())
        return list;
    // A set, because several panes may show items of the same id and each annotation is tested
    // against it.
    QSet<QString> viewIds;
    for (LayoutTree<UTChildSheet>::LeafIterator it(m_tree); !it.atEnd(); ++it) {
        if (const LayoutItem *item = it.current()->shownItem())
            viewIds.insert(item->id());
    }
    ParamLocker locker;
    FileNode *file = sheetFileNode(fileId);
    if (!file)
        return list;
    for (hmi::param::Param *node : file->liveDataSource()->moreCursors()->children()) {
        const auto *annotation = dynamic_cast<const LayerProperties *>(node);
        if (annotation && viewIds.contains(annotation->source()->targetName()))
            list << (paths ? node->path() : node->objectName());
    }
    return list;
}

QStringList Sheet::annotationIds() const
{
    return annotationList(false);
}

// The id is matched against the items shown in the panes, and the first match gets the keyboard
// focus. An id that is not shown changes nothing.
void Sheet::selectCursor(const QString &viewId)
{
    for (LayoutTree<UTChildSheet>::LeafIterator it(m_tree); !it.atEnd(); ++it) {
        LayoutItem *item = it.current()->shownItem();
        if (item && item->id() == viewId) {
            item->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Swaps the tree's root and one pane's content in the sheet's layout. While maximised, the content
// stands outside the tree and m_ptrMaximizedLeaf remembers where it belongs; restoring puts it
// back there whatever leaf the caller names.
void Sheet::setMaximized(ChildSheet *leaf, bool on)
{
    if (m_maximized == on || !leaf)
        return;
    // Only the pane shown alone can be restored.
    if (!on && m_ptrMaximizedLeaf)
        leaf = m_ptrMaximizedLeaf;
    // Checked before m_maximized changes, so a pane without content leaves the state and the
    // layout untouched.
    LayoutItem *content = leaf->content();
    if (!content)
        return;
    m_maximized = on;
    ChildSheet *root = &m_tree.root();
    if (on) {
        // The index has to be read before the removal, after which indexOf would give -1. With the
        // root as the only entry it is 0, and the content goes in at 0.
        const int position = m_ptrLayout->indexOf(root);
        m_ptrLayout->removeWidget(root);
        root->hide();
        m_ptrLayout->insertWidget(position, content);
        m_ptrMaximizedLeaf = leaf;
    } else {
        const int position = m_ptrLayout->indexOf(content);
        m_ptrLayout->removeWidget(content);
        leaf->addWidget(content);
        m_ptrLayout->insertWidget(position, root);
        root->show();
        m_ptrMaximizedLeaf = nullptr;
    }
    if (auto *frame = qobject_cast<LayoutFrame *>(content))
        frame->setMaximized(on);
    content->setFocus(Qt::OtherFocusReason);
}

// A toggle: while one pane is maximised, a request from any leaf restores that one instead of
// maximising another.
void Sheet::executeMinMax(ChildSheet *leaf)
{
    setMaximized(leaf, !m_maximized);
}

void Sheet::slotUnmaximize(ChildSheet *leaf)
{
    setMaximized(leaf, false);
}

QPixmap Sheet::renderToPixmap()
{
    // While maximised the root is hidden and lacks the content shown, so the active item is
    // pictured alone; without one the pixmap is null.
    if (m_maximized) {
        LayoutItem *item = activeItem();
        return item ? item->renderToPixmap() : QPixmap();
    }
    return m_tree.renderToPixmap();
}

// The press position matters only while maximised, when the sheet itself can be dragged out as an
// image.
void Sheet::mousePressEvent(QMouseEvent *event)
{
    if (m_maximized)
        m_pressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void Sheet::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4
    // down starts the drag.
    if (m_maximized && (m_pressPos - event->pos()).manhattanLength() >= QApplication::startDragDistance()) {
        const QPixmap image = renderToPixmap();
        // The platform's drag may delete the drag object when it ends.
        QPointer<QDrag> drag = new QDrag(this);
        drag->setMimeData(m_context.createDraggableImage(image.toImage()));
        drag->setPixmap(image);
        drag->setHotSpot(event->pos());
        // Set around exec, which returns only when the drag has ended, so that a release arriving
        // meanwhile does not restore the pane.
        m_dragging = true;
        drag->exec(Qt::CopyAction);
        m_dragging = false;
    }
    QWidget::mouseMoveEvent(event);
}

// A click on a maximised sheet restores it. The focused leaf only has to exist; setMaximized
// itself picks the pane to restore.
void Sheet::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_maximized && m_ptrFocusedLeaf && !m_dragging)
        setMaximized(m_ptrFocusedLeaf, false);
    QWidget::mouseReleaseEvent(event);
}

void Sheet::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    for (const char *name : {kSplitHorizontal, kSplitVertical, kDeleteArea}) {
        // The actions stay the window's own and are only shown here; a name the window does not
        // know is skipped.
        if (QAction *action = m_context.findAction(QLatin1String(name)))
            menu.addAction(action);
    }
    menu.exec(event->globalPos());
}

// Compares addresses and does not look into the node, so it can be asked about a pane that may
// already be deleted.
bool Sheet::isPane(const ChildSheet *node) const
{
    for (LayoutTree<UTChildSheet>::LeafIterator it(m_tree); !it.atEnd(); ++it) {
        if (it.current() == node)
            return true;
    }
    return false;
}

void Sheet::slotLoadLayout(ChildSheet *inBaseChild, const QString &inLayoutFile, const StLayoutContext &context)
{
    slotLoadLayout(inBaseChild, inLayoutFile, context, 0);
}

// Loads in stages: read the set, pick the document, check the pane count, match the scan ids, then
// build. Each stage before the build returns on failure with the panes unchanged.
void Sheet::slotLoadLayout(ChildSheet *inBaseChild, const QString &inLayoutFile, const StLayoutContext &context,
                           int sheetIndexInLayout)
{
    // The request was queued: its pane may have gone since.
    if (!isPane(inBaseChild)) {
        logWarning(QStringLiteral("Sheet::slotLoadLayout: the pane the layout was dropped on is gone."));
        return;
    }
    RepaintPause pause(this);
    LayoutContext set;
    try {
        if (!inLayoutFile.isEmpty()) {
            set.loadFromFile(inLayoutFile);
        } else {
            // Held while the stored text is fetched and parsed. The throw below joins the handler
            // for malformed layouts, so both cases end in one log entry.
            ParamLocker locker;
            FileNode *file = sheetFileNode(context.fileId);
            if (!file)
                throw HException(QStringLiteral("The file %1 is not open.").arg(context.fileId),
                                 HException::MissingObject);
            // An empty path is the layout the file was recorded with, as
            // the views tree lists and pictures it.
            set.loadFromXmlText(file->firstAuxiliary()->data());
        }
    } catch (const HException &error) {
        logCritical(QStringLiteral("The layout is malformed in Sheet::slotLoadLayout: ") + error.message());
        return;
    } catch (...) {
        return;
    }
    const LayoutContext::SheetGroup &documents = documentsOf(set);
    if (sheetIndexInLayout < 0 || sheetIndexInLayout >= int(documents.size())) {
        logWarning(QStringLiteral("Sheet::slotLoadLayout: the layout %1 has no sheet %2 (it has %3).")
                       .arg(inLayoutFile)
                       .arg(sheetIndexInLayout)
                       .arg(documents.size()));
        return;
    }
    const HLayoutDoc &document = documents[std::size_t(sheetIndexInLayout)];
    // The target pane is replaced, so it is not counted: a sheet of 5 panes taking a layout of 4
    // ends with 4 + 4 = 8, which may not exceed maxAreas.
    if ((leafCount() - 1) + int(document.items.size()) > maxAreas) {
        postUserMessage(UserMessage::Warning, tr("Unable to load layout: Would create too many views."),
                        tr("Unable to load layout"));
        return;
    }
    // Without a scan name, the layout's scan ids must first be matched to the scans of the file's
    // configuration; if that fails, nothing is loaded.
    if (context.scanName.isEmpty()) {
        try {
            ParamLocker locker;
            FileNode *file = sheetFileNode(context.fileId);
            if (!file || !set.reorderScanIds(0, *file->configRoot()->scans())) {
                logInfo(QStringLiteral("Could not reorder scanids to match with current config."));
                return;
            }
        } catch (const HException &error) {
            logError(QStringLiteral("Sheet::slotLoadLayout: ") + error.message());
            return;
        }
    }
    try {
        // The cast holds because isPane found this pointer among the tree's leaves, which are
        // UTChildSheet objects.
        m_tree.loadLayoutDoc(*static_cast<UTChildSheet *>(inBaseChild), set, document, context);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Sheet::slotLoadLayout: the layout %1 was loaded in part: %2")
                     .arg(inLayoutFile, QString::fromLocal8Bit(error.what())));
    }
    // Reached after a partial load as well, so the listeners and the active pane follow whatever
    // panes now stand.
    updateSplitActions();
    setActive(true);
}
