#pragma once

#include "views/framework/hview.h" // the stage list, held by value

#include "document/stages/framedecoder.h"   // held by value
#include "document/stages/frameselection.h" // held by value

#include <QElapsedTimer>
#include <QString>

#include <memory>

class ChunkedStageReader;
class FrameReaderSet;
class GridSettings;
class QObject;
class QProgressDialog;

// One CSV export of a beam top view: the table of every frame of the file,
// read and decoded in chunks on threads of the export's own (each through a
// frame reader and the view's decoder of its own) and gathered, on the GUI
// thread, by the view's image stage in the frames' order; the progress
// dialog that shows how many frames it has gathered; and the file the table
// goes to. The view owns it and deletes it when the export is done, when
// another export replaces it and with itself.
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

    // The image stage's table to the finished slot, its progress straight
    // to the progress slot (slot signatures as SLOT gives them).
    void connectTo(QObject *receiver, const char *finishedSlot, const char *progressSlot);
    // The settings of the reading, the decoder and the image stage.
    void apply(const FrameSelection &source, const FrameDecoder &decode, const GridSettings &image);
    // Shows the dialog at 0 and reads the frames: the image stage starts
    // first, then takes the decoded frames in order. Throws what the
    // reading throws, once every reading thread has ended.
    void run();
    bool isRunning() const { return m_running; }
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
    // The image stage alone.
    std::unique_ptr<FrameReaderSet> m_ptrChain;
    std::unique_ptr<ChunkedStageReader> m_ptrReader;
    FrameSelection m_source;
    FrameDecoder m_decode;
    bool m_running = false;
    QElapsedTimer m_sinceEvents;
};
