/*
 * Fills the list page with a file's probes. The constructor finds the nodes to follow and sets the
 * buttons, then followList() triggers the first reading. The actions ask for a path or call the
 * probe editing functions, and the page is read again after an addition or deletion that took
 * place.
 */
#include "app/panels/probeparamlistview.h"

#include "app/panels/elementfiledialogs.h"

#include "gui/editors/probescanediting.h"
#include "gui/editors/probewedgefiles.h"
#include "gui/rowlists/editorrowlists.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "document/filenode.h"
#include "document/productlimits.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

ProbeParamListView::ProbeParamListView(const QString &fileId, QWidget *parent, const QString &objectName)
    : ParamListView(fileId, parent, objectName)
{
    hmi::param::Param *list = nullptr;
    hmi::param::Param *recordedFlag = nullptr;
    bool recorded = false;
    try {
        hmi::param::ParamLocker locker;
        list = listNode();
        recorded = fileNode()->hasAcquisitionData();
        recordedFlag = fileNode()->configRoot()->acquisitionDataFlag();
    } catch (const HException &) {
        // The file is gone: the page stays empty, its buttons as for
        // recorded data.
        configureButtons(true, true, false);
        return;
    }
    // Recorded data disables Load and hides Add and Delete. followList() then runs
    // slotListChanged(), which sets Add and Delete again from the two file tests.
    configureButtons(true, recorded, !recorded);
    // A recording that starts stops additions and deletions.
    followList({list, recordedFlag});
}

void ProbeParamListView::slotListChanged()
{
    // The base reads the names first, because refreshAddDelete() enables Delete by their count.
    ParamListView::slotListChanged();
    refreshAddDelete(probeListEditable, canAddProbe);
}

void ProbeParamListView::loadElement(const QString &name)
{
    const QString path = askElementLoadPath(this, QStringLiteral("db/probes"), QStringLiteral("utprobe"));
    if (!path.isEmpty())
        hmi::gui::loadProbeFile(path, fileId(), name);
}

void ProbeParamListView::saveElement(const QString &name)
{
    const QString path = askElementSavePath(this, QStringLiteral("db/probes"), QStringLiteral("utprobe"));
    if (!path.isEmpty())
        hmi::gui::saveProbeFile(path, fileId(), name);
}

void ProbeParamListView::addElement()
{
    // An empty name from addProbe() leaves the page as it is; otherwise the new probe becomes the
    // current one.
    showAddedElement(hmi::gui::addProbe(this, fileId()));
}

void ProbeParamListView::deleteElement(const QString &name)
{
    if (hmi::gui::deleteProbe(this, fileId(), name))
        slotListChanged();
}

ProbeParamListView::~ProbeParamListView() = default;

// The caller holds the lock. The cast gives null both when there is no such child and when it is
// not a Leaf, so either case falls back to the display text.
QString ProbeParamListView::probeLabel(hmi::param::Param *probe)
{
    // A probe's display text is its path: its name member names it.
    if (auto *name = dynamic_cast<hmi::param::Leaf *>(probe->childIfAny(QStringLiteral("name"))))
        return name->valueText();
    return probe->displayText();
}

QString ProbeParamListView::elementLabel(hmi::param::Param *element) const
{
    return probeLabel(element);
}

hmi::param::Param *ProbeParamListView::listNode() const
{
    return fileNode()->configRoot()->probes();
}

QStringList ProbeParamListView::elementParamPaths(hmi::param::Param *element) const
{
    return hmi::gui::probeParamList(element);
}
