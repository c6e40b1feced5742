#include "app/panels/wedgeparamlistview.h"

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
    hmi::param::Param *list = nullptr;
    try {
        hmi::param::ParamLocker locker;
        list = listNode();
    } catch (const HException &) {
        // The file is gone: the page stays empty.
        return;
    }
    followList({list});
}

WedgeParamListView::~WedgeParamListView() = default;

void WedgeParamListView::slotListChanged()
{
    try {
        hmi::param::ParamLocker locker;
        for (hmi::param::Param *probe : listNode()->children()) {
            if (auto *config = dynamic_cast<ProbeConfig *>(probe))
                config->wedgeList()->connectAffected(this, SLOT(slotListChanged()));
        }
    } catch (const HException &) {
        // A file that is gone has no wedges to follow.
    }
    ParamListView::slotListChanged();
}

QString WedgeParamListView::elementLabel(hmi::param::Param *element) const
{
    auto *probe = dynamic_cast<ProbeConfig *>(element);
    PartGeometryBoundList *wedges = probe ? probe->wedgeList() : nullptr;
    if (!wedges || wedges->count() == 0)
        return element->displayText();
    return wedges->childAt(0)->displayText();
}

hmi::param::Param *WedgeParamListView::listNode() const
{
    return fileNode()->configRoot()->probes();
}

QStringList WedgeParamListView::elementParamPaths(hmi::param::Param *element) const
{
    return hmi::gui::wedgeParamList(element);
}
