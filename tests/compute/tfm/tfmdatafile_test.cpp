// The TFM result file written from the job's images of a data file written
// with the program's own writers: it opens again as a recording whose TFM
// scan holds the images, its records laid out as the readers take them, its
// samples scaled by one rule, and a failure leaves no file behind and an
// existing one as it was.

#include "compute/tfm/tfmbuilder.h"
#include "compute/tfm/tfmdatafile.h"
#include "compute/tfm/tfmimageblock.h"
#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tfmscanparams.h"
#include "config/tfm/tfmconfig.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"

#include "fmcdatafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

namespace {

using hmi::TFMBuilder;
using hmi::param::ParamLocker;

// Reads an unsigned little-endian 32-bit word at a byte offset, whatever the host's byte order.
// The caller must make sure that four bytes lie there; the offset needs no alignment.
quint32 wordAt(const char *bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes + offset);
}

// Runs the job once in SetUp, so that each test starts from finished images and exercises only the
// writing. Derived fixtures change the source file through configureWrittenFile() and
// writtenFrame(), and the job here then runs on what they wrote.
class TfmDataFileTest : public FmcDataFileTest
{
protected:
    void SetUp() override
    {
        FmcDataFileTest::SetUp();
        // A failed ASSERT in the base's SetUp returns only from that method, so without this check
        // the job would be run on a file that was not set up.
        if (HasFatalFailure())
            return;
        TFMBuilder::releaseKeptTables();
        job.reset(new TFMBuilder(file, scan()));
        ASSERT_EQ(job->run(), QString());
        // The tests count on an image for every frame, so a partial job stops them here.
        ASSERT_EQ(job->done(), fmcdatafile::kFrames);
    }
    void TearDown() override
    {
        // The job was built on the file and its scan, so it goes before the base fixture takes
        // them down.
        job.reset();
        TFMBuilder::releaseKeptTables();
        FmcDataFileTest::TearDown();
    }

