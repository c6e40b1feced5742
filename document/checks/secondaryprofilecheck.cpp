/*
 * Tells which folder profile the inspection refers to, as information and not as a judgement.
 * recompute stores true without reading a node, and generalMessages looks the profile up at each
 * call and gives its text whatever the stored value.
 */
#include "document/checks/secondaryprofilecheck.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/secondaryprofileflag.h"
#include "config/inspection/secondaryprofileref.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"

namespace {

const char kSecondaryProfileContext[] = "SecondaryProfileCheck";

// The place of the designated profile in its list, counted from 1; 0 while
// the reference designates none.
int profileNumber(const SecondaryProfileRef &reference)
{
    try {
        hmi::param::Param *target = reference.target();
        hmi::param::Param *list = target ? target->parentParam() : nullptr;
        // indexOf counts from 0 and gives -1 for a miss, so adding 1 turns the first profile into
        // 1 and a target that is not in the list into 0.
        return list ? list->children().indexOf(target) + 1 : 0;
    } catch (const HException &) {
        // A reference that throws while it is resolved counts as one without a profile, so the
        // message is still given.
        return 0;
    }
}

} // namespace

SecondaryProfileCheck::SecondaryProfileCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->inspection()->secondaryProfileFlag());
    watchNode(config()->inspection());
}

SecondaryProfileCheck::~SecondaryProfileCheck() = default;

QString SecondaryProfileCheck::label()
{
    return checkText(kSecondaryProfileContext, "Data folder profile");
}

bool SecondaryProfileCheck::recompute()
{
    setComputedValue(true);
    return true;
}

QStringList SecondaryProfileCheck::generalMessages()
{
    hmi::param::ParamLocker locker;
    // The lock is held from the lookup of the reference until the text is built.
    const double number = profileNumber(*config()->inspection()->secondaryProfile()) * kProfileNumberFactor;
    return {
        checkText(kSecondaryProfileContext, "The data are stored by the folder profile %1.").arg(number, 0, 'f', 1)};
}
