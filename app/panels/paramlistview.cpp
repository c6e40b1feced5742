/*
 * Builds a page that steps through the children of one list node and shows the current one's rows
 * in a tree. It keeps only the children's names and an index, and looks the node up by name when
 * it is needed, so no element pointer is stored. A change of the list runs slotListChanged(),
 * which reads the names again and puts the index in range; like the arrow buttons and
 * selectElement(), it ends in updateParamTreeView(). A subclass supplies list, label and rows
 * through virtual methods and starts the reading with followList(). The button slots hand the
 * current name to virtual actions.
 */
#include "app/panels/paramlistview.h"

#include "gui/editors/paramtreeview.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int kMaximumButtonWidth = 40;
constexpr int kMinimumPushButtonWidth = 10;
// The page ends a little above the dock's edge.
constexpr int kBottomMargin = 4;

QToolButton *navigationButton(QWidget *parent, const char *icon, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setMaximumWidth(kMaximumButtonWidth);
    return button;
}

QPushButton *pushButton(QWidget *parent, const QString &text, const char *name)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(kMinimumPushButtonWidth);
    return button;
}

} // namespace

// Only builds widgets and connections. The list is not read here, because listNode() is pure
// virtual and the subclass part does not exist yet while this constructor runs.
ParamListView::ParamListView(const QString &fileId, QWidget *parent, const QString &objectName)
    : QWidget(parent)
    , m_fileId(fileId)
{
    setObjectName(objectName);
    m_ptrBack = navigationButton(this, ":/icons/menus/backward.png", "back");
    m_ptrLabel = new QLabel(this);
    m_ptrLabel->setObjectName(QStringLiteral("elementLabel"));
    m_ptrLabel->setAlignment(Qt::AlignCenter);
    m_ptrForward = navigationButton(this, ":/icons/menus/forward.png", "forward");
    m_ptrTree = new hmi::gui::ParamTreeView(this, objectName);
    m_ptrTree->setObjectName(objectName);
    m_ptrAdd = pushButton(this, tr("Add"), "add");
    m_ptrDelete = pushButton(this, tr("Delete"), "delete");
    m_ptrLoad = pushButton(this, tr("Load"), "load");
    m_ptrSave = pushButton(this, tr("Save"), "save");

    // The row layouts are created without a parent; addLayout() hands them to the page layout,
    // which then owns them.
    auto *navigation = new QHBoxLayout;
    navigation->addWidget(m_ptrBack);
    navigation->addWidget(m_ptrLabel, 1);
    navigation->addWidget(m_ptrForward);
    m_ptrLayout = new QVBoxLayout(this);
    m_ptrLayout->setContentsMargins(0, 0, 0, kBottomMargin);
    m_ptrLayout->addLayout(navigation);
    m_ptrLayout->addWidget(m_ptrTree, 1);
    auto *upperRow = new QHBoxLayout;
    upperRow->addWidget(m_ptrAdd);
    upperRow->addWidget(m_ptrDelete);
    m_ptrLowerRow = new QHBoxLayout;
    m_ptrLowerRow->addWidget(m_ptrLoad);
    m_ptrLowerRow->addWidget(m_ptrSave);
    m_ptrLayout->addLayout(upperRow);
    m_ptrLayout->addLayout(m_ptrLowerRow);

    connect(m_ptrBack, &QToolButton::clicked, this, &ParamListView::slotLeftButtonClicked);
    connect(m_ptrForward, &QToolButton::clicked, this, &ParamListView::slotRightButtonClicked);
    connect(m_ptrLoad, &QPushButton::clicked, this, &ParamListView::slotLoadFromDb);
    connect(m_ptrSave, &QPushButton::clicked, this, &ParamListView::slotSaveToDb);
    connect(m_ptrAdd, &QPushButton::clicked, this, &ParamListView::slotAdd);
    connect(m_ptrDelete, &QPushButton::clicked, this, &ParamListView::slotDelete);
    connect(m_ptrTree, &hmi::gui::ParamTreeView::signalHelpWanted, this, &ParamListView::signalHelpWanted);
    // Load, Save, Add and Delete start hidden, so a subclass that returns early from its
    // constructor shows none of them.
    configureButtons(false, false, false);
}

ParamListView::~ParamListView() = default;

QString ParamListView::labelText() const
{
    return m_ptrLabel->text();
}

// Called from the subclass's constructor body, where the virtual slotListChanged() already reaches
// the subclass's override. The nodes must not be null. The slot is named by a string, so a renamed
// slot would still compile but no longer be connected.
void ParamListView::followList(const QList<hmi::param::Param *> &lists)
{
    try {
        hmi::param::ParamLocker locker;
        for (hmi::param::Param *list : lists)
            list->connectAffected(this, SLOT(slotListChanged()));
        slotListChanged();
    } catch (const HException &) {
        // The file is gone: the view stays empty.
    }
}

void ParamListView::slotListChanged()
{
    {
        // The lock covers only the reading of the names; updateParamTreeView() below takes its
        // own.
        hmi::param::ParamLocker locker;
        m_elementNames.clear();
        try {
            for (hmi::param::Param *element : listNode()->children()) {
                m_elementNames << element->objectName();
                // A change inside an element refreshes only the label and rows, without reading
                // the list again.
                element->connectAffected(this, SLOT(updateParamTreeView()));
            }
        } catch (const HException &) {
            // A file that is gone has no elements.
        }
    }
    const int count = m_elementNames.size();
    // With 3 names an index of 5 or -1 becomes 0, while 2 stays. For an empty list the index is
    // left alone, and currentElement() then finds nothing.
    if (count > 0 && (m_index.value() < 0 || m_index.value() >= count))
        m_index.set(0);
    updateParamTreeView();
}

