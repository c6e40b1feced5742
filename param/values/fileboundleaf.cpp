#include "param/values/fileboundleaf.h"

#include "param/core/param.h"
#include "param/values/owningfile.h"

#include "support/logging.h"

#include <QLatin1String>

namespace hmi {
namespace param {
namespace fileboundleaf {

void markFileOfEdit(const Param &leaf)
{
    if (markOwningFileModified(&leaf) == FileMarking::NoFile)
        logError(leaf.path() + QLatin1String(": changed outside any open file, so no file is marked modified"));
}

// A structure built outside a file is no edit of one.
void markFileOfInitialValue(const Param &leaf)
{
    markOwningFileModified(&leaf);
}

} // namespace fileboundleaf
} // namespace param
} // namespace hmi
