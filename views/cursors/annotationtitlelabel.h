#pragma once

#include "views/cursors/cursorlabel.h" // base class

#include <QString>

class HViewCursor;

// The title of an annotation rectangle: its layer's name, drawn above the
// box's top edge, or inside the box when the edge lies near the view's top.
class AnnotationTitleLabel : public CursorLabel
{
public:
    AnnotationTitleLabel(HViewCursor *cursor, const QString &id);
    ~AnnotationTitleLabel() override;

    void draw(QPainter *painter) override;

private:
    HViewCursor *const m_ptrCursor;
    const QString m_id;
};
