#pragma once

#include "param/core/param.h"
#include "param/core/paramlocker.h"

#include <QPointer>

namespace hmi {
namespace param {

// Suspends a subtree for the scope (Param::suspend) and resumes it on every
// way out, an exception included, under the lock it holds meanwhile. A node
// deleted during the scope is not resumed.
class ParamSuspender
{
public:
    explicit ParamSuspender(Param *node)
        : m_node(node)
    {
        node->suspend();
    }
    ~ParamSuspender()
    {
        if (m_node)
            m_node->resume();
    }

    ParamSuspender(const ParamSuspender &) = delete;
    ParamSuspender &operator=(const ParamSuspender &) = delete;

private:
    ParamLocker m_locker; // constructed first, released last
    QPointer<Param> m_node;
};

} // namespace param
} // namespace hmi