    // Hidden files are listed too, so that a temporary file with a leading dot would be noticed.
    // QDir sorts by name, which lets two listings be compared directly.
    QStringList folderEntries() const
    {
        return QDir(pathOf(QString())).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<TFMBuilder> job;
};

TEST_F(TfmDataFileTest, theResultOpensAgainAsATfmScanWhoseBrightestSampleIsTheReflector)
{
    const QString path = pathOf(QStringLiteral("weld_Mode-LL.utdata"));
    // Counted before the save, so that a node the writer left open would show as one more child.
    const int openFiles = fileList()->childCount();
    QStringList labels;
    // Connected after the job has run, so the list holds only the labels of the save.
    QObject::connect(job.get(), &TFMBuilder::textLabelChanged, job.get(),
                     [&labels](const QString &label) { labels.append(label); });
    const TfmDataFileResult written = job->saveFile(path);
    EXPECT_EQ(labels, QStringList(QStringLiteral("Saving file...")));
    ASSERT_TRUE(written.succeeded()) << written.error.toStdString();
    EXPECT_EQ(written.writtenFrames, fmcdatafile::kFrames);
    EXPECT_EQ(written.skippedFrames, 0);
    EXPECT_EQ(fileList()->childCount(), openFiles) << "the writer's node is gone";
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("weld.utdata"), QStringLiteral("weld_Mode-LL.utdata")}))
        << "no temporary file is left";

    FileNode *result = fileList()->openFile(path);
    ASSERT_NE(result, nullptr);
    ParamLocker locker;
    // The result keeps the number of scans of its source, and the TFM scan stands at index 0,
    // where the FMC scan was.
    ASSERT_EQ(result->configRoot()->scans()->childCount(), file->configRoot()->scans()->childCount());
    auto *scanNode = static_cast<KindTaggedNode *>(result->configRoot()->scans()->childAt(0));
    EXPECT_EQ(scanNode->scanParameters()->userType()->value(), TfmScanUserType);
    auto *tfmScan = dynamic_cast<TfmScanParams *>(scanNode->scanParameters());
    ASSERT_NE(tfmScan, nullptr);
    EXPECT_EQ(tfmScan->focalisation()->value(), SixWayChoiceB(5));
    const TfmConfig *from = fmc()->tfm();
    const TfmConfig *to = tfmScan->tfm();
    EXPECT_DOUBLE_EQ(to->roiMinIndex()->value(), from->roiMinIndex()->value());
    EXPECT_DOUBLE_EQ(to->roiMaxIndex()->value(), from->roiMaxIndex()->value());
    EXPECT_DOUBLE_EQ(to->roiMinDepth()->value(), from->roiMinDepth()->value());
    EXPECT_DOUBLE_EQ(to->roiMaxDepth()->value(), from->roiMaxDepth()->value());
    EXPECT_DOUBLE_EQ(to->roiIndexResolution()->value(), from->roiIndexResolution()->value());
    EXPECT_DOUBLE_EQ(to->roiDepthResolution()->value(), from->roiDepthResolution()->value());
    EXPECT_EQ(to->propagationMode(0)->value(), from->propagationMode(0)->value());
    EXPECT_EQ(to->roiFirstScanFrame()->value(), from->roiFirstScanFrame()->value());
    EXPECT_EQ(to->roiLastScanFrame()->value(), from->roiLastScanFrame()->value()) << "the result's last frame";
    // The source's own range must be unchanged as well; otherwise the comparison before it could
    // pass with both files altered alike.
    EXPECT_EQ(from->roiLastScanFrame()->value(), fmcdatafile::kFrames - 1);

    FrameStore *store = result->frameStore();
    ASSERT_EQ(store->frameCount(), fmcdatafile::kFrames);
    const auto rows = quint32(writtenSetup.box().rowCount());
    const auto columns = quint32(writtenSetup.box().columnCount());
    auto *sampleCount = dynamic_cast<hmi::param::Leaf *>(scanNode->findChild(QStringLiteral("manualSampleCount")));
    ASSERT_NE(sampleCount, nullptr);
    EXPECT_EQ(sampleCount->valueText(), QString::number(rows)) << "one sample a box row";
    // The opened file derives its counts from the box and the steps, while the records carry their
    // own. The two must agree for the samples to fall on the right pixels.
    EXPECT_EQ(to->roiDepthPointCount(), int(rows)) << "the opened result counts the rows of its box";
    EXPECT_EQ(to->roiIndexPointCount(), int(columns));
    // Taken over all frames, because one scale serves the whole file: only the frame with the
    // largest pixel has to reach full scale, and the others may stay below it.
    qint16 strongest = 0;
    for (int k = 0; k < fmcdatafile::kFrames; ++k) {
        SCOPED_TRACE(k);
        const QByteArray bytes = store->readFrame(k);
        const QByteArray sourceBytes = file->frameStore()->readFrame(k);
        const FrameRecord record(bytes);
        const GroupHeader block = record.findGroup(0);
        ASSERT_FALSE(block.isNull());
        EXPECT_EQ(wordAt(bytes.constData(), 56), columns) << "k at 56";
        // The mask 0x1fffff keeps the low 21 bits and drops the upper 11 bits of the word.
        EXPECT_EQ(wordAt(bytes.constData(), 28) & 0x1fffffu, rows) << "n in the 21 bits at 28";
        // The index takes 16 bits from bit 11 up, so the shift drops the 11 bits below it and the
        // mask those above.
        EXPECT_EQ((wordAt(bytes.constData(), 16) >> 11) & 0xffffu, 0u) << "the scan's index";
        EXPECT_EQ(wordAt(bytes.constData(), 4), 1u) << "the scan count";
        // The source word is compared without its top two bits while the written one is not
        // masked, so those two bits must be 0 in the result.
        EXPECT_EQ(wordAt(bytes.constData(), 0), wordAt(sourceBytes.constData(), 0) & 0x3fffffffu);
        for (const int offset : {8, 12})
            EXPECT_EQ(wordAt(bytes.constData(), offset), wordAt(sourceBytes.constData(), offset)) << offset;
        // 256 bytes of header, 16 for each column and 2 for each pixel: 10 rows by 20 columns
        // would give 256 + 320 + 400 = 976.
        EXPECT_EQ(block.recordSize(), 256u + 16u * columns + 2u * rows * columns);
        // The used size equals that of the one block, so nothing follows the image in the record.
        EXPECT_EQ(record.usedSize(), qint64(block.recordSize()));
        // The samples column after column, each from the top.
        Eigen::Matrix<qint16, Eigen::Dynamic, Eigen::Dynamic> samples(rows, columns);
        // A beam of the block is a column of the image and a sample of it is a row, hence the
        // column in the outer loop and the offset of 2 bytes a row.
        for (quint32 c = 0; c < columns; ++c) {
            for (quint32 r = 0; r < rows; ++r)
                samples(r, c) = qFromLittleEndian<qint16>(block.beamSamples(c) + 2 * r);
        }
        Eigen::Index row = 0;
        Eigen::Index column = 0;
        strongest = std::max(strongest, samples.maxCoeff(&row, &column));
        const QPoint expected = pixelOf(fmcdatafile::reflectorOf(k));
        EXPECT_LE(std::abs(int(row) - expected.y()), 1);
        EXPECT_LE(std::abs(int(column) - expected.x()), 1);
    }
    EXPECT_EQ(strongest, qint16(16376)) << "the file's strongest pixel is at full scale";
}

