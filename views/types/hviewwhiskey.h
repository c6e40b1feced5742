#pragma once

#include "views/types/focallawgraphview.h" // base class

#include "param/enums/viewtype.h" // the type id

// The echo curve of the sensitivity calibration (view-type id 28): the
// strongest echo of every law that the scan's sensitivity gate covers,
// within the gate's band, on a level scale from 0 to the full scale, with
// the scan's reference amplitude as a solid line and the sensitivity
// tolerance around it as dashed lines. Serves scans of kinds 0, 1, 4
// and 6.
class HViewWhiskey : public FocalLawGraphView
{
    Q_OBJECT

public:
    static constexpr int typeId = FocalLawGraphViewType;

    HViewWhiskey(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewWhiskey() override;

protected:
    bool servesScanKind(int kind) const override;
    BandSettings bandSettings(KindTaggedNode &scan) const override;
    SizeSettings sizeSettings(KindTaggedNode &scan) const override;
    QList<hmi::param::Param *> watchedMembers(KindTaggedNode &scan) const override;
    bool fixesLevelRange() const override { return true; }
    void drawLevelLines(ViewGeometry &geometry, const LawGraphRecord &record) override;
};
