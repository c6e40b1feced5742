#include "app/panels/scanparamlistview.h"

#include "gui/rowlists/editorrowlists.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

ScanParamListView::ScanParamListView(const QString &fileId, QWidget *parent, const QString &objectName)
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

ScanParamListView::~ScanParamListView() = default;

QString ScanParamListView::elementLabel(hmi::param::Param *element) const
{
    return element->displayText();
}

hmi::param::Param *ScanParamListView::listNode() const
{
    return fileNode()->configRoot()->scans();
}

QStringList ScanParamListView::elementParamPaths(hmi::param::Param *element) const
{
    return hmi::gui::scanParamList(element);
}
