#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewbeamtop.h"   // base class
#include "views/types/viewdataexport.h" // the export role, returned by value

#include <memory>

#include "param/enums/viewtype.h" // the type id

class HViewTangoExport;
class QProgressDialog;

// The beam top view with table export (view-type id 25): every frame of the
// file seen from above, the scan positions of its lines across, the index
// axis widened by the beams' extent down (the other way round in layout
// modes 2 and 3), each beam of each frame at its place, coloured by how
// strong its echo is, or where it lies while depthAmplitude is 1 (the depth
// flag of the data mapping). The table goes to a CSV file through the
// image-data exporter, in depth mode through the frame-table exporter,
// computed anew at one value a beam of each line by readers of its own (the
// frames read and decoded on several threads) while a progress dialog
// counts the frames. Zooming stays off. GUI thread only, but for the render
// steps and the export's readers.
class HViewTango : public HViewBeamTop
{
    Q_OBJECT

public:
    static constexpr int typeId = BeamTopTableViewType;
    // The change flag that the scan's beam geometry raises.
    static constexpr int beamGeometryFlag = 3;

    // An empty data-source name makes the view create its own layer.
    HViewTango(const QString &fileKey, const QString &scanKey, const QString &dataSourceName = QString());
    ~HViewTango() override;

    static const StageList &stages();

    // Exports the whole file's table to the file, through the exporter of
    // the depth flag (the frame-table exporter while it is set, with whether
    // the reference cursor is unset, else the image-data exporter), which
    // writes each line of the table as soon as the reading has made it
    // whole. True when the file was written; false, with one error line
    // naming the file and no file left, for a file without frames, a table
    // of more than the table stage's values, while another export runs,
    // when the reading fails or gives fewer lines, or when no exporter
    // writes it.
    bool exportToCsv(const QString &path);
    // The exporter role that exportToCsv asks for now: the table of depths
    // while the view shows depths.
    ViewDataExport::Role csvExportRole() const
    {
        return modeFlag() ? ViewDataExport::FrameTable : ViewDataExport::ImageData;
    }
    // Exists while an export runs, null otherwise.
    QProgressDialog *progressDialog() const;

    // Under the view lock: the data mapping set up anew and the table laid
    // out for the view's size.
    void rebuildDataMapping();

public slots:
    // The dialog shows the frames read, and the event loop runs for at most
    // exportEventsMs, not for user input: at the first and the last frame,
    // and between them once exportEventsIntervalMs have passed since they
    // last did (the bar repainted and the loop run for each of thousands of
    // frames slowed the export down). Without a dialog nothing happens.
    void slotExportProgress(int value);
    // The scan's beams moved: the profile and the table anew.
    void beamGeometryChanged();

signals:
    // After each export, with whether its file was written.
    void exportDone(bool written);

protected:
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The options' defaults, then the base's subscription with the scan's
    // beam geometry.
    void postConstructHook() override;
    void postConstructSlot1() override;
    void resizeContentHook() override;

public:
    static constexpr int exportEventsMs = 100;
    static constexpr int exportEventsIntervalMs = 20;

private:
    void applyOptionDefaults();

    std::unique_ptr<HViewTangoExport> m_ptrExport;
};
