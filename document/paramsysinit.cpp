#include "document/paramsysinit.h"

#include "document/filelist.h"
#include "document/paramtextformatter.h"

#include "config/preferences.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/worldframe.h"
#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"

void paramSysInit()
{
    using namespace hmi::param;
    ParamSys::createRoot();
    ParamSys::createWorldFrame();
    ParamSys::createDeviceList(ParamSys::rootNode(), StandardNames::dev());
    createFileList(ParamSys::rootNode(), StandardNames::files());
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
    installDataFilenameDescription();
}

void paramSysDeInit()
{
    using namespace hmi::param;
    ParamSys::destroyDeviceList();
    // The worker never touches the tree; stopping it here lets a later
    // start begin with a worker and a publisher of its own.
    stopDeviceWorker();
    destroyFileList();
    destroyPreferences();
    ParamSys::destroyWorldFrame();
    ParamSys::destroyRoot();
}
