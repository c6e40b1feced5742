/*
 * Keeps a registry of the process's main windows, a plain list in order of creation, and answers
 * lookups from it. Both creating methods append to the list, closeMainWindow takes windows out,
 * and the lookups by file id walk it from the front. The single-instance message is moved between
 * windows by closeMainWindow alone, through connectMessage, which does nothing until
 * setMessageSource has handed in a source. The list holds bare pointers, so a window has to leave
 * it before it is destroyed.
 */
#include "app/window/quillonmainwindowcontainer.h"

#include "app/window/quillonmainwindow.h"

#include "document/filelist.h"

#include "param/core/paramlocker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>

#include <algorithm>

namespace {

// Written in Qt's normalized form, without spaces or a parameter name, because indexOfSignal
// compares it with normalized signatures.
const char messageSignal[] = "messageReceived(QString)";

// The key chord that opens the developer's inspector window.
constexpr Qt::KeyboardModifiers inspectorModifiers = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

bool isInspectorChord(const QEvent *event)
{
    // The type is tested before the cast, which is valid for key events only.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // The modifiers must be equal, not merely contained: a further modifier held down makes the
    // test fail just as a missing Shift does.
    return key->key() == Qt::Key_D && key->modifiers() == inspectorModifiers;
}

} // namespace

QuillonMainWindowContainer::QuillonMainWindowContainer() = default;

QuillonMainWindowContainer::~QuillonMainWindowContainer() = default;

QuillonMainWindowContainer &mainWindowContainer()
{
    // Made at the first use, which is after the application object exists,
    // and destroyed after main returns.
    static QuillonMainWindowContainer container;
    return container;
}

QuillonMainWindow *QuillonMainWindowContainer::createMainWindow(const QString &filePath)
{
    auto *window = new QuillonMainWindow(nullptr, QStringLiteral("MainWindow_%1").arg(m_mainWindows.size()), filePath);
    // Registered before it is activated and shown, so that code running during show() already
    // finds the window in the list.
    m_mainWindows.append(window);
    QApplication::setActiveWindow(window);
    window->show();
    return window;
}

QuillonMainWindow *QuillonMainWindowContainer::showFirstMainWindow()
{
    auto *window = new QuillonMainWindow(nullptr, QStringLiteral("MainWindow_%1").arg(m_mainWindows.size()));
    m_mainWindows.append(window);
    QApplication::setActiveWindow(window);
    window->showBeforeItsModel();
    return window;
}

bool QuillonMainWindowContainer::isLastWindow() const
{
    return m_mainWindows.size() == 1;
}

QStringList QuillonMainWindowContainer::shownFileIds() const
{
    QStringList ids;
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    if (!files)
        return ids;
    for (const hmi::param::Param *file : files->children()) {
        if (windowShowing(file->objectName()))
            ids << file->objectName();
    }
    return ids;
}

QuillonMainWindow *QuillonMainWindowContainer::windowShowing(const QString &fileId) const
{
    // A window without a file has an empty id too, so an empty search would otherwise match it.
    if (fileId.isEmpty())
        return nullptr;
    const auto shown = std::find_if(m_mainWindows.begin(), m_mainWindows.end(),
                                    [&fileId](QuillonMainWindow *window) { return window->currentFileId() == fileId; });
    return shown == m_mainWindows.end() ? nullptr : *shown;
}

void QuillonMainWindowContainer::setMessageSource(QObject *source)
{
    m_ptrMessageSource = source;
}

void QuillonMainWindowContainer::connectMessage(QuillonMainWindow *window, bool connect) const
{
    // The guarded pointer turns null when the source is destroyed, so a late close ends here. The
    // signal is looked up at run time because the source is known only as a QObject.
    QObject *source = m_ptrMessageSource.data();
    if (!source || source->metaObject()->indexOfSignal(messageSignal) < 0)
        return;
    if (connect) {
        // closeMainWindow connects the first window again after each close. Without the unique
        // flag the connections would add up, and one message would reach the slot several times.
        QObject::connect(source, SIGNAL(messageReceived(QString)), window, SLOT(handleMessageReceived(QString)),
                         Qt::UniqueConnection);
    } else {
        QObject::disconnect(source, SIGNAL(messageReceived(QString)), window, SLOT(handleMessageReceived(QString)));
    }
}

void QuillonMainWindowContainer::closeMainWindow(QuillonMainWindow *mainWindow, bool bDelete)
{
    // Done even if the window then refuses to close: when it is still the first of the list, the
    // last step connects it again.
    connectMessage(mainWindow, false);
    // A window that is no longer registered has closed already (its own close
    // handling calls back here, and so does its destructor).
    if (m_mainWindows.contains(mainWindow) && mainWindow->close()) {
        // The close handling may have called back and removed the window already; removeAll then
        // finds nothing, and Qt deletes an object once however often deleteLater was called.
        m_mainWindows.removeAll(mainWindow);
        if (bDelete)
            mainWindow->deleteLater();
    }
    if (!m_mainWindows.isEmpty())
        connectMessage(m_mainWindows.first(), true);
}

void QuillonMainWindowContainer::quit()
{
    // A copy, because a window that closes can be taken out of m_mainWindows while the loop runs.
    const QList<QuillonMainWindow *> windows = m_mainWindows;
    for (QuillonMainWindow *window : windows)
        window->close();
}

bool QuillonMainWindowContainer::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    return isInspectorChord(event);
}
