#include "config/analysisstateleaf.h"

#include "config/configflags.h"
#include "config/configroot.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/devicestategroup.h"
#include "param/values/prevalidation.h"

#include <QCoreApplication>

namespace {

// The leaf whose check is asking the whole configuration, which includes the
// leaf itself; set and cleared under the lock.
const hmi::param::Param *g_analysisStateBeingChecked = nullptr;

// Marks the leaf as being checked for the duration of the check.
class AnalysisStateCheckScope
{
public:
    explicit AnalysisStateCheckScope(const hmi::param::Param *leaf) { g_analysisStateBeingChecked = leaf; }
    ~AnalysisStateCheckScope() { g_analysisStateBeingChecked = nullptr; }
    AnalysisStateCheckScope(const AnalysisStateCheckScope &) = delete;
    AnalysisStateCheckScope &operator=(const AnalysisStateCheckScope &) = delete;
};

} // namespace

AnalysisStateLeaf::AnalysisStateLeaf(hmi::param::Param *parent, const QString &name)
    : EnumLeaf(parent, name, StoppedAnalysisState)
{
    hmi::param::ParamLocker locker;
    applyValidationState(StoppedAnalysisState);
    // The state of the installation decides what a configuration may drive.
    try {
        watch(hmi::param::ParamSys::localDevice()->state());
    } catch (const hmi::param::ParamException &) {
        // A tree without its device list (a tool's, a test's) has no
        // installation to follow.
    }
}

void AnalysisStateLeaf::applyValidationState(FourWayChoiceM value)
{
    hmi::param::Param *root = parentParam();
    hmi::param::Param *file = root ? root->parentParam() : nullptr;
    if (file)
        file->setSecondEditState(value != StoppedAnalysisState ? InheritValidation : DoNotValidate);
}

bool AnalysisStateLeaf::setValue(const FourWayChoiceM &value)
{
    hmi::param::ParamLocker locker;
    applyValidationState(value);
    return EnumLeaf::setValue(value);
}

void AnalysisStateLeaf::watchedParamChanged(hmi::param::Param *)
{
    markChanged(false);
}

void AnalysisStateLeaf::reject()
{
    EnumLeaf::reject();
    applyValidationState(storedValue());
}

int AnalysisStateLeaf::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (g_analysisStateBeingChecked == this)
        return hmi::param::PreValidation::Valid;
    auto *root = dynamic_cast<ConfigRoot *>(parentParam());
    if (value() != StoppedAnalysisState && root) {
        QString reason(QLatin1String(""));
        bool valid = false;
        {
            const AnalysisStateCheckScope checking(this);
            valid = root->isValid(&reason);
        }
        if (!valid) {
            if (message && !message->isNull()) {
                *message = (root->acquisitionDataFlag()->value()
                                ? QCoreApplication::translate("ConfigRoot", "The recorded data cannot be analysed: %1")
                                : QCoreApplication::translate("ConfigRoot", "The configuration is not valid: %1"))
                               .arg(reason);
            }
            return hmi::param::PreValidation::Invalid;
        }
    }
    return EnumLeaf::preValidate(message);
}
