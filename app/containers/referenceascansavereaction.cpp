#include "app/containers/referenceascansavereaction.h"

#include "app/containers/referenceascantarget.h"
#include "app/dialogs/getsavefilenameinlastdirectory.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"
#include "gui/actions/viewtypeactions.h"

#include "layout/items/layoutitem.h"

#include "views/framework/rectificationmode.h"
#include "views/types/framerangeexport.h"
#include "views/types/hviewalpha.h"

#include "config/referenceascanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/usermessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace {

// Shared with the reference A-scan import.
const char *const kSaveFolderKey = "lastdirectoryrefascan";

QString saveText(const char *text)
{
    return QCoreApplication::translate("LayoutContainerViewData2D", text);
}

// Under the lock: the reference A-scan list of the view's file when it has
// room for count more; null, after the limit message when it has not, or
// when the file is gone.
ReferenceAScanList *referenceListWithRoom(const HViewAlpha &view, int count)
{
    ReferenceAScanList *list = referenceAScanListOf(view.fileKey());
    return list && !refuseReferenceAScans(*list, count) ? list : nullptr;
}

// Under the lock: the view shows the reference of the name, unless another
// transaction holds its choice.
void showAddedReference(HViewAlpha &view, const QString &name)
{
    DataViewParams *params = view.viewParams();
    auto *option = params
        ? qobject_cast<hmi::param::Leaf *>(params->options()->child(QLatin1String(dataviewoptionkeys::referenceAScan)))
        : nullptr;
    if (!option || option->isLockedByOtherTransaction() || option->variantValue().toString() == name)
        return;
    option->setVariant(name);
}

} // namespace

ReferenceAScanSaveReaction::ReferenceAScanSaveReaction(QAction *action, hmi::gui::ActiveObjects &active,
                                                       Command command)
    : Reaction(action, active)
    , m_command(command)
{
    updateEnableState();
}

ReferenceAScanSaveReaction::~ReferenceAScanSaveReaction() = default;

HView *ReferenceAScanSaveReaction::activeView() const
{
    HView *view = hmi::gui::dataViewOf(activeObjects().activeView());
    const QString name = m_command == Command::AScan ? QStringLiteral("view_saveReferenceAScan")
                                                     : QStringLiteral("view_saveEnvelopeToRefAScan");
    return view && hmi::gui::viewTypeOffersAction(view->viewTypeId(), name) ? view : nullptr;
}

bool ReferenceAScanSaveReaction::allowsCommand() const
{
    const HView *view = activeView();
    // An A-scan view's file is written by the frame-range exporter.
    const bool exporterMissing =
        m_command == Command::AScan && qobject_cast<const HViewAlpha *>(view) && !FrameRangeExport::hasMaker();
    return view && !exporterMissing;
}

void ReferenceAScanSaveReaction::onTriggered()
{
    HView *shown = activeView();
    if (!shown)
        return;
    const QPointer<HViewAlpha> view = qobject_cast<HViewAlpha *>(shown);
    if (!view) {
        postUserMessage(UserMessage::Warning,
                        saveText("View %1 has no A-scan to save as a reference A-scan.").arg(shown->viewKey()),
                        saveText("Save Reference A-Scan"));
        return;
    }
    if (m_command == Command::Envelope) {
        saveEnvelope(*view);
        return;
    }
    {
        hmi::param::ParamLocker locker;
        if (!referenceListWithRoom(*view, 1))
            return;
    }
    // The view may close while the dialog is open.
    const QString path = getSaveFileNameInLastDirectory(activeObjects().activeView(), QStringLiteral("refAScan.csv"),
                                                        saveText("Save to CSV file"), QStringLiteral("*.csv"),
                                                        QLatin1String(kSaveFolderKey));
    if (!path.isEmpty() && view)
        saveAScan(*view, path);
}

bool ReferenceAScanSaveReaction::saveAScan(HViewAlpha &view, const QString &path)
{
    {
        hmi::param::ParamLocker locker;
        if (!referenceListWithRoom(view, 1))
            return false;
    }
    // Written without the lock: the export's progress dialog runs the event
    // loop, and the exporter takes the lock for each frame it reads.
    QVector<qint16> samples;
    if (!view.exportToCsv(path, &samples)) {
        postUserMessage(
            UserMessage::Warning,
            saveText("The A-scan of view %1 was not written to %2; the log says why.").arg(view.viewKey(), path),
            saveText("Save Reference A-Scan"));
        return false;
    }
    hmi::param::ParamLocker locker;
    // The list may have filled up while the file was written.
    ReferenceAScanList *list = referenceListWithRoom(view, 1);
    if (!list)
        return false;
    showAddedReference(view, addReferenceAScan(list, QFileInfo(path).completeBaseName(), samples));
    return true;
}

bool ReferenceAScanSaveReaction::saveEnvelope(HViewAlpha &view)
{
    // The view's lock comes before the parameter lock: the envelopes are
    // copied first.
    const bool withMinimum = view.dataMapping().rectified == SignedRectification;
    QVector<qint16> maximum;
    view.envelopeSamples(&maximum, true);
    QVector<qint16> minimum;
    if (withMinimum)
        view.envelopeSamples(&minimum, false);
    hmi::param::ParamLocker locker;
    ReferenceAScanList *list = referenceListWithRoom(view, withMinimum ? 2 : 1);
    if (!list)
        return false;
    showAddedReference(view, addReferenceAScan(list, saveText("Envelope"), maximum));
    if (withMinimum)
        addReferenceAScan(list, saveText("Envelope Minimum"), minimum);
    return true;
}
