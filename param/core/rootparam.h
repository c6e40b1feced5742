#pragma once

#include "param/core/param.h"

namespace hmi {
namespace param {

// The root node "System" of the one parameter tree.
class RootParam : public Param
{
    Q_OBJECT

public:
    RootParam();
    ~RootParam() override;
};

} // namespace param
} // namespace hmi
