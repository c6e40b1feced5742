/*
 * Keeps the chosen readings as full parameter paths in m_selectedPaths and mirrors that list into
 * the upper tree view. Applying a record, the add, remove and move buttons and a drop change the
 * list first and then call showSelection(), holding a ParamLocker while the view is updated.
 * Records hold entry names only: fillLayoutElement() cuts the bound file's prefix off and
 * applyLayoutElement() puts the prefix of the file then bound in front. The chooser box works on a
 * small node tree of its own, which is rebuilt for each record applied and freed by
 * deleteChooser().
 */
#include "app/frames/layoutitemmeasurement.h"

#include "param/model/parampathpayload.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "gui/editors/paramtreeview.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/model/paramtreerole.h"

#include <QDomDocument>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// These names form the stored XML, and both applyLayoutElement() and fillLayoutElement() use them,
// so changing one makes existing records read as an empty selection. The values attribute joins
// entry names with semicolons: "a;b" stands for the two entries a and b.
const QString kOptions = QStringLiteral("options");
const QString kMeasurements = QStringLiteral("measurements");
const QString kValues = QStringLiteral("values");

// Gives null when there is no file list, when no child has the id, or when the child is not a
// FileNode, so callers need just one test for "no file".
FileNode *openFileNode(const QString &fileId)
{
    FileList *files = fileList();
    return files ? qobject_cast<FileNode *>(files->childIfAny(fileId)) : nullptr;
}

// An invalid index yields an empty variant and therefore null, which callers have to test for.
Param *nodeOf(const QModelIndex &index)
{
    return index.data(hmi::param::NodeRole).value<Param *>();
}

