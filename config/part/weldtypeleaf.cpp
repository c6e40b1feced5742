/*
 * Ties a weld's type code to the class of the weld object itself. Reading goes through recompute,
 * which asks the parent weld for its type; writing goes through setValue, which has the parent
 * list swap the weld for one of another class. The setter therefore never stores the code in this
 * leaf.
 */
#include "config/part/weldtypeleaf.h"

#include "config/part/welddirectionleaf.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/parentorthrow.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/stacktrace.h"

namespace {

const QString kSeparator = QStringLiteral(" | ");

} // namespace

WeldTypeLeaf::WeldTypeLeaf(hmi::param::Param *weld, const QString &name)
    : WeldType(weld, name)
{
}

WeldTypeLeaf::~WeldTypeLeaf() = default;

bool WeldTypeLeaf::recompute()
{
    try {
        // A parent of another class gives null and a quiet false; only an exception reaches the
        // log.
        const auto *weld = dynamic_cast<const QuadGroupBase *>(parentOrThrow(this));
        if (!weld)
            return false;
        setComputedValue(SevenWayChoiceD(weld->weldType()));
        return true;
    } catch (const HException &error) {
        logCritical(QStringLiteral("The weld type stands outside a weld: ") + error.message());
        return false;
    }
}

bool WeldTypeLeaf::setValue(const SevenWayChoiceD &code)
{
    // Taken before the checks, so that they and the replacement run under one lock.
    hmi::param::ParamLocker locker;
    if (isLockedByOtherTransaction())
        return false;
    const QString codeName = hmi::param::enumValueName(code);
    if (isBeingDestroyed()) {
        logWarning(path() + QStringLiteral(": cannot set the weld type to ") + codeName
                   + QStringLiteral(" while the weld is destroyed") + kSeparator + stackTrace(10).join(kSeparator));
        return false;
    }
    // Stops here because going on would rebuild the weld for nothing.
    if (value() == code)
        return false;
    try {
        auto *weld = dynamic_cast<QuadGroupBase *>(parentOrThrow(this));
        if (!weld)
            throw HException(path() + QStringLiteral(" is in no weld"), HException::MissingElement);
        // The list is the weld's parent, two levels above this leaf; a miss at either level is
        // thrown to the handler below.
        auto *list = dynamic_cast<hmi::param::ParamList *>(parentOrThrow(weld));
        if (!list)
            throw HException(weld->path() + QStringLiteral(" is in no list"), HException::MissingElement);
        // A direction that the old weld disabled is not in its snapshot; the
        // new weld keeps it all the same.
        const ThreeWayChoiceJ direction = weld->direction()->value();
        // The direction had to be copied first, as this call takes away the old weld and this leaf
        // with it. The success path after it uses locals only.
        auto *made = dynamic_cast<QuadGroupBase *>(list->replace(weld, QuadGroupBase::weldClassTypeName(int(code))));
        if (made)
            made->direction()->setValue(direction);
        return true;
    } catch (const HException &error) {
        logError(path() + kSeparator + codeName + kSeparator + error.message());
        return false;
    }
}
