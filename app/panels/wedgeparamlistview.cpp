/*
 * Presents wedges through the probe list: each element is a probe, and its wedge is reached from
 * there. The constructor looks the list up, sets the buttons and then follows it. Changes of the
 * probe list and of a probe's wedge list both end in slotListChanged, which renews the page
 * through the base class.
 */
#include "app/panels/wedgeparamlistview.h"

#include "app/panels/elementfiledialogs.h"
#include "app/panels/probeparamlistview.h"

#include "gui/editors/probewedgefiles.h"

#include "gui/rowlists/editorrowlists.h"

#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

WedgeParamListView::WedgeParamListView(const QString &fileId, QWidget *parent, const QString &objectName)
    : ParamListView(fileId, parent, objectName)
{
    // Filled in under the lock and used after it, so the buttons are set up without holding it.
    hmi::param::Param *list = nullptr;
    bool recorded = false;
    try {
        hmi::param::ParamLocker locker;
        list = listNode();
        recorded = fileNode()->hasAcquisitionData();
    } catch (const HException &) {
        // The file is gone: the page stays empty, its buttons as for
        // recorded data.
        configureButtons(true, true, false);
        return;
    }
    configureButtons(true, recorded, false);
    followList({list});
}

void WedgeParamListView::loadElement(const QString &name)
{
    const QString path = askElementLoadPath(this, QStringLiteral("db/wedges"), QStringLiteral("utwedge"));
    // The element's name tells which probe receives the wedge; an empty path leaves everything as
    // it is.
    if (!path.isEmpty())
        hmi::gui::loadWedgeFile(path, fileId(), name);
}

void WedgeParamListView::saveElement(const QString &name)
{
    const QString path = askElementSavePath(this, QStringLiteral("db/wedges"), QStringLiteral("utwedge"));
    if (!path.isEmpty())
        hmi::gui::saveWedgeFile(path, fileId(), name);
}

WedgeParamListView::~WedgeParamListView() = default;

void WedgeParamListView::slotListChanged()
{
    try {
        hmi::param::ParamLocker locker;
        for (hmi::param::Param *probe : listNode()->children()) {
            // Done on each change, so that probes added since the last one are followed too.
            if (auto *config = dynamic_cast<ProbeConfig *>(probe))
                config->wedgeList()->connectAffected(this, SLOT(slotListChanged()));
        }
    } catch (const HException &) {
        // A file that is gone has no wedges to follow.
    }
    // Runs even when the file is gone, so the base class still gets to update the page.
    ParamListView::slotListChanged();
}

QString WedgeParamListView::elementLabel(hmi::param::Param *element) const
{
    // A wedge's display text is its path: the page names the probe it sits on.
    const QString probe = ProbeParamListView::probeLabel(element);
    auto *config = dynamic_cast<ProbeConfig *>(element);
    // An element that is not a probe is labelled like a probe without a wedge.
    if (!config || config->wedgeList()->count() == 0)
        return tr("%1: no wedge").arg(probe);
    return tr("Wedge of %1").arg(probe);
}

hmi::param::Param *WedgeParamListView::listNode() const
{
    // The constructor and slotListChanged call this under the lock and catch HException for a file
    // that is gone.
    return fileNode()->configRoot()->probes();
}

QStringList WedgeParamListView::elementParamPaths(hmi::param::Param *element) const
{
    return hmi::gui::wedgeParamList(element);
}
