/*
 * Relays news of the layout tree and of a closing file as signals, looks actions up in a registry
 * and turns images into drag data. The registry is held by reference, so it must outlive the
 * context. Each image file made for a drag is listed when it is created, and the destructor
 * deletes the listed files from disk.
 */
#include "app/frames/windowcontext.h"

#include "app/frames/panepayload.h"

#include "gui/actions/actions.h"

#include "support/logging.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryFile>
#include <QUrl>

WindowContext::WindowContext(hmi::gui::Actions &actions, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
{
}

WindowContext::~WindowContext()
{
    while (!m_tempImageFiles.isEmpty())
        QFile::remove(m_tempImageFiles.takeLast());
}

void WindowContext::setLayoutTree(ViewsAndExtractionsTreeView *tree)
{
    if (m_ptrLayoutTree == tree)
        return;
    // Stored before the signal goes out, so a slot that calls layoutTree() already gets the new
    // tree.
    m_ptrLayoutTree = tree;
    emit layoutSelectionChanged();
}

void WindowContext::announceLayoutSelection()
{
    emit layoutSelectionChanged();
}

QAction *WindowContext::findAction(const QString &name) const
{
    return m_actions.action(name);
}

void WindowContext::setActionEnabled(const QString &name, bool enabled) const
{
    if (QAction *action = findAction(name))
        action->setEnabled(enabled);
}

QMimeData *WindowContext::createDraggableImage(const QImage &image)
{
    auto *data = new QMimeData;
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tmpfileXXXXXX.png"));
    // The drag data name the file only by its path, so it has to outlive this local object.
    file.setAutoRemove(false);
    if (file.open()) {
        // Listed before the image is written, so the destructor removes the file even when saving
        // fails.
        m_tempImageFiles.append(file.fileName());
        image.save(&file, "PNG");
        data->setUrls({QUrl::fromLocalFile(file.fileName())});
        data->setHtml(QStringLiteral("<!--StartFragment--><IMG src=\"%1\" width=%2 height=%3><!--EndFragment-->")
                          .arg(file.fileName())
                          .arg(image.width())
                          .arg(image.height()));
        PanePayload content;
        content.format = PanePayload::Format::PaneContent;
        content.sourceFileId = currentFileId();
        content.addTo(*data);
    } else {
        logError(QStringLiteral("QuillonMainWindow::createDraggableImage: FAILURE TO CREATE TEMP IMAGE FILE"));
    }
    file.close();
    return data;
}

void WindowContext::announceFileClosing(const QString &fileId)
{
    emit fileAboutToBeClosed(fileId);
}
