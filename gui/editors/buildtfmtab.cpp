/*
 * Shows the TFM parameters of a file's first full-matrix scan and computes the result when the
 * button is clicked. The click looks up the scan, checks box size and propagation mode, asks for a
 * path, then runs the job on a pool thread while a modal progress dialog keeps events flowing. The
 * parameter lock taken for the lookup and checks is released before the path is asked for. Errors,
 * a cancel and a run without frames end the click early; a written file is announced through
 * signalOpenFile even when it lacks frames.
 */
#include "gui/editors/buildtfmtab.h"

#include "gui/actions/activeobjects.h"
#include "gui/editors/choosetfmoutputfile.h"
#include "gui/editors/paramtreeview.h"
#include "gui/menudefinition/applicationmenudefinition.h"

#include "compute/tfm/tfmbuilder.h"
#include "config/configroot.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/tfm/tfmbox.h"
#include "config/tfm/tfmconfig.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/values/enumtypedleaf.h"
#include "support/usermessages.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <exception>

namespace {

// Both limits are inclusive and both must hold in boxFits: a box of 4096 symmetric columns passes,
// one of 4097 is refused whatever its span.
constexpr int kMaxSymmetricColumns = 4096;
constexpr int kMaxBoxColumns = 1024;

// The scan the job reconstructs: the first one that records the full matrix.
// The caller holds the parameter lock.
KindTaggedNode *fullMatrixScanOf(const FileNode *file)
{
    const QList<KindTaggedNode *> scans = file->configRoot()->scans()->childListOf();
    for (KindTaggedNode *scan : scans) {
        if (dynamic_cast<FmcScanParams *>(scan->scanParameters()))
            return scan;
    }
    // Null stands for a file without such a scan; both callers test for it before they use the
    // scan.
    return nullptr;
}

// The cast is unchecked, so the scan must come from fullMatrixScanOf, whose dynamic_cast has
// proved the type of its parameters.
TfmConfig *tfmGroupOf(KindTaggedNode *scan)
{
    return static_cast<FmcScanParams *>(scan->scanParameters())->tfm();
}

// A box that cannot be counted (a zero or negative step) is too large as well.
bool boxFits(const TfmConfig *tfm)
{
    // An exception thrown while the box is built or counted becomes a plain refusal here, so the
    // click handler needs no error path of its own.
    try {
        const TfmBox box(tfm->roiMinIndex()->value(), tfm->roiMaxIndex()->value(), tfm->roiMinDepth()->value(),
                         tfm->roiMaxDepth()->value(), tfm->roiIndexResolution()->value(),
                         tfm->roiDepthResolution()->value());
        return box.symmetricColumnCount() <= kMaxSymmetricColumns && box.symmetricColumnSpan() <= kMaxBoxColumns;
    } catch (const std::exception &) {
        return false;
    }
}

// The name of the first propagation mode's value. The click uses it twice: to refuse "None", and
// as the mode part of the proposed file name.
QString modeLabelOf(const TfmConfig *tfm)
{
    const auto *mode = tfm->propagationMode(0);
    return hmi::param::enumtypedleaf::valueName(qMetaTypeId<SeventeenWayChoiceC>(),
                                                hmi::param::EnumLeaf<SeventeenWayChoiceC>::valueCount,
                                                qint32(mode->value()));
}

QString noFrameComputedText(const QString &path, int frameCount, const QString &skipped)
{
    // tr fills %n from frameCount, and arg then puts the path in place of %1.
    QString text = BuildTFMTab::tr("No TFM frame of the %n frame(s) could be computed, so no file was written to %1.",
                                   nullptr, frameCount)
                       .arg(path);
    if (!skipped.isEmpty())
        text += QLatin1Char('\n') + skipped;
    return text;
}

QString lackingFramesText(const QString &path, int frameCount, const TfmDataFileResult &written, const QString &skipped)
{
    // The number told is the difference: with 10 frames and 7 written, the text says that 3 are
    // lacking. The path and the number go into one arg call, so a "%2" inside the path is not
    // taken for a placeholder.
    QString text = BuildTFMTab::tr("The TFM result file %1 lacks %2 of its %n frame(s).", nullptr, frameCount)
                       .arg(path, QString::number(frameCount - written.writtenFrames));
    if (!skipped.isEmpty())
        text += QLatin1Char('\n') + skipped;
    // Frames left out while writing are told apart from those the job skipped, whose reasons are
    // already in the skipped text.
    if (written.skippedFrames > 0)
        text += QLatin1Char('\n')
            + BuildTFMTab::tr("%n frame(s) not written: the source record lacks the record of a scan", nullptr,
                              written.skippedFrames);
    return text;
}

} // namespace

