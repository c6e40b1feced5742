#include "app/frames/layoutframe.h"

#include "app/frames/layoutframemenubar.h"
#include "app/frames/windowcontext.h"
#include "app/panels/analysisbarcursor.h"
#include "app/panels/analysisbarparam.h"

#include "gui/actions/cursorpropertyactionbinder.h"

#include "layout/items/layoutcontainerfactory.h"

#include "document/filenode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/hexception.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>

#include <stdexcept>

namespace {

// The tool tip of an item's file: its file name, for a file never saved
// "New File". Throws the tree's exception when the file is not open.
QString fileToolTip(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *files = hmi::param::ParamSys::rootNode()->child(hmi::param::StandardNames::files());
    auto *file = dynamic_cast<FileNode *>(files->child(fileId));
    if (!file)
        throw HException(LayoutFrame::tr("%1 is no open file").arg(fileId), HException::MissingElement);
    const QString name = QFileInfo(file->filePath()).fileName();
    return name.isEmpty() ? LayoutFrame::tr("New File") : name;
}

} // namespace

QString LayoutFrame::typeName()
{
    return QStringLiteral("LayoutFrame");
}

void LayoutFrame::registerContainerType()
{
    LayoutContainerFactory::registerCreator<LayoutFrame>(typeName());
}

LayoutFrame::LayoutFrame(QWidget *parent, WindowContext *context)
    : LayoutItemContainer(parent)
    , m_ptrContext(context)
    , m_ptrMenuBar(new LayoutFrameMenuBar(this, QString()))
{
    setObjectName(QStringLiteral("layoutFrame"));
    setTitle(tr("No view"));
    m_ptrMenuBar->setFocusPolicy(Qt::ClickFocus);
    m_ptrMenuBar->installEventFilter(this);
    layout()->setMenuBar(m_ptrMenuBar);
    connect(m_ptrMenuBar, &LayoutFrameMenuBar::signalMinMaxEvent, this, &LayoutItem::signalMinMaxEvent);
    connect(m_ptrMenuBar, &LayoutFrameMenuBar::signalCloseEvent, this, &LayoutFrame::slotCloseEvent);
}

WindowContext *LayoutFrame::windowContext() const
{
    return m_ptrContext;
}

void LayoutFrame::setWindowContext(WindowContext *context)
{
    m_ptrContext = context;
}

LayoutFrame::~LayoutFrame()
{
    deleteActionBindings();
    qDeleteAll(m_replayBars);
    m_replayBars.clear();
}

void LayoutFrame::setTitle(const QString &title)
{
    if (m_ptrMenuBar)
        m_ptrMenuBar->setTitle(title);
}

void LayoutFrame::setMaximized(bool maximized)
{
    m_ptrMenuBar->setMaximized(maximized);
}

void LayoutFrame::enableCloseButton()
{
    m_ptrMenuBar->enableCloseButton();
}

void LayoutFrame::setActive(bool active)
{
    LayoutItemContainer::setActive(active);
    m_ptrMenuBar->setActive(active);
    for (AnalysisBar *bar : qAsConst(m_replayBars))
        bar->setFrameState(active);
    if (!active)
        disableAction();
    // The item of the active frame is its window's active view.
    if (m_ptrContext) {
        hmi::gui::ActiveObjects &objects = m_ptrContext->activeObjects();
        if (active)
            objects.setActiveView(hostedItem());
        else if (objects.activeView() == hostedItem())
            objects.setActiveView(nullptr);
    }
}

void LayoutFrame::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag)
{
    LayoutItemContainer::applyLayoutElement(element, request, flag);
    LayoutItem *item = hostedItem();
    if (!item)
        return;
    // A file that is gone leaves the tool tip as it was.
    try {
        hmi::param::ParamLocker locker;
        setTitle(item->displayTitle());
        m_ptrMenuBar->setToolTip(fileToolTip(item->fileId()));
    } catch (const HException &) {
        setTitle(item->displayTitle());
    } catch (const std::exception &) {
        setTitle(item->displayTitle());
    }
}

void LayoutFrame::bindActionToOption(hmi::param::Param *node, QAction *action)
{
    m_actionBindings.append(new hmi::gui::CursorPropertyActionBinder(node, action));
}

void LayoutFrame::deleteActionBindings()
{
    qDeleteAll(m_actionBindings);
    m_actionBindings.clear();
}

AnalysisBar *LayoutFrame::addCursorReplayBar(const CursorBarSpec &description, bool showPlay)
{
    auto *bar = new AnalysisBarCursor(description, this, QStringLiteral("analbar_1"), showPlay);
    addReplayBar(bar);
    return bar;
}

AnalysisBar *LayoutFrame::addParamReplayBar(const QString &path, bool showPlay)
{
    auto *bar = new AnalysisBarParam(path, this, QStringLiteral("analbar_2"), showPlay);
    addReplayBar(bar);
    return bar;
}

void LayoutFrame::addReplayBar(AnalysisBar *bar)
{
    bar->setPalette(QApplication::palette());
    m_replayBars.append(bar);
    bar->installEventFilter(this);
    // Under the item; a frame that hosts nothing yet has no place 1.
    auto *box = static_cast<QBoxLayout *>(layout());
    box->insertWidget(qMin(1, box->count()), bar, 0);
}

void LayoutFrame::slotCloseEvent(bool force)
{
    emit signalCloseEvent(force);
}

void LayoutFrame::disableAction()
{
    deleteActionBindings();
}
