#pragma once

#include "app/panels/analysisbar.h" // base class

// The replay bar of one leaf of the tree, named by its path from the root
// (a frame or beam setting of a scan).
class AnalysisBarParam : public AnalysisBar
{
    Q_OBJECT

public:
    AnalysisBarParam(const QString &path, QWidget *parent, const QString &objectName, bool showPlayButton);
    ~AnalysisBarParam() override;

    QString path() const { return m_path; }

    // Null when the path names no leaf.
    hmi::param::Leaf *boundParam() const override;

private:
    QString m_path;
};
