#pragma once

#include "gui/editors/textheaderview.h" // base class

// The header of the annotation table: the grouped header's captions in the
// upper half, and below them each column's own heading, so that the reader
// sees which reading a column holds.
class AnnotationHeaderView : public TextHeaderView
{
    Q_OBJECT

public:
    using TextHeaderView::TextHeaderView;

protected:
    void paintEvent(QPaintEvent *event) override;
};
