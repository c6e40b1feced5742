#include "config/part/ancestorenumtext.h"

#include "config/part/weldmemberentries.h"

#include "param/catalogue/translatedenumvaluename.h"
#include "param/core/paramlocker.h"
#include "param/values/parentorthrow.h"

#include <QString>

QString ancestorEnumText(const hmi::param::Param &member, const QString &format)
{
    hmi::param::Param *bevel = parentOrThrow(&member);
    FourWayChoiceI side = FourWayChoiceI(0);
    {
        hmi::param::ParamLocker locker;
        // The stored index itself: the side names the bevel even while a
        // transaction holds the member.
        if (const auto *index = dynamic_cast<const BevelSideLeaf *>(bevel->findChild(weldkeys::position())))
            side = index->storedValue();
    }
    return format.arg(hmi::param::translatedEnumValueName(side));
}
