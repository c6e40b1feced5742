#pragma once

#include "config/layers/axiskindid.h"
#include "views/cursors/cursorlabel.h" // base class

#include "param/core/param.h" // node() reads the guarded pointer

#include <QPoint>
#include <QPointer> // the node may go first
#include <QString>

class HViewCursor;

// The position or value readout of a one-point cursor: one reading of a
// point node of the cursor's layer, drawn along the view's bottom edge
// (side 0), its left edge (side 1) or beside the point (side 2). A label
// whose node is gone logs when asked to draw, and draws nothing.
class CursorPositionLabel : public CursorLabel
{
public:
    enum Side : int {
        alongHorizontalAxis = 0,
        alongVerticalAxis = 1,
        besidePoint = 2
    };
    // Between the layer's name and the reading.
    static const char *const nameSeparator;

    CursorPositionLabel(HViewCursor *cursor, const QString &id, hmi::param::Param *node, int side, int valueKind,
                        bool withLayerName);
    ~CursorPositionLabel() override;

    void draw(QPainter *painter) override;
    // Whether the text starts with the layer's name.
    void setWithLayerName(bool withLayerName) { m_withLayerName = withLayerName; }
    int valueKind() const { return m_valueKind; }

    // Where the text's baseline starts, for a view of the size; the caller
    // holds the parameter lock when the cursor is angular (kind 3), whose
    // label reads the scan kind.
    QPoint labelPosition(int width, int height, int scanKind) const;

    // Null once the node is destroyed.
    hmi::param::Param *node() const { return m_ptrNode.data(); }
    int side() const { return m_side; }
    bool withLayerName() const { return m_withLayerName; }

protected:
    HViewCursor *cursor() const { return m_ptrCursor; }
    const QString &cursorId() const { return m_id; }

private:
    QString readingText() const;

    HViewCursor *const m_ptrCursor;
    const QString m_id;
    QPointer<hmi::param::Param> m_ptrNode;
    const int m_side;
    const int m_valueKind;
    bool m_withLayerName;
};
