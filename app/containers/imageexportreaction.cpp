#include "app/containers/imageexportreaction.h"

#include "app/containers/layoutcontainerviewdata2d.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

#include "layout/items/layoutitem.h"

#include "support/usermessages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPixmap>
#include <QPointer>

namespace {

// In the translation context of the view container, which had the command
// first.
QString imageText(const char *text)
{
    return QCoreApplication::translate("LayoutContainerViewData2D", text);
}

} // namespace

ImageExportReaction::ImageExportReaction(QAction *action, hmi::gui::ActiveObjects &active)
    : Reaction(action, active)
{
    updateEnableState();
}

ImageExportReaction::~ImageExportReaction() = default;

QString ImageExportReaction::imagePathOf(const QString &chosen)
{
    if (chosen.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || chosen.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".png");
}

bool ImageExportReaction::writeImage(LayoutContainerViewData2D &container, const QString &chosen)
{
    const QString path = imagePathOf(chosen);
    // The format follows the suffix, whatever its letter case.
    if (container.renderToPixmap().save(path))
        return true;
    postUserMessage(UserMessage::Warning, imageText("The image of the view was not written to %1.").arg(path),
                    imageText("Export Image"));
    return false;
}

LayoutContainerViewData2D *ImageExportReaction::activeContainer() const
{
    const LayoutItem *item = activeObjects().activeView();
    return qobject_cast<LayoutContainerViewData2D *>(item ? item->parentWidget() : nullptr);
}

bool ImageExportReaction::allowsCommand() const
{
    // A pane whose file or view is gone shows nothing worth a picture.
    return activeContainer() && hmi::gui::dataViewOf(activeObjects().activeView());
}

void ImageExportReaction::onTriggered()
{
    // The pane may close while the dialog is open.
    const QPointer<LayoutContainerViewData2D> container = activeContainer();
    if (!container)
        return;
    const QString chosen =
        QFileDialog::getSaveFileName(nullptr, imageText("Save to PNG file"), QString(), QStringLiteral("*.png;;*.jpg"));
    if (chosen.isEmpty() || !container)
        return;
    writeImage(*container, chosen);
}
