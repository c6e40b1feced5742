#pragma once

#include "views/types/hviewyankee.h" // base class

#include "param/enums/viewtype.h" // the type id

// The plain wedge-delay window view (view-type id 31): the wedge-delay
// window view whose pass of the windows draws only their picture, in every
// layout mode, whatever the view's settings add to it on the full view.
class HViewZulu : public HViewYankee
{
    Q_OBJECT

public:
    static constexpr int typeId = PlainWedgeDelayWindowViewType;

    HViewZulu(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewZulu() override;

protected:
    void renderPass0(RenderState *state) override;
};
