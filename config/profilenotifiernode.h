#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

// A node that follows the product profile: whoever watches it hears of every
// change of the profile.
class ProfileNotifierNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(ProfileNotifierNode, hmi::param::Param)

public:
    ProfileNotifierNode(hmi::param::Param *parent, const QString &name, hmi::param::Param *profile)
        : Param(parent, name)
    {
        watch(profile);
    }
};
