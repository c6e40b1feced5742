#include "config/scan/recordtablederivedlist.h"

#include "config/configroot.h"
#include "config/kindtaggednode.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/part/partlengthleaves.h"
#include "config/partconfig.h"
#include "config/preferencesbase.h"
#include "config/scanconfig.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"

RecordTableDerivedList::RecordTableDerivedList(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                               Side selector)
    : ScanComputedNode(parent, name)
    , m_selector(selector)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *element = scan->element();
    addInput(scan->beamRecords());
    addInput(scan->startPath());
    addInput(element->child(QStringLiteral("stopPath")));
    ConfigRoot *root = nullptr;
    try {
        root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(element));
    } catch (const HException &) {
        // A scan outside a configuration follows its own members only.
    }
    if (EncodersConfig *encoders = root ? root->encoders() : nullptr) {
        addInput(encoders->setup());
        addInput(encoders->indexAxis()->start());
    }
    if (PartConfig *part = scan->part()) {
        addInput(part->radius());
        addInput(part->thickness());
    }
    hmi::param::Param *prefs = hmi::param::ParamSys::root()->findChild(QStringLiteral("prefs"));
    if (auto *preferences = dynamic_cast<PreferencesBase *>(prefs))
        addInput(preferences->pathSegmentCount());
}

RecordTableDerivedList::~RecordTableDerivedList() = default;
