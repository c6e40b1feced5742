#pragma once

#include "param/core/typepath.h"

#include <utility>

class ScanConfig;
namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// A computed member of a scan whose rule reads its owning scan: Base is the
// member's computed leaf class, built with the arguments that follow the
// scan. The rows of scanformulas.h derive from it.
template <typename Base>
class ScanFormulaMember : public Base
{
    HMI_PARAM_TYPE(ScanFormulaMember, Base)

public:
    template <typename... Args>
    ScanFormulaMember(hmi::param::Param *parent, const QString &name, ScanConfig *scan, Args &&...args)
        : Base(parent, name, std::forward<Args>(args)...)
        , m_scan(scan)
    {
    }

    ScanConfig *scan() const { return m_scan; }

private:
    ScanConfig *m_scan;
};
