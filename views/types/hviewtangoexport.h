#pragma once

#include "views/framework/hview.h" // the stage list, held by value

#include <QElapsedTimer>
#include <QString>

#include <memory>

class FrameDecoder;
class FrameReaderSet;
class FrameSelection;
class GridSettings;
class QObject;
class QProgressDialog;

// One CSV export of a beam top view: a chain of its own, a frame reader and
// the view's stages, that computes the table of every frame of the file on
// the GUI thread, the progress dialog that shows how many frames it has
// read, and the file the table goes to. The view owns it and deletes it when
// the export is done, when another export replaces it and with itself.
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

    // The chain's table to the finished slot, the image stage's progress
    // straight to the progress slot (slot signatures as SLOT gives them).
    void connectTo(QObject *receiver, const char *finishedSlot, const char *progressSlot);
    // The settings of the reader, the decoder and the image stage.
    void apply(const FrameSelection &source, const FrameDecoder &decode, const GridSettings &image);
    // Shows the dialog at 0 and reads the frames: the image stage first,
    // then the reader. Throws what the reader throws.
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
    std::unique_ptr<QProgressDialog> m_ptrDialog;
    std::unique_ptr<FrameReaderSet> m_ptrChain;
    bool m_running = false;
    QElapsedTimer m_sinceEvents;
};
