#include "param/catalogue/catalogueentryclass.h"

namespace hmi {
namespace param {
namespace catalogue {

const char *const kOptionCategoryPrefix = "option ";
const char *const kLayerCategoryPrefix = "layer member ";

QString valueCategoryText(const char *prefix, int category, const char *valueTypeName)
{
    const char *name = *valueTypeName == '*' ? valueTypeName + 1 : valueTypeName;
    return QLatin1String(prefix) + typedleaf::typeSignature(category, QLatin1String(name));
}

} // namespace catalogue
} // namespace param
} // namespace hmi
