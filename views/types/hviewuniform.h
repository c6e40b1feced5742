#pragma once

#include "views/types/hviewbeamtop.h" // base class

#include "param/enums/viewtype.h" // the type id

// The beam top view (view-type id 26): as the beam top view with table
// export, every frame of the file from above, but without an export; it
// places points through the beams' near and far points, keeps its interface
// culling equal to that of the view its data source lies on, and takes the
// amplitude of its data source's first point as the level below which its
// picture shows the threshold colour. Zooming stays off. GUI thread only,
// but for the render steps.
class HViewUniform : public HViewBeamTop
{
    Q_OBJECT

public:
    static constexpr int typeId = BeamTopViewType;
    // The level of an amplitude in per cent: times levelPercent times
    // levelFullScale, as a 16-bit sample level.
    static constexpr double levelPercent = 0.01;
    static constexpr double levelFullScale = 32768.0;
    // The change flag that the source view's culling raises.
    static constexpr int displaySettingsFlag = 3;

    // An empty data-source name makes the view create its own layer.
    HViewUniform(const QString &fileKey, const QString &scanKey, const QString &dataSourceName = QString());
    ~HViewUniform() override;

    // The 16-bit level of an amplitude already scaled: halves round upward
    // (-2.5 gives -2, 2.5 gives 3), values beyond the 16-bit range stop at
    // its ends, and a NaN gives 0.
    static qint16 sampleLevel(double scaled);

    // The amplitude (5), with the file key and the data source's name.
    QList<DataDimension> dataDimensions() const override;
    // Under the view lock: the data mapping set up anew, the table laid out
    // and the level taken from the data source's first point.
    void rebuildDataMapping();
    // Copies the interface culling of the view that the data source lies
    // on, when it differs and the leaf is free; a failure is logged and
    // copies nothing.
    void refreshCulling();

public slots:
    void displaySettingsChanged();

protected:
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    void resizeContentHook() override;
    // The scan positions; their sample range on a file of two encoded axes
    // counting the scan axis.
    void scanRange(float &start, float &end) override;

private:
    // The table laid out, its index window the frames of a line.
    void layoutTable();
    // The level of the data source's first point, under the parameter
    // lock; a source without points keeps the level.
    void takeLevel();
    void subscribeSources();
    hmi::param::Param *sourceView() const;
};