TEST_F(TfmDataFileTest, theSamplesFollowOneScaleForTheWholeFile)
{
    // Makes an image of one row from the given pixels. The key is 0 throughout, as the scale
    // depends on the pixels alone.
    const auto itemOf = [](std::initializer_list<float> pixels) {
        TfmImage image(1, Eigen::Index(pixels.size()));
        Eigen::Index i = 0;
        for (const float pixel : pixels)
            image(0, i++) = pixel;
        return TfmFrameItem{0, image};
    };
    // With the floor of 1, a largest pixel of 0.5 is stored as 8188; divided by 0.5 instead, the
    // scale would be 32752 and a weak file would be stretched to full scale. In the last case the
    // empty image and the -3 must not count, so 8 alone sets the scale to 2047.
    const struct
    {
        const char *what;
        std::vector<TfmFrameItem> frames;
        float scale;
    } scales[] = {
        {"no image", {}, 16376.0f},
        {"a largest pixel below 1 counts as 1", {itemOf({0.5f, 0.25f})}, 16376.0f},
        {"the largest over every image",
         {itemOf({2.0f}), TfmFrameItem{1, TfmImage()}, itemOf({8.0f, -3.0f})},
         16376.0f / 8.0f},
    };
    for (const auto &c : scales) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(tfmSampleScale(c.frames), c.scale);
    }
    // 0.99 at a scale of 10 is 9.9 and becomes 9, not 10. Negative pixels and NaN share the sample
    // 32753, above the 16376 of full scale, so it can't be taken for an amplitude. NaN needs its
    // own case because it fails every comparison, a test for being below 0 included.
    const struct
    {
        const char *what;
        float pixel;
        float scale;
        qint16 sample;
    } samples[] = {
        {"zero", 0.0f, 16376.0f, 0},
        {"the largest", 8.0f, 16376.0f / 8.0f, 16376},
        {"truncated", 0.99f, 10.0f, 9},
        {"negative: no value", -0.5f, 16376.0f, 32753},
        {"not a number: no value", std::numeric_limits<float>::quiet_NaN(), 16376.0f, 32753},
    };
    for (const auto &c : samples) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tfmSample(c.pixel, c.scale), c.sample);
    }
}

TEST_F(TfmDataFileTest, anEmptyImageGivesNoRecord)
{
    // A copy, so that emptying an image leaves the job's frames as they are.
    std::vector<TfmFrameItem> frames = job->frames();
    frames[2].image = TfmImage();
    const QString path = pathOf(QStringLiteral("three.utdata"));
    const TfmDataFileResult written = writeTfmDataFile(file, 0, frames, path);
    ASSERT_TRUE(written.succeeded()) << written.error.toStdString();
    EXPECT_EQ(written.writtenFrames, 3);
    FrameStore store(path, FrameStore::OpenReadOnly);
    EXPECT_EQ(store.frameCount(), 3);
    // Three records are stored but under the numbers 0, 1 and 3: the frame without an image leaves
    // a gap and the later one is not renumbered.
    EXPECT_TRUE(store.readFrame(2).isEmpty());
}