QToolButton *toolButton(QWidget *parent, const char *icon, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

QString LayoutItemMeasurement::typeName()
{
    return QStringLiteral("LayoutItemMeasurement");
}

LayoutItemMeasurement::LayoutItemMeasurement(QWidget *parent)
    : LayoutItem(parent)
    , m_ptrSelectedView(new hmi::gui::ParamTreeView(this, QStringLiteral("measpool_tab")))
    , m_ptrChooserView(nullptr)
{
    setObjectName(QStringLiteral("layoutItemMeasurement"));
    setItemType(typeName());
    setContainerType(QStringLiteral("LayoutFrame"));
    setTitle(tr("Measurements"));
    setMinimumHeight(100);
    setAcceptDrops(true);

    m_ptrSelectedView->setMinimumHeight(32);
    // With drag and drop off, the view does not take drops itself, so Qt offers a drop over the
    // list to this item, whose dropEvent() handles it.
    m_ptrSelectedView->setDragEnabled(false);
    m_ptrSelectedView->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_ptrSelectedView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ptrSelectedView->setSelectionMode(QAbstractItemView::SingleSelection);
    QToolButton *up = toolButton(this, ":/icons/menus/arrowup.png", tr("Move up"));
    QToolButton *down = toolButton(this, ":/icons/menus/arrowdown.png", tr("Move down"));
    QToolButton *remove = toolButton(this, ":/icons/menus/remove.png", tr("Remove"));
    up->setObjectName(QStringLiteral("measurementUp"));
    down->setObjectName(QStringLiteral("measurementDown"));
    remove->setObjectName(QStringLiteral("measurementRemove"));
    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(m_ptrSelectedView);
    top->addLayout(buttons);

    auto *box = new QGroupBox(tr("Add Measurement"), this);
    box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // The chooser can be made only here because its parent is the group box; until then the member
    // is null.
    m_ptrChooserView = new hmi::gui::ParamTreeView(box, QStringLiteral("meassel_tab"));
    m_ptrChooserView->setFixedHeight(32);
    QToolButton *add = toolButton(box, ":/icons/menus/add.png", tr("Add Measurement"));
    add->setObjectName(QStringLiteral("measurementAdd"));
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(2, 2, 2, 2);
    boxLayout->addWidget(m_ptrChooserView);
    boxLayout->addWidget(add);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(box);

    connect(add, &QToolButton::clicked, this, &LayoutItemMeasurement::addSelected);
    connect(remove, &QToolButton::clicked, this, &LayoutItemMeasurement::removeSelected);
    connect(up, &QToolButton::clicked, this, &LayoutItemMeasurement::moveSelectedUp);
    connect(down, &QToolButton::clicked, this, &LayoutItemMeasurement::moveSelectedDown);
    // A mouse click emits both pressed and clicked, so selectionChanged() can run more than once
    // for one action and has to give the same result when repeated.
    for (auto signal : {&QAbstractItemView::activated, &QAbstractItemView::clicked, &QAbstractItemView::pressed})
        connect(m_ptrSelectedView, signal, this, &LayoutItemMeasurement::selectionChanged);
    // The focus usually lands in one of the two views rather than in the item, so eventFilter()
    // watches both to report it.
    m_ptrSelectedView->installEventFilter(this);
    m_ptrChooserView->installEventFilter(this);
}

LayoutItemMeasurement::~LayoutItemMeasurement()
{
    // The chooser's nodes are freed here, while the chooser view still exists: child widgets are
    // destroyed later, by the QWidget destructor.
    ParamLocker locker;
    deleteChooser();
}

// Can be called with no chooser present, since deleting null does nothing. The ParamRef is cleared
// without a delete of its own because it was created as a child of the root and goes with it.
// Callers hold the ParamLocker.
void LayoutItemMeasurement::deleteChooser()
{
    // The views drop their models' rows before the nodes go.
    m_ptrChooserView->setRootNode(nullptr, false);
    delete m_ptrChooserRoot;
    m_ptrChooserRoot = nullptr;
    m_ptrChooser = nullptr;
}

// Takes the lock itself, also when called from addSelected(), which already holds it, so this
// relies on the locker being able to nest.
QString LayoutItemMeasurement::poolPrefix() const
{
    ParamLocker locker;
    const FileNode *file = openFileNode(fileId());
    return file ? file->excludedList()->path() + QLatin1Char('/') : QString();
}

void LayoutItemMeasurement::showSelection()
{
    m_ptrSelectedView->setParamPaths(m_selectedPaths);
}

void LayoutItemMeasurement::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag)
{
    LayoutItem::applyLayoutElement(element, request, flag);
    const QString id = request.fileId.isEmpty() ? element.fileKey : request.fileId;
    // The file id has to be set before poolPrefix() is called, as the prefix is looked up through
    // fileId().
    setFileId(id);
    m_selectedPaths.clear();
    const QString prefix = poolPrefix();
    const QDomElement saved = element.content.firstChildElement(kOptions).firstChildElement(kMeasurements);
    // Without an open file there is no prefix to build paths from, so the selection stays empty.
    // With the prefix "p/list/", the value "a;;b" gives "p/list/a" and "p/list/b"; skipping empty
    // parts keeps the bare prefix from becoming an entry.
    if (!prefix.isEmpty() && saved.hasAttribute(kValues)) {
        for (const QString &name : saved.attribute(kValues).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            m_selectedPaths << prefix + name;
    }
    try {
        ParamLocker locker;
        m_ptrSelectedView->setRootNode(hmi::param::ParamSys::rootNode(), false);
        m_ptrSelectedView->setFileId(id);
        showSelection();
        // The previous chooser goes before the file is tested, so an item without a file has a
        // null chooser and addSelected() does nothing.
        deleteChooser();
        FileNode *file = openFileNode(id);
        if (!file)
            return;
        m_ptrChooserRoot = new Param(nullptr, QStringLiteral("parentMeasure"));
        // The reference is built over the same list whose path poolPrefix() returns, which is what
        // lets addSelected() compare the target's path with that prefix.
        m_ptrChooser = new hmi::param::ParamRef(m_ptrChooserRoot, QStringLiteral("measureItemSelection"),
                                                file->excludedList(), false, true);
        m_ptrChooserView->setRootNode(m_ptrChooserRoot, false);
        m_ptrChooserView->setFileId(id);
        m_ptrChooserView->showAlternateModel(true);
        setTitle(tr("Measurements") + QStringLiteral(" | ") + QFileInfo(file->filePath()).fileName());
    } catch (...) {
        // A file that went away keeps the item as far as it was bound.
    }
}

// Stores names instead of paths so that the record can be applied to another file, where the same
// names are looked up in that file's list.
void LayoutItemMeasurement::fillLayoutElement(LayoutDocItem &element)
{
    element.scanId = 0;
    element.fileKey = fileId();
    element.itemType = typeName();
    element.subtype = subtype();
    element.noSource = true;
    const QString prefix = poolPrefix();
    QStringList names;
    // For "p/list/a" and the prefix "p/list/" of 7 characters, mid(7) leaves "a". When the file is
    // no longer open the prefix is empty, and the last path segment, again "a", is taken instead.
    for (const QString &path : m_selectedPaths)
        names << (prefix.isEmpty() ? path.section(QLatin1Char('/'), -1) : path.mid(prefix.size()));
    QDomDocument content(kOptions);
    QDomElement root = content.createElement(kOptions);
    QDomElement measurements = content.createElement(kMeasurements);
    measurements.setAttribute(kValues, names.join(QLatin1Char(';')));
    root.appendChild(measurements);
    content.appendChild(root);
    element.content = content;
}

void LayoutItemMeasurement::addSelected()
{
    try {
        ParamLocker locker;
        if (!m_ptrChooser)
            return;
        const QString path = m_ptrChooser->target()->path();
        // The order of the list is the user's, so a reading that is already listed keeps its place
        // and is not added twice.
        if (!path.startsWith(poolPrefix()) || m_selectedPaths.contains(path))
            return;
        m_selectedPaths << path;
        showSelection();
    } catch (...) {
        // A chooser that names no reading adds nothing.
    }
}

void LayoutItemMeasurement::removeSelected()
{
    ParamLocker locker;
    // The selection has one index per column, so the same path can come up several times;
    // removeAll() does nothing once it is gone. The view is refreshed only after the loop, because
    // the nodes are read through its indexes.
    for (const QModelIndex &index : m_ptrSelectedView->selectionModel()->selectedIndexes()) {
        if (const Param *node = nodeOf(index))
            m_selectedPaths.removeAll(node->path());
    }
    showSelection();
}

void LayoutItemMeasurement::moveSelectedUp()
{
    moveSelected(-1);
}

void LayoutItemMeasurement::moveSelectedDown()
{
    moveSelected(1);
}

// One place per press: the selected row's columns name one reading.
void LayoutItemMeasurement::moveSelected(int step)
{
    ParamLocker locker;
    const QModelIndexList selected = m_ptrSelectedView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const Param *node = nodeOf(selected.first());
    if (!node)
        return;
    // A path that is not in the list gives -1, and a step of 1 would turn that into the valid
    // position 0; from is therefore tested as well as to.
    const int from = m_selectedPaths.indexOf(node->path());
    const int to = from + step;
    if (from < 0 || to < 0 || to >= m_selectedPaths.size())
        return;
    // In a list a, b, c, moving b up gives from 1 and to 0, and the list becomes b, a, c.
    m_selectedPaths.swapItemsAt(from, to);
    showSelection();
    QAbstractItemModel *model = m_ptrSelectedView->model();
    // Selecting the entry again at its new row lets repeated presses move the same reading
    // further. This relies on the view showing the paths in the order of m_selectedPaths.
    const QModelIndex current = model->index(to, 0);
    m_ptrSelectedView->setCurrentIndex(current);
    m_ptrSelectedView->selectionModel()->select(current,
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Points the chooser at the reading picked in the list, by its object name; the list itself does
// not change.
void LayoutItemMeasurement::selectionChanged(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    ParamLocker locker;
    const Param *node = nodeOf(index);
    if (node && m_ptrChooser)
        m_ptrChooser->setTargetName(node->objectName());
}

bool LayoutItemMeasurement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        emit signalGotFocus(this);
    // Returning false lets the watched views handle their events as usual, focus events included;
    // only events of the item itself go to the base class.
    if (watched != this)
        return false;
    return LayoutItem::eventFilter(watched, event);
}

void LayoutItemMeasurement::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(hmi::param::ParamPathPayload::mimeType()))
        event->acceptProposedAction();
    LayoutItem::dragEnterEvent(event);
}

void LayoutItemMeasurement::dropEvent(QDropEvent *event)
{
    QStringList dropped;
    const QByteArray bytes = event->mimeData()->data(hmi::param::ParamPathPayload::mimeType());
    if (bytes.isEmpty() || !hmi::param::ParamPathPayload::fromBytes(bytes, dropped)) {
        LayoutItem::dropEvent(event);
        return;
    }
    const QString prefix = poolPrefix();
    if (!prefix.isEmpty()) {
        for (const QString &path : qAsConst(dropped)) {
            // With the prefix "p/list/", "p/list/a" is taken, while "q/a" from elsewhere and the
            // bare prefix are passed over.
            if (path.startsWith(prefix) && path.size() > prefix.size())
                m_selectedPaths << path;
        }
    }
    // The first occurrence stays, so dropping a reading that is already listed leaves it where it
    // was.
    m_selectedPaths.removeDuplicates();
    {
        ParamLocker locker;
        showSelection();
    }
    event->acceptProposedAction();
}
