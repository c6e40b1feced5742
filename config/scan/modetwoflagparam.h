#pragma once

#include "param/catalogue/catalogueparents.h" // FlagLeaf
#include "param/core/typepath.h"

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// A flag of a scan that says whether the scan's mode setting (intSettingC)
// is 2; it takes that value again in every transaction that changes the
// setting.
class ModeTwoFlagParam : public FlagLeaf
{
    HMI_PARAM_TYPE(ModeTwoFlagParam, FlagLeaf)

public:
    // Starts from the setting's value and watches it.
    ModeTwoFlagParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *modeSetting);
    ~ModeTwoFlagParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool defaultValue() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    hmi::param::Leaf *m_modeSetting;
};
