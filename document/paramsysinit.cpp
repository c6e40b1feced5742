#include "paramsysinit.h"

#include "filelist.h"

#include "config/preferences.h"
#include "param/paramlocker.h"
#include "param/paramsys.h"
#include "param/standardnames.h"
#include "param/worldframe.h"

void paramSysInit()
{
    using namespace hmi::param;
    ParamSys::createRoot();
    ParamSys::createWorldFrame();
    createFileList(ParamSys::rootNode(), StandardNames::files());
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
}

void paramSysDeInit()
{
    using namespace hmi::param;
    destroyFileList();
    destroyPreferences();
    ParamSys::destroyWorldFrame();
    ParamSys::destroyRoot();
}
