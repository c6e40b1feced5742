/*
 * A pane that composes its text lazily: signals from the bound file and the preferences only set
 * m_dirty and request a repaint, and paintEvent does the composing. setFileNode keeps the
 * connections in step with the bound file, dropping the old ones before making the new. Loading a
 * layout reaches it through applyLayoutElement, which turns the stored file id into a node;
 * fillLayoutElement writes that id back.
 */
#include "layout/summary/layoutitemsummary.h"

#include "layout/summary/composesummary.h"
#include "layout/summary/summaryproblemcache.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "config/configroot.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/values/datetimeleaf.h"

#include <QEvent>
#include <QTextEdit>
#include <QVBoxLayout>

QString LayoutItemSummary::typeName()
{
    return QStringLiteral("LayoutItemSummary");
}

LayoutItemSummary::LayoutItemSummary(QWidget *parent)
    : LayoutItem(parent)
    , m_ptrTextEdit(new QTextEdit(this))
    , m_ptrProblems(new SummaryProblemCache(this))
{
    setObjectName(QStringLiteral("layoutItemSummary"));
    m_ptrTextEdit->setObjectName(QStringLiteral("summaryText"));
    auto *layout = new QVBoxLayout;
    layout->addWidget(m_ptrTextEdit, 0);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    m_ptrTextEdit->setReadOnly(true);
    m_ptrTextEdit->setAlignment(Qt::AlignHCenter);
    // Focus lands in the text view, not in the pane, so the pane learns of it by watching the
    // view's events.
    m_ptrTextEdit->installEventFilter(this);
    setItemType(typeName());
    setContainerType(QStringLiteral("LayoutFrame"));
    setTitle(tr("Summary"));
    {
        hmi::param::ParamLocker locker;
        hmi::param::Param *root = hmi::param::ParamSys::rootNode();
        hmi::param::Param *preferences = root ? root->childIfAny(hmi::param::StandardNames::prefs()) : nullptr;
        // A preference that is missing, or a tree without preferences, is passed over; the pane
        // then just does not follow that setting.
        for (const char *key : {"unitSystem", "language"}) {
            if (hmi::param::Param *preference = preferences ? preferences->childIfAny(QLatin1String(key)) : nullptr)
                preference->connectAffected(this, SLOT(slotInvalidate()));
        }
    }
    setFocusProxy(m_ptrTextEdit);
}

LayoutItemSummary::~LayoutItemSummary() = default;

void LayoutItemSummary::setFileNode(FileNode *node)
{
    {
        hmi::param::ParamLocker locker;
        // Must come before the new node is stored, as it works on m_ptrFileNode. It also keeps a
        // second call with the same node from doubling the connections.
        disconnectFile();
        m_ptrFileNode = node;
        if (node) {
            node->connectAffected(this, SLOT(slotInvalidate()));
            node->recordingDateLeaf()->connectAffected(this, SLOT(slotInvalidate()));
            node->configRoot()->connectSecondSignal(this, SLOT(slotInvalidate()));
            // A closed file empties the text at the next paint.
            connect(node, &QObject::destroyed, this, &LayoutItemSummary::slotInvalidate);
        }
    }
    m_dirty = true;
    update();
}

FileNode *LayoutItemSummary::fileNode() const
{
    return m_ptrFileNode;
}

// Takes no lock itself: setFileNode calls it with the lock held. For a node already destroyed the
// pointer is null and there is nothing to undo, since its connections ended with it.
void LayoutItemSummary::disconnectFile()
{
    if (!m_ptrFileNode)
        return;
    m_ptrFileNode->disconnect(this);
    m_ptrFileNode->recordingDateLeaf()->disconnect(this);
    m_ptrFileNode->configRoot()->disconnect(this);
    m_ptrFileNode.clear();
}

void LayoutItemSummary::slotInvalidate()
{
    m_dirty = true;
    update();
}

void LayoutItemSummary::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag)
{
    LayoutItem::applyLayoutElement(element, request, flag);
    const QString fileId = request.fileId.isEmpty() ? element.fileKey : request.fileId;
    // Stored before the lookup, so the id survives when the lookup throws and fillLayoutElement
    // can still write it out.
    setFileId(fileId);
    if (fileId.isEmpty())
        return;
    FileNode *file = nullptr;
    {
        hmi::param::ParamLocker locker;
        hmi::param::Param *files = hmi::param::ParamSys::rootNode()->child(hmi::param::StandardNames::files());
        // A child of another class becomes null here, which unbinds the pane instead of throwing.
        file = qobject_cast<FileNode *>(files->child(fileId));
    }
    setFileNode(file);
}

void LayoutItemSummary::fillLayoutElement(LayoutDocItem &element)
{
    element.scanId = 0;
    element.fileKey = fileId();
    element.itemType = itemType();
    element.subtype = subtype();
    element.noSource = true;
}

// Only observes: the base class decides whether the event is consumed, so the text view's own
// focus handling is not cut off here.
bool LayoutItemSummary::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        notifyFocusIn();
    return LayoutItem::eventFilter(watched, event);
}

void LayoutItemSummary::showHtml(const QString &text)
{
    m_ptrTextEdit->setHtml(text);
}

void LayoutItemSummary::showText(const QString &text)
{
    m_ptrTextEdit->setText(text);
}

void LayoutItemSummary::paintEvent(QPaintEvent *event)
{
    if (m_dirty) {
        // Cleared before composing, so that an invalidation arriving meanwhile sets it again and
        // is not lost.
        m_dirty = false;
        // In a transaction of its own, so that the problem lines may be kept.
        showHtml(composeSummary(m_ptrFileNode, m_ptrProblems));
    }
    LayoutItem::paintEvent(event);
}
