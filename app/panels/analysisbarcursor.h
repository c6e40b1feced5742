#pragma once

#include "app/panels/analysisbar.h" // base class
#include "app/panels/cursorbarspec.h"

class LayerProperties;

// The replay bar of one cursor of a view: it edits the position leaf that
// the cursor kind designates, of the cursor at the description's place among
// the layers that read the view. A gate (kind 5) has no replay.
class AnalysisBarCursor : public AnalysisBar
{
    Q_OBJECT

public:
    AnalysisBarCursor(const CursorBarSpec &description, QWidget *parent, const QString &objectName,
                      bool showPlayButton);
    ~AnalysisBarCursor() override;

    const CursorBarSpec &description() const { return m_description; }

    // The leaf of the layer's first point that the kind designates: the beam
    // of an angular cursor (3), the sample of a gate (5), the scan step of an
    // angular box (7), the index step of a rectangle box and of kind 8 (6
    // and 8); null for other kinds and a layer without points. The caller
    // holds the lock.
    static hmi::param::Leaf *positionLeaf(const LayerProperties &layer, int kind);

    // Null when the file, the view or the cursor is not there.
    hmi::param::Leaf *boundParam() const override;

private:
    CursorBarSpec m_description;
};
