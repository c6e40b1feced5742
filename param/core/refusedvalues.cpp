#include "param/core/refusedvalues.h"

#include <limits>

namespace hmi {
namespace param {

void RefusedValues::add(const QString &path, const QString &text)
{
    if (m_first.size() < kKept)
        m_first.append({path, text});
    if (m_count < std::numeric_limits<int>::max())
        ++m_count;
}

} // namespace param
} // namespace hmi
