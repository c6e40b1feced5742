#pragma once

#include "views/framework/hview.h" // the stage list, held by value

#include "document/stages/framedecoder.h"   // held by value
#include "document/stages/frameselection.h" // held by value

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class ChunkedStageReader;
class GridSettings;
class QObject;
class QProgressDialog;
class SampleStage;
class SampleBlock;

// One CSV export of a beam top view: the table of every frame of the file,
// read and decoded in chunks on threads of the export's own (each through a
// frame reader and the view's decoder of its own) and gathered, on the GUI
// thread, by the view's image stage in the frames' order, each line handed
// on as soon as it is whole, so that it is written while the threads read
// on; the progress dialog that shows how many frames it has gathered; and
// the file the table goes to. The view owns it and deletes it when the
// export is done, when another export replaces it and with itself.
class HViewTangoExport
{
public:
    // The stages are the view's decoder and image stage. The dialog runs
    // from 0 to the frames, without a parent and without a cancel button,
    // and stays open at its end until the export deletes it.
    HViewTangoExport(const QString &path, int frames, const HView::StageList &stages);
    ~HViewTangoExport();
    HViewTangoExport(const HViewTangoExport &) = delete;
    HViewTangoExport &operator=(const HViewTangoExport &) = delete;

    using LineReceiver = std::function<void(const SampleBlock &line)>;

    // The image stage's progress straight to the progress slot (its
    // signature as SLOT gives it).
    void connectTo(QObject *receiver, const char *progressSlot);
    // The settings of the reading, the decoder and the image stage.
    void apply(const FrameSelection &source, const FrameDecoder &decode, const GridSettings &image);
    // Shows the dialog at 0 and reads the frames: the image stage starts
    // first, then takes the decoded frames in order, and hands each line of
    // its table to the receiver, in order, once it is whole. Throws what the
    // reading or the receiver throws, once every reading thread has ended.
    void run(const LineReceiver &receiver);
    // The lines that the last run handed on.
    qint64 linesHandedOn() const { return m_linesHandedOn; }
    // True at the first call of a run and then once intervalMs have passed
    // since the call that last said true: the dialog's events need not run
    // for every frame.
    bool eventsDue(int intervalMs);

    const QString &path() const { return m_path; }
    QProgressDialog *dialog() const { return m_ptrDialog.get(); }

private:
    const QString m_path;
    const HViewStageDescriptor *const m_decoderStage;
    std::unique_ptr<QProgressDialog> m_ptrDialog;
    // The image stage.
    std::unique_ptr<SampleStage> m_ptrTable;
    std::unique_ptr<ChunkedStageReader> m_ptrReader;
    FrameSelection m_source;
    FrameDecoder m_decode;
    // Set for the time of a run.
    LineReceiver m_lineReceiver;
    qint64 m_linesHandedOn = 0;
    QElapsedTimer m_sinceEvents;
};
