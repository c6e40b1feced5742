#include "app/panels/probeparamlistview.h"

#include "gui/rowlists/editorrowlists.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "document/filenode.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

ProbeParamListView::ProbeParamListView(const QString &fileId, QWidget *parent, const QString &objectName)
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

ProbeParamListView::~ProbeParamListView() = default;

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
