#pragma once

#include "document/checks/configcheck.h" // base class

// Fails while a scan of kind 1 or 6 fires a number of elements at once that
// its two sides cannot give: those kinds only come down to a lower maximum,
// so the number they hold may lie outside what the sides now allow. The
// other kinds follow their maximum and are not judged.
class ElementWindowCheck : public ConfigCheck
{
    HMI_PARAM_TYPE(ElementWindowCheck, ConfigCheck)

public:
    ElementWindowCheck(hmi::param::Param *parent, const QString &name);
    ~ElementWindowCheck() override;

    QString elementTypeName() const override { return typeName(); }
    static QString label();
    QString displayName() const override { return label(); }
    QStringList scanMessages(const QString &scanName) override;

protected:
    bool recompute() override;
    void watchElementMembers(hmi::param::Param *list) override;
};
