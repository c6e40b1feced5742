#pragma once

#include "param/core/param.h"     // base class
#include "param/core/paramlist.h" // guarded member
#include "param/core/typepath.h"  // the type name and type path

#include <QPointer>

namespace hmi {
namespace param {

// A node that names the kind of the elements of a list kept elsewhere: its
// label and its second label carry the type name under which the list
// creates its elements. Without a list (none set, or the list destroyed) the
// texts carry an empty name.
class ListElementCaptions : public Param
{
    HMI_PARAM_TYPE(ListElementCaptions, Param)

public:
    ListElementCaptions(Param *parent, const QString &name, ParamList *list = nullptr);

    void setList(ParamList *list);
    ParamList *list() const { return m_ptrList.data(); }

    QString displayName() const override;
    QString translatedSecondText() const override;

private:
    QString listElementTypeName() const;

    QPointer<ParamList> m_ptrList;
};

} // namespace param
} // namespace hmi