// Throws instead of returning null, so that callers can chain calls on the result and handle a
// closed file in one catch.
FileNode *ParamListView::fileNode() const
{
    FileNode *file = openFileNodeOf(m_fileId);
    if (!file)
        throw HException(tr("No open file has the id %1").arg(m_fileId), HException::MissingObject);
    return file;
}

// The name comes from the last reading of the list, so the result can also be null when the
// element has gone since. Throws when the file is gone. The caller should hold the lock itself for
// as long as it uses the pointer, since the one taken here ends on return.
hmi::param::Param *ParamListView::currentElement() const
{
    const int index = m_index.value();
    if (index < 0 || index >= m_elementNames.size())
        return nullptr;
    hmi::param::ParamLocker locker;
    return listNode()->childIfAny(m_elementNames.at(index));
}

void ParamListView::updateParamTreeView()
{
    try {
        hmi::param::ParamLocker locker;
        hmi::param::Param *element = currentElement();
        if (!element)
            return;
        // Set before the rows are compared, so that a renamed element gets its new label even when
        // its rows are the same.
        m_ptrLabel->setText(elementLabel(element));
        const QStringList paths = elementParamPaths(element);
        // An edit in the tree changes its element too: the same rows stay,
        // with the user's current row, instead of being laid out again.
        if (paths == m_shownPaths)
            return;
        m_ptrTree->setFileId(m_fileId);
        m_ptrTree->setParamPaths(paths);
        // Stored last: if laying out the tree throws, the old paths remain and the next call tries
        // again.
        m_shownPaths = paths;
    } catch (const std::exception &) {
        // An element that went meanwhile: the next change of the list
        // brings the view up to date.
    }
}

void ParamListView::slotLeftButtonClicked()
{
    const int count = m_elementNames.size();
    const int index = m_index.value();
    // With 3 elements, index 2 goes to 1, and index 0 wraps to 2. With a single element count
    // equals index + 1, so the index is not set at all.
    if (index > 0)
        --m_index;
    else if (count != index + 1)
        m_index.set(count - 1);
    updateParamTreeView();
}

void ParamListView::slotRightButtonClicked()
{
    const int count = m_elementNames.size();
    const int index = m_index.value();
    // With 3 elements, index 1 goes to 2, and index 2 wraps to 0. A single element stays at 0
    // without the index being set.
    if (index < count - 1)
        ++m_index;
    else if (index != 0)
        m_index.set(0);
    updateParamTreeView();
}

void ParamListView::selectElement(const QString &name)
{
    const int index = m_elementNames.indexOf(name);
    if (index < 0)
        return;
    m_index.set(index);
    updateParamTreeView();
}

void ParamListView::configureButtons(bool showLoadSave, bool loadDisabled, bool showAddDelete)
{
    m_ptrLoad->setVisible(showLoadSave);
    m_ptrSave->setVisible(showLoadSave);
    m_ptrLoad->setEnabled(!loadDisabled);
    m_ptrAdd->setVisible(showAddDelete);
    m_ptrDelete->setVisible(showAddDelete);
}

void ParamListView::refreshAddDelete(FileTest listEditable, FileTest canAdd)
{
    bool shown = false;
    bool addable = false;
    try {
        shown = listEditable(m_fileId);
        // If this second test throws, shown may already be true, which is why the handler resets
        // it; addable is still false then.
        addable = canAdd(m_fileId);
    } catch (const HException &) {
        // The file is gone: nothing to add to or delete from.
        shown = false;
    }
    m_ptrAdd->setVisible(shown);
    m_ptrDelete->setVisible(shown);
    m_ptrAdd->setEnabled(addable);
    // Counts the names of the last reading, so slotListChanged() has to run first. One element
    // disables Delete, two enable it, which keeps the last element in the list.
    m_ptrDelete->setEnabled(m_elementNames.size() >= 2);
}

void ParamListView::showAddedElement(const QString &name)
{
    if (name.isEmpty())
        return;
    // The new name is unknown to selectElement() until the list is read again, so this has to come
    // first. The call is virtual, so a subclass's override refreshes its buttons too.
    slotListChanged();
    selectElement(name);
}

// Works on the stored names alone and so needs no lock; the button slots pass on this copy rather
// than a node, which could go while a dialog is open.
QString ParamListView::currentName() const
{
    const int index = m_index.value();
    return index >= 0 && index < m_elementNames.size() ? m_elementNames.at(index) : QString();
}

void ParamListView::slotLoadFromDb()
{
    const QString name = currentName();
    if (!name.isEmpty())
        loadElement(name);
}

void ParamListView::slotSaveToDb()
{
    const QString name = currentName();
    if (!name.isEmpty())
        saveElement(name);
}

void ParamListView::slotAdd()
{
    addElement();
}

void ParamListView::slotDelete()
{
    const QString name = currentName();
    if (!name.isEmpty())
        deleteElement(name);
}

// Empty rather than pure virtual, so that a page such as ScanParamListView, which keeps Load and
// Save hidden, need not override them.
void ParamListView::loadElement(const QString &)
{
}

void ParamListView::saveElement(const QString &)
{
}

void ParamListView::addElement()
{
}

void ParamListView::deleteElement(const QString &)
{
}
