/*
 * Wraps the tool box of one file in a dock and relays between it and the window: help requests and
 * layout changes go up, the refresh goes down. The title is read from the file's node under the
 * parameter lock, once at construction and again at each name change. A close event is always
 * refused and only queues the window's close action.
 */
#include "app/panels/hinstrumenttoolbar.h"

#include "app/frames/windowcontext.h"
#include "app/panels/hinstrumenttoolbarwidget.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/core/paramlocker.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>

HInstrumentToolbar::HInstrumentToolbar(WindowContext &context, const QString &fileId, QWidget *parent,
                                       const QString &namePrefix)
    : QDockWidget(parent)
    , m_context(context)
{
    setObjectName(namePrefix + QLatin1Char('_') + fileId);
    m_ptrToolBox = new HInstrumentToolbarWidget(context, fileId, this, QStringLiteral("pwMainWidget"));
    m_ptrToolBox->setVisible(true);
    connect(m_ptrToolBox, &HInstrumentToolbarWidget::signalHelpWanted, this, &HInstrumentToolbar::signalHelpWanted);
    setWidget(m_ptrToolBox);
    setFocusPolicy(Qt::StrongFocus);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    {
        // The braces end this lock before slotFileNameChanged() below takes its own.
        hmi::param::ParamLocker locker;
        if (FileNode *file = openFileNodeOf(fileId))
            file->connectAffected(this, SLOT(slotFileNameChanged()));
    }
    slotFileNameChanged();
    connect(this, &QDockWidget::visibilityChanged, this, &HInstrumentToolbar::slotSelected);
    connect(m_ptrToolBox, &HInstrumentToolbarWidget::layoutFilesChanged, this, &HInstrumentToolbar::layoutFilesChanged);
    connect(this, &HInstrumentToolbar::refreshLayoutList, m_ptrToolBox, &HInstrumentToolbarWidget::refreshLayoutList);
}

HInstrumentToolbar::~HInstrumentToolbar() = default;

QString HInstrumentToolbar::fileId() const
{
    // The id is kept only in the tool box, so nothing may ask for it, the title update included,
    // before the tool box is made.
    return m_ptrToolBox->fileId();
}

void HInstrumentToolbar::slotFileNameChanged()
{
    hmi::param::ParamLocker locker;
    const FileNode *file = openFileNodeOf(fileId());
    // A file that is not open gives "None"; an open one without a path gives "New File".
    if (!file) {
        setWindowTitle(tr("None"));
        return;
    }
    const QString name = QFileInfo(file->filePath()).fileName();
    setWindowTitle(name.isEmpty() ? tr("New File") : name);
}

void HInstrumentToolbar::slotSelected(bool visible)
{
    if (visible)
        m_ptrToolBox->setFocus(Qt::OtherFocusReason);
}

void HInstrumentToolbar::closeEvent(QCloseEvent *event)
{
    // The file's close asks its questions; it removes the dock once done.
    if (QAction *close = m_context.findAction(QStringLiteral("file_closeFile")))
        QMetaObject::invokeMethod(close, &QAction::trigger, Qt::QueuedConnection);
    // The queued trigger runs after this handler has returned, so the dock can be removed without
    // vanishing under its own event.
    event->ignore();
}
