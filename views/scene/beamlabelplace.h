#pragma once

#include <QPointF>
#include <QString>

// One label of the circular ruler: its text (empty for the marker of a scan
// of few beams) and its place on the scene.
struct BeamLabelPlace
{
    QString text;
    QPointF at;
};
