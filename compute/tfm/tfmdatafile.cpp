#include "compute/tfm/tfmdatafile.h"

#include "compute/tfm/tfmimageblock.h"
#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/tfmscanparams.h"
#include "config/tfm/roiboxnode.h"
#include "config/tfm/roilengthleaves.h"
#include "config/tfm/tfmbox.h"
#include "config/tfm/tfmconfig.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/files/filereplacement.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kFocusedEverywhere = 5;

QString tfmFileText(const char *text)
{
    return QCoreApplication::translate("TfmDataFile", text);
}

// The temporary node of the list of open files, removed however the writer
// ends; its export store is deleted unless it was closed complete.
class TemporaryFileNode
{
public:
    TemporaryFileNode()
        : m_ptrNode(static_cast<FileNode *>(fileList()->append(FileNode::typeName())))
    {
        if (!m_ptrNode)
            throw std::runtime_error(tfmFileText("no file can be opened").toStdString());
    }
    ~TemporaryFileNode()
    {
        if (!m_complete)
            m_ptrNode->discardExportStore();
        fileList()->remove(m_ptrNode);
    }
    TemporaryFileNode(const TemporaryFileNode &) = delete;
    TemporaryFileNode &operator=(const TemporaryFileNode &) = delete;

    FileNode *node() const { return m_ptrNode; }
    void setComplete() { m_complete = true; }

private:
    FileNode *m_ptrNode;
    bool m_complete = false;
};

template <typename Leaf, typename Value>
void setIfDifferent(Leaf *leaf, Value value)
{
    if (std::abs(double(leaf->value()) - double(value)) > 1e-9)
        leaf->setValue(value);
}

// The leaf's own comparison takes a step with a third decimal for the
// rounded one; the result holds the step its images were computed on.
template <typename Catalogue>
void storeGridStep(Catalogue *leaf, double step)
{
    // The group builds its steps as these leaves.
    if (leaf->value() != step)
        static_cast<RoiResolutionLeaf<Catalogue> *>(leaf)->storeGridStep(step);
}

// The result's scan at the index becomes a TFM scan of the source scan's
// box, frames and first mode.
void adaptConfigurationForTfm(ConfigRoot *result, ConfigRoot *source, int scanIndex)
{
    auto *sourceScan = static_cast<KindTaggedNode *>(source->scans()->childAt(scanIndex));
    auto *fmc = sourceScan ? dynamic_cast<FmcScanParams *>(sourceScan->scanParameters()) : nullptr;
    auto *scan = static_cast<KindTaggedNode *>(result->scans()->childAt(scanIndex));
    if (!fmc || !scan)
        throw std::invalid_argument(tfmFileText("the scan %1 is no full-matrix scan").arg(scanIndex).toStdString());
    scan->scanParameters()->userType()->setValue(TfmScanUserType);
    // The new type replaces the scan element.
    scan = static_cast<KindTaggedNode *>(result->scans()->childAt(scanIndex));
    auto *params = scan ? dynamic_cast<TfmScanParams *>(scan->scanParameters()) : nullptr;
    if (!params)
        return;
    // The images are whole: the widest aperture, focused everywhere.
    params->receptionAperture()->setValue(AllElementsAperture);
    params->focalisation()->setValue(SixWayChoiceB(kFocusedEverywhere));
    const TfmConfig *from = fmc->tfm();
    TfmConfig *to = params->tfm();
    // Far ends first, so that no bound is held by its partner's old value.
    setIfDifferent(to->roiMaxIndex(), from->roiMaxIndex()->value());
    setIfDifferent(to->roiMinIndex(), from->roiMinIndex()->value());
    setIfDifferent(to->roiMaxDepth(), from->roiMaxDepth()->value());
    setIfDifferent(to->roiMinDepth(), from->roiMinDepth()->value());
    // The steps the images were computed on, which the grid rounds.
    const TfmBox box = from->roiBox()->box();
    storeGridStep(to->roiIndexResolution(), box.xGridStep());
    storeGridStep(to->roiDepthResolution(), box.zGridStep());
    to->roiLastScanFrame()->setValue(from->roiLastScanFrame()->value());
    to->roiFirstScanFrame()->setValue(from->roiFirstScanFrame()->value());
    to->roiLastIndexFrame()->setValue(from->roiLastIndexFrame()->value());
    to->roiFirstIndexFrame()->setValue(from->roiFirstIndexFrame()->value());
    to->propagationMode(0)->setValue(from->propagationMode(0)->value());
    // Each image column is stored as a beam of one sample per box row.
    if (auto *sampleCount = dynamic_cast<hmi::param::Leaf *>(scan->findChild(QStringLiteral("manualSampleCount"))))
        sampleCount->setValueText(QString::number(to->roiBox()->box().rowCount()));
}

} // namespace

TfmDataFileResult writeTfmDataFile(FileNode *source, int scanIndex, const std::vector<TfmFrameItem> &frames,
                                   const QString &path)
{
    hmi::param::ParamLocker locker;
    TfmDataFileResult result;
    const auto fail = [&result, &path](const QString &reason) {
        result.error = tfmFileText("The TFM result file %1 could not be written: %2").arg(path, reason);
        result.writtenFrames = 0;
        return result;
    };
    try {
        // Staged beside the target with the mode a new file gets, or the
        // mode of the file it replaces.
        FileReplacement replacement(path);
        TemporaryFileNode written;
        ConfigRoot *config = written.node()->configRoot();
        hmi::param::XmlSnapshot(source->configRoot()).restoreInto(config);
        adaptConfigurationForTfm(config, source->configRoot(), scanIndex);
        written.node()->openExportStore(replacement.stagedPath());
        FrameStore *store = written.node()->secondaryFrameStore();
        const float scale = tfmSampleScale(frames);
        const auto scanCount = quint32(config->scans()->childCount());
        QByteArray record;
        for (const TfmFrameItem &item : frames) {
            if (item.image.rows() == 0)
                continue;
            const QByteArray bytes = source->frameStore()->readFrame(qint64(item.key));
            if (!buildTfmResultRecord(bytes, item.image, scale, quint32(scanIndex), scanCount, record)) {
                ++result.skippedFrames;
                continue;
            }
            store->writeFrame(qint64(item.key), record);
            ++result.writtenFrames;
        }
        if (result.writtenFrames == 0)
            return fail(tfmFileText("no frame holds an image"));
        written.node()->writeExportStore();
        store->flush();
        if (!store->isOpen())
            return fail(tfmFileText("the file could not be completed"));
        store->close(false);
        replacement.commit();
        written.setComplete();
    } catch (const std::exception &failure) {
        return fail(QString::fromStdString(failure.what()));
    }
    return result;
}