TEST_F(TfmDataFileTest, aFailureLeavesNoFileAndKeepsAnExistingOne)
{
    // Permissions do not hold a test that runs as root back: a folder that is
    // a file, and a file size limit, fail for every user.
    QFile blocker(pathOf(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path below a plain file can't be created by any user, so the writer fails before it has
    // stored a frame.
    const QString inFile = pathOf(QStringLiteral("notafolder/result.utdata"));
    const TfmDataFileResult refused = writeTfmDataFile(file, 0, job->frames(), inFile);
    EXPECT_FALSE(refused.succeeded());
    EXPECT_TRUE(refused.error.contains(inFile)) << refused.error.toStdString();
    EXPECT_EQ(refused.writtenFrames, 0);

    const QString existing = pathOf(QStringLiteral("kept.utdata"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the result of an earlier run");
    // Closed before the writer runs, so that the old content is on the file and not in a buffer.
    old.close();
    const QStringList before = folderEntries();
    const int openFiles = fileList()->childCount();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered, to 16 KiB. The hard limit stays, since a process without
    // privileges could not raise it again afterwards.
    const rlimit small{16 * 1024, limit.rlim_max};
    // Ignored before the limit is set: by default this signal ends the process, and when it is
    // ignored the write that goes too far fails with EFBIG instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TfmDataFileResult full = writeTfmDataFile(file, 0, job->frames(), existing);
    // Both settings hold for the whole process, so they are put back before the result is checked.
    // Otherwise an early return would leave the later tests with the small limit.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(full.succeeded()) << "a disk that takes no more";
    EXPECT_TRUE(full.error.contains(existing)) << full.error.toStdString();
    // The system's reason, not Qt's "Unknown error" of a short write.
    EXPECT_TRUE(full.error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << full.error.toStdString();
    // Opened anew by its path, so this reads whatever file now has that name.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the result of an earlier run"));
    EXPECT_EQ(folderEntries(), before) << "no partial file";
    EXPECT_EQ(fileList()->childCount(), openFiles);
}

// Readable by the other users of a results folder: a new file has the mode
// the umask gives, a replaced file keeps the mode it had.
TEST_F(TfmDataFileTest, aNewResultHasTheUmasksModeAndAReplacedOneKeepsItsMode)
{
    // The mask is set here so that the expected mode doesn't depend on the environment: a file
    // created with 0666 gets 0644 under 022. It belongs to the process and is restored before the
    // checks that can return early.
    const mode_t previous = umask(022);
    const QString fresh = pathOf(QStringLiteral("fresh.utdata"));
    const TfmDataFileResult written = writeTfmDataFile(file, 0, job->frames(), fresh);
    const QString replaced = pathOf(QStringLiteral("replaced.utdata"));
    QFile old(replaced);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // 0640 differs from the 0644 a new file gets, so a kept mode can be told from a fresh one.
    ASSERT_EQ(chmod(QFile::encodeName(replaced).constData(), 0640), 0);
    const TfmDataFileResult again = writeTfmDataFile(file, 0, job->frames(), replaced);
    umask(previous);
    ASSERT_TRUE(written.succeeded()) << written.error.toStdString();
    ASSERT_TRUE(again.succeeded()) << again.error.toStdString();
    const auto modeOf = [](const QString &path) {
        // The keyword is needed because stat is also the name of a function.
        struct stat status
        {
        };
        EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
        // Keeps the permission bits and drops the file type that st_mode also holds.
        return status.st_mode & 0777;
    };
    EXPECT_EQ(modeOf(fresh), mode_t(0644));
    EXPECT_EQ(modeOf(replaced), mode_t(0640));
    // The old file was empty, so a size above 0 shows that it was really replaced.
    EXPECT_GT(QFileInfo(replaced).size(), 0);
}

TEST_F(TfmDataFileTest, framesWithoutAnImageWriteNoFile)
{
    std::vector<TfmFrameItem> frames = job->frames();
    // The entries stay in the list and only their images go, so the writer gets four frames with
    // nothing to store.
    for (TfmFrameItem &item : frames)
        item.image = TfmImage();
    const QString path = pathOf(QStringLiteral("empty.utdata"));
    const QStringList before = folderEntries();
    const TfmDataFileResult written = writeTfmDataFile(file, 0, frames, path);
    EXPECT_FALSE(written.succeeded());
    EXPECT_TRUE(written.error.contains(path)) << written.error.toStdString();
    // Neither an empty result nor a temporary file may remain.
    EXPECT_EQ(folderEntries(), before);
}

// A depth step of 0.005 mm is counted as 0.01 mm: the images are computed on
// that step, and the result file says so.
class ThirdDecimalStepTest : public TfmDataFileTest
{
protected:
    // Changes the step in the source file before the fixture's job runs, so the images and the
    // result both come from this setting.
    void configureWrittenFile(ConfigRoot *config) override
    {
        auto *params =
            dynamic_cast<FmcScanParams *>(static_cast<KindTaggedNode *>(config->scans()->childAt(0))->scanParameters());
        ASSERT_NE(params, nullptr);
        params->tfm()->roiDepthResolution()->setValue(0.005);
    }
};

TEST_F(ThirdDecimalStepTest, theImagesSpanTheBoxOnTheCountedStepAndTheResultNamesIt)
{
    // Rounded, because the quotient by 0.01 is seldom whole in binary; a cut could lose a row. A
    // span of 10 mm gives 1000 rows, where the raw step would give 2000.
    const int rows = int(std::lround((fmcdatafile::kMaxDepth - fmcdatafile::kMinDepth) / 0.01));
    ASSERT_EQ(job->frames().front().image.rows(), rows);
    for (int k = 0; k < fmcdatafile::kFrames; ++k) {
        SCOPED_TRACE(k);
        Eigen::Index row = 0;
        Eigen::Index column = 0;
        job->frames()[std::size_t(k)].image.maxCoeff(&row, &column);
        const double depth = fmcdatafile::reflectorOf(k).y();
        // Within 0.1 mm, as the peaks of the coarser grid; on the raw step
        // it would lie twice as deep.
        EXPECT_LE(std::abs(row - std::lround((depth - fmcdatafile::kMinDepth) / 0.01)), 10) << "the reflector's row";
    }
    const QString path = pathOf(QStringLiteral("fine.utdata"));
    const TfmDataFileResult written = writeTfmDataFile(file, 0, job->frames(), path);
    ASSERT_TRUE(written.succeeded()) << written.error.toStdString();
    FileNode *result = fileList()->openFile(path);
    ASSERT_NE(result, nullptr);
    ParamLocker locker;
    auto *scanNode = static_cast<KindTaggedNode *>(result->configRoot()->scans()->childAt(0));
    auto *tfmScan = dynamic_cast<TfmScanParams *>(scanNode->scanParameters());
    ASSERT_NE(tfmScan, nullptr);
    // The result must name the step the images were computed on. With 0.005 in it, the box would
    // not match the number of rows stored.
    EXPECT_DOUBLE_EQ(tfmScan->tfm()->roiDepthResolution()->value(), 0.01);
    EXPECT_EQ(tfmScan->tfm()->roiDepthPointCount(), rows);
}

// The written file with a second scan after the FMC scan, whose group
// record is copied; frame 1 lacks it.
class TwoScanFileTest : public TfmDataFileTest
{
protected:
    void configureWrittenFile(ConfigRoot *config) override
    {
        ASSERT_NE(config->scans()->append(BeamScan::typeName()), nullptr);
    }
    QByteArray writtenFrame(int frame) const override
    {
        // The 2 matches the group count of the record appended below, so both groups agree on how
        // many scans the frame has.
        QByteArray bytes = fullMatrixRecord(fmcdatafile::reflectorOf(frame), 2);
        const int size = bytes.size();
        if (frame != 1) {
            // 3 beams of 10 samples, with values that depend on the frame: frame 2 holds 200 to
            // 229 and frame 3 holds 300 to 329. A group copied from the wrong frame would
            // therefore differ.
            std::vector<qint16> samples(3 * 10);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = qint16(100 * frame + int(i));
            GroupRecordWriter::Group group;
            group.groupNumber = 1;
            group.groupCount = 2;
            group.scanPosition = frame;
            group.beamCount = 3;
            group.samplesPerBeam = 10;
            GroupRecordWriter::append(bytes, group, samples.data());
        }
        // Frame 1 is padded by the size of the group it lacks, so that all records have one
        // length: 256 of header, 3 beam headers of 16 and 60 bytes of samples are 364.
        return frame == 1 ? bytes.leftJustified(size + 256 + 3 * 16 + 60, '\0') : bytes;
    }
};

TEST_F(TwoScanFileTest, theOtherScansGroupRecordsAreTheSourcesByteForByte)
{
    const QString path = pathOf(QStringLiteral("two.utdata"));
    const TfmDataFileResult written = writeTfmDataFile(file, 0, job->frames(), path);
    ASSERT_TRUE(written.succeeded()) << written.error.toStdString();
    // Frame 1 has an image, but it is left out whole and counted, as its record could not hold
    // both scans.
    EXPECT_EQ(written.writtenFrames, fmcdatafile::kFrames - 1);
    EXPECT_EQ(written.skippedFrames, 1) << "frame 1 lacks the second scan's group record";
    FrameStore store(path, FrameStore::OpenReadOnly);
    EXPECT_EQ(store.frameCount(), fmcdatafile::kFrames - 1);
    for (const int k : {0, 2, 3}) {
        SCOPED_TRACE(k);
        const QByteArray bytes = store.readFrame(k);
        const QByteArray sourceBytes = file->frameStore()->readFrame(k);
        const GroupHeader copied = FrameRecord(bytes).findGroup(1);
        const GroupHeader original = FrameRecord(sourceBytes).findGroup(1);
        ASSERT_FALSE(copied.isNull());
        ASSERT_FALSE(original.isNull());
        // The comparison covers the whole group record, headers included, so a field rewritten on
        // the way would show as well as a changed sample.
        EXPECT_EQ(QByteArray(copied.data(), int(copied.recordSize())),
                  QByteArray(original.data(), int(original.recordSize())));
        EXPECT_EQ(wordAt(bytes.constData(), 4), 2u) << "the image block counts both scans";
    }
}

} // namespace
