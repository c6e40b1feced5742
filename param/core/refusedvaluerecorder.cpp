/*
 * Keeps a chain of recorders per thread: construction puts one in front, destruction restores the
 * outer one, so they must end in reverse order of construction.
 */
#include "param/core/refusedvaluerecorder.h"

#include <QString>

namespace hmi {
namespace param {

namespace {

thread_local RefusedValueRecorder *t_innermost = nullptr;

} // namespace

RefusedValueRecorder::RefusedValueRecorder()
    : m_outer(t_innermost)
{
    t_innermost = this;
}

RefusedValueRecorder::~RefusedValueRecorder()
{
    t_innermost = m_outer;
}

void RefusedValueRecorder::record(const QString &path, const QString &text)
{
    if (t_innermost)
        t_innermost->m_values.add(path, text);
}

} // namespace param
} // namespace hmi
