#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

#include <QPointer>

namespace hmi {
namespace param {
class ParamRef;
} // namespace param
} // namespace hmi

// What a reference slot designates, for the user: the text of the
// designated entry while it is valid and enabled, else a fixed text.
class ReferenceSlotText : public Parameter::InspectionReferenceSlotText
{
    HMI_PARAM_TYPE(ReferenceSlotText, Parameter::InspectionReferenceSlotText)

public:
    // The entry's child whose text is shown.
    static const QString &textPath();
    static QString unavailableText();

    ReferenceSlotText(hmi::param::Param *parent, const QString &name, hmi::param::ParamRef *target);
    ~ReferenceSlotText() override;

protected:
    bool recompute() override;

private:
    QPointer<hmi::param::ParamRef> m_target;
};
