/*
 * Creates a new file for a product, or changes the product of the window's file, depending on the
 * command. Dialogs run outside the parameter lock, so the locked steps before and after them share
 * a file id instead of a node pointer. A new file goes into this window while it shows none, and
 * otherwise into a window made for it. A file that holds acquisition data keeps its product, and
 * the user is only told which one it is.
 */
#include "app/window/targetproductreaction.h"

#include "app/window/quillonmainwindow.h"
#include "app/window/quillonmainwindowcontainer.h"
#include "app/window/targetproducts.h"

#include "gui/actions/activeobjects.h"

#include "config/configroot.h"
#include "config/productidleaf.h"
#include "config/productprofilenode.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/usermessages.h"

#include <QCoreApplication>

namespace {

// The base of the names of new files' nodes.
const char kNewFileBaseName[] = "config_File";

// Looked up in the main window's translation context, not in one of this class.
QString newFileText(const char *text)
{
    return QCoreApplication::translate("QuillonMainWindow", text);
}

} // namespace

TargetProductReaction::TargetProductReaction(QAction *action, hmi::gui::ActiveObjects &active,
                                             QuillonMainWindow &window, Command command)
    : Reaction(action, active)
    , m_window(window)
    , m_command(command)
{
    updateEnableState();
}

TargetProductReaction::~TargetProductReaction() = default;

bool TargetProductReaction::allowsCommand() const
{
    return true;
}

void TargetProductReaction::onTriggered()
{
    if (m_command == Command::NewFile)
        slotNewFile();
    else
        slotSelectTargetProduct();
}

void TargetProductReaction::slotNewFile()
{
    const hmi::param::NamedValueList entries = targetProductList();
    // A single product is taken without asking. An empty list goes to the dialog just as one with
    // several entries does.
    const QString productId =
        entries.size() == 1 ? entries.first().second.toString() : askTargetProduct(&m_window, QString());
    if (productId.isEmpty())
        return;
    QuillonMainWindow *receiver = &m_window;
    // Decided only after a product is chosen, so giving up in the dialog leaves no empty window
    // behind.
    if (!m_window.currentFileId().isEmpty()) {
        // The empty path names no file to open; createNewFile gives the window its file
        // afterwards.
        receiver = mainWindowContainer().createMainWindow(QString());
        receiver->setLayoutDirection(Qt::LeftToRight);
    }
    createNewFile(*receiver, productId);
}

void TargetProductReaction::createNewFile(QuillonMainWindow &window, const QString &productId)
{
    // Declared outside the block, so that showFile can use it once the lock is released.
    QString fileId;
    {
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        if (!files)
            return;
        files->takeSnapshot();
        // The free name is found under the same lock that adds the node, so no other thread can
        // take it in between.
        fileId = hmi::param::uniqueChildName(files, QLatin1String(kNewFileBaseName));
        // The pointer is not kept; the node is reached through its id from here on. The insertion
        // lies between the snapshot and the commit.
        new FileNode(files, fileId, productId);
        files->commitStructure();
    }
    // The window's file from now on: its actions, the law-file action's
    // source among them, its title and its docks follow.
    window.showFile(fileId);
}

void TargetProductReaction::slotSelectTargetProduct()
{
    const QString fileId = m_window.currentFileId();
    if (fileId.isEmpty())
        return;
    QString productId;
    bool hasData = false;
    QString productName;
    {
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        FileNode *file = files && files->hasChild(fileId) ? files->typedChild(fileId) : nullptr;
        if (!file)
            return;
        ConfigRoot *config = file->configRoot();
        // Everything the dialogs need is copied out here, because the node may only be read under
        // the lock.
        productId = config->productId()->value();
        hasData = file->hasAcquisitionData();
        if (hasData)
            productName = config->productProfile()->settings().value(QStringLiteral("uiName")).toString();
    }
    if (hasData) {
        showInformationMessage(newFileText("Target product") + QStringLiteral(": ") + productName,
                               newFileText("Select target product"), QString(), &m_window);
        return;
    }
    const QString chosen = askTargetProduct(&m_window, productId);
    if (chosen.isEmpty())
        return;
    // The lock was released while the dialog was open, so the file is looked up again by its id.
    // If it was closed meanwhile, the choice is dropped.
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    if (files && files->hasChild(fileId))
        files->typedChild(fileId)->configRoot()->productId()->setValue(chosen);
}