// The active objects are kept by reference, so they must outlive the tab.
BuildTFMTab::BuildTFMTab(const hmi::gui::ActiveObjects &active, QWidget *parent)
    : QWidget(parent)
    , m_active(active)
    , m_ptrTreeView(new hmi::gui::ParamTreeView(this, QStringLiteral("TFM Properties")))
    , m_ptrButton(new QPushButton(tr("Compute TFM"), this))
{
    setObjectName(QStringLiteral("tfmPropertiesTab"));
    m_ptrTreeView->setObjectName(QStringLiteral("tfmParameters"));
    m_ptrButton->setObjectName(QStringLiteral("computeTfm"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_ptrTreeView);
    layout->addWidget(m_ptrButton);
    connect(m_ptrButton, &QPushButton::clicked, this, &BuildTFMTab::onComputeTFM);
}

BuildTFMTab::~BuildTFMTab() = default;

void BuildTFMTab::setFileId(const QString &id)
{
    // Held to the end of the method, because the scan found here is still read for its path when
    // the rows are set.
    hmi::param::ParamLocker locker;
    FileNode *file = fileList()->typedChild(id);
    KindTaggedNode *scan = file ? fullMatrixScanOf(file) : nullptr;
    m_ptrTreeView->setFileId(id);
    if (!scan) {
        // An empty path list clears the rows of the file shown before.
        m_ptrTreeView->setParamPaths(QStringList());
        return;
    }
    const QString filePath = QStringLiteral("files/") + id;
    m_ptrTreeView->setParamPaths(hmi::gui::menuSectionParamPaths(QStringLiteral("TFM_properties"), filePath,
                                                                 QStringLiteral("%SCAN%"), scan->path()));
}

void BuildTFMTab::onComputeTFM()
{
    const QString fileId = m_active.activeFileId();
    if (fileId.isEmpty())
        return;
    FileNode *file = nullptr;
    KindTaggedNode *scan = nullptr;
    // The label leaves the locked block as a string, so the later steps need not read the mode
    // again.
    QString modeLabel;
    {
        hmi::param::ParamLocker locker;
        file = fileList()->typedChild(fileId);
        scan = file ? fullMatrixScanOf(file) : nullptr;
        if (!scan)
            return;
        const TfmConfig *tfm = tfmGroupOf(scan);
        if (!boxFits(tfm)) {
            showCriticalMessage(
                tr("Can't compute TFM: box is too large. Please decrease box width or raise X resolution."));
            return;
        }
        modeLabel = modeLabelOf(tfm);
    }
    // Checked before the file dialog, so the user is not asked for a path for a job that cannot
    // start.
    if (modeLabel == QLatin1String("None")) {
        showCriticalMessage(tr("Can't compute TFM: \"None\" is an invalid value as propagation mode. Please select a "
                               "valid propagation mode"));
        return;
    }
    const QString path = chooseTfmOutputFile(this, fileId, modeLabel);
    if (path.isEmpty())
        return;

    // The job lives on this stack frame while a pool thread runs it. No path may leave the method
    // between the start of the run and future.result() below.
    hmi::TFMBuilder job(file, scan);
    QProgressDialog dialog(this);
    dialog.setObjectName(QStringLiteral("tfmProgress"));
    dialog.setWindowModality(Qt::ApplicationModal);
    QFutureWatcher<QString> watcher;
    // Connected before setFuture, so the end of even a very short job is not missed. The reset
    // hides the dialog, which ends its exec().
    connect(&watcher, &QFutureWatcher<QString>::finished, &dialog, &QProgressDialog::reset);
    // The cancel call runs at once on the user-interface thread, while run() may still be working
    // on the pool thread.
    connect(&dialog, &QProgressDialog::canceled, &job, &hmi::TFMBuilder::cancel, Qt::DirectConnection);
    // Signals the job emits on the pool thread are queued to the dialog, which lives on the
    // user-interface thread, and are handled by the event loop of exec().
    connect(&job, &hmi::TFMBuilder::progress, &dialog, &QProgressDialog::setValue);
    connect(&job, &hmi::TFMBuilder::numberOfStepsChanged, &dialog, &QProgressDialog::setMaximum);
    connect(&job, &hmi::TFMBuilder::textLabelChanged, &dialog, &QProgressDialog::setLabelText);
    const QFuture<QString> future = QtConcurrent::run(QThreadPool::globalInstance(), &job, &hmi::TFMBuilder::run);
    watcher.setFuture(future);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A job that has already ended needs no dialog. One that ends just after this test still
    // closes it, since the watcher's signal is delivered inside exec().
    if (!future.isFinished())
        dialog.exec();
    // Waits for the run to end. The dialog may close earlier, on a cancel or when its maximum is
    // reached, and the job must not be destroyed or read before then.
    const QString error = future.result();
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        postUserMessage(UserMessage::Critical, tr("TFM computing") + QLatin1String(":\n") + error);
        return;
    }
    // Tested after the error, so a run that was cancelled but also failed is still reported. A
    // plain cancel ends silently and writes nothing.
    if (job.isCancelled())
        return;
    const int frameCount = int(job.frames().size());
    if (job.done() == 0) {
        showWarningMessage(noFrameComputedText(path, frameCount, job.skippedFramesText()));
        return;
    }
    const TfmDataFileResult written = job.saveFile(path);
    if (!written.succeeded()) {
        showCriticalMessage(written.error);
        return;
    }
    // Only a warning: the file exists with the frames that could be written, and it is opened all
    // the same.
    if (written.writtenFrames < frameCount)
        showWarningMessage(lackingFramesText(path, frameCount, written, job.skippedFramesText()));
    emit signalOpenFile(path);
}
