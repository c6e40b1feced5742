// How a view lays out the frames of its scan: the decoder's fields from the
// scan by kind and gate, the line counts of the packing view types, the
// re-layouts, the scan axis and the two vector builders, on the scans of a
// real open file.
#include "misfitscan.h"
#include "testview.h"
#include "views/framework/renderstagekind.h"

#include "document/live/livedatasource.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/holdlateststage.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/fmc/fmcscanparams.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/probeparamref.h"
#include "config/scan/profileextent.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanunits.h"
#include "config/scantypes/tfmscanparams.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/transmitreceivepairs.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramsys.h"
#include "param/enums/scankind.h"
#include "support/hexception.h"

#include "common/loggederrors.h"

#include <QVariant>

#include <cmath>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// A view type whose render mode is the stage kind of its first stage.
class LineView : public HView
{
public:
    // The stages given here decide the render mode. The journal may be null, in which case nothing
    // is noted.
    LineView(const QString &fileKey, const QString &scanKey, int viewType, const StageList &stages,
             QStringList *journal = nullptr)
        : HView(viewType, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(XAxisKind), Axis(ZAxisKind),
                QString(), stages)
        , m_ptrJournal(journal)
    {
    }
    // Shuts down here because a virtual call made from the base class's destructor would no longer
    // reach the overrides of this class.
    ~LineView() override { shutdown(); }

    // The stage kind is a template argument, so there is one pair of stages and one list for each
    // kind used. They are static and last to the end of the program, so the views can go on
    // pointing at them.
    template <int kind>
    static const StageList &stagesOfKind()
    {
        static const HViewStage<SoftwareGainStage, RenderStageKind(kind)> first;
        static const HViewStage<SoftwareGainStage, RenderStageKind(TestView::lastKind)> last;
        static const StageList list{&first, &last};
        return list;
    }

    // Not virtual and not called by name: a test hands it to the view as its mapping hook through
    // a member pointer.
    void noteHook() { note(QStringLiteral("hook")); }
    void refresh() override { note(QStringLiteral("refresh")); }

protected:
    void afterLayout() override { note(QStringLiteral("afterLayout")); }

private:
    void note(const QString &entry)
    {
        if (m_ptrJournal)
            m_ptrJournal->append(entry);
    }
    // Belongs to the test, not to the view. It has to outlive the view, so the tests declare it
    // first.
    QStringList *m_ptrJournal;
};

// Works on the first scan of the open file. The helpers change or read the scan under the lock and
// look it up by its key each time, so no pointer to it is kept between steps.
class HViewScanLayoutTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        OpenFileTest::SetUp();
        ParamLocker locker;
        scanKey = scans()->childAt(0)->objectName();
    }

    ScanList *scans() const { return file->configRoot()->scans(); }
    // The lock ends with the return, so a caller that reads on from the node takes its own lock
    // around the call.
    KindTaggedNode *scan() const
    {
        ParamLocker locker;
        return scans()->typedChild(scanKey);
    }
    // A child that is absent or no leaf gives null together with a failure that names the key. It
    // is an EXPECT because an ASSERT can stand only in a function that returns void.
    static Leaf *member(Param *node, const char *key)
    {
        auto *found = dynamic_cast<Leaf *>(node->child(QLatin1String(key)));
        EXPECT_NE(found, nullptr) << key;
        return found;
    }
    // A scan that already has the kind is left alone, so the result of the change is checked only
    // where there is one. A failed ASSERT leaves this helper, not the test that called it.
    void setKind(int kind)
    {
        ParamLocker locker;
        if (scan()->scanKind() != kind) {
            ASSERT_TRUE(scan()->scanParameters()->scanKind()->setKind(kind));
        }
    }
    // Writes through the generic leaf and reads the value back, so that a value the leaf refuses
    // or limits shows up here and not as a puzzling result later on.
    void setValue(Param *node, const char *key, const QVariant &value)
    {
        ParamLocker locker;
        Leaf *leaf = member(node, key);
        // An enumerated leaf is given its choice as an unsigned number; other leaves get the value
        // as it came.
        leaf->setValueFromVariant(leaf->isEnumerated() ? QVariant(value.toUInt()) : value);
        if (leaf->isEnumerated()) {
            ASSERT_EQ(leaf->integerValue(), value.toInt()) << key;
        } else {
            // Serves switches as well as numbers, because a QVariant turns true into 1.0 on both
            // sides.
            ASSERT_EQ(leaf->variantValue().toDouble(), value.toDouble()) << key;
        }
    }
    // Follows the scan's reference to its receiving probe; the element states switched by the
    // tests are those of this probe.
    ProbeConfig *receivingProbe() const
    {
        ParamLocker locker;
        return scan()->scanParameters()->probeNameRx()->target();
    }
    int intOf(const char *key) const
    {
        ParamLocker locker;
        return member(scan(), key)->integerValue();
    }

    QString scanKey;
};

} // namespace

// Fills one decoder for each case and compares it with the values of the scan it was filled from,
// so the expected numbers follow the open file and are not fixed here.
TEST_F(HViewScanLayoutTest, FillsTheDecoderByScanKindAndGate)
{
    // The sub-sampling choice 0 of a kind-4 scan sets its pairs flag.
    constexpr int pairsOn = 0;
    // A choice that leaves the pairs flag off, as the check of computedFlagB below confirms.
    constexpr int pairsOff = 8;
    struct Case
    {
        int kind;
        bool gate;
        int subSampling; // -1 leaves the scan's own
    };
    const Case cases[] = {{0, false, -1},
                          {0, true, -1},
                          {TfmScanKind, false, pairsOff},
                          {TfmScanKind, true, pairsOn},
                          {TfmScanKind, false, pairsOn},
                          {FmcScanKind, true, -1},
                          {FmcScanKind, false, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " gate " << c.gate << " sub-sampling "
                                        << c.subSampling);
        setKind(c.kind);
        if (c.subSampling >= 0)
            setValue(scan(), "subSamplingSelector", c.subSampling);
        // The gate's values are written in the cases without a gate too. The zeros expected for
        // those cases then show that a gate that is off is not copied at all.
        setValue(scan(), "iftActive", c.gate);
        setValue(scan(), "iftGateStart", 2.0);
        setValue(scan(), "iftGateRange", 3.0);
        setValue(scan(), "iftGateThreshold", 25.0);
        setValue(scan(), "gain", 12.5);
        if (c.kind == TfmScanKind) {
            // Two elements of the receiving probe are off.
            ParamLocker locker;
            // With two elements off, a table that simply marks each element as on does not pass.
            ElementStateNode *states = receivingProbe()->elementStates();
            states->setElement(1, false);
            states->setElement(3, false);
        }
        TestView view(fileKey, scanKey);
        FrameDecoder decoder;
        // Fields outside the scan's kind keep what they held.
        decoder.fixedBeamCount = -7;
        // Only the kind-4 scan may overwrite this mark, and only the FMC scan the one before it.
        decoder.firstSelectionBit = -9;
        view.fillScanLayout(decoder);
        // A complete fill logs nothing, so errors are the first thing to look at if a check below
        // fails.
        EXPECT_EQ(takeLoggedErrors(), QStringList());

        ParamLocker locker;
        KindTaggedNode *element = scan();
        const int beams = element->beamCount();
        const int perBeam = intOf("computedIntH");
        EXPECT_EQ(decoder.groupNumber, intOf("computedIntA"));
        EXPECT_FALSE(decoder.copySamples);
        EXPECT_EQ(decoder.beamCountCap, beams);
        EXPECT_DOUBLE_EQ(decoder.gainDb, 12.5);
        EXPECT_EQ(decoder.multiplexed, c.kind == TfmScanKind);
        const bool pairs = c.kind == TfmScanKind && c.subSampling == pairsOn;
        // The flag is on for an FMC scan as well, but beams are selected only for the pairs of a
        // kind-4 scan, so the flag alone does not decide it.
        EXPECT_EQ(member(element, "computedFlagB")->variantValue().toBool(), pairs || c.kind == FmcScanKind);
        EXPECT_EQ(decoder.selectBeams, pairs);
        EXPECT_EQ(decoder.fixedLayout, c.kind == FmcScanKind);
        if (c.kind == TfmScanKind) {
            EXPECT_EQ(decoder.firstSelectionBit, intOf("firstActiveElementTx"));
            EXPECT_EQ(decoder.selectedBeamCount, intOf("usableElementCountTx"));
            // With pairs each beam is counted once per beam again: 16 beams of 500 samples make
            // 8000 samples without pairs and 128000 with them.
            EXPECT_EQ(decoder.expectedSampleCount, beams * perBeam * (pairs ? beams : 1));
            // The element table: one bit per element position of the probe.
            const ElementStateNode *states = receivingProbe()->elementStates();
            // Position 1 was switched off above, so this fails if the table was never filled from
            // the probe's states.
            ASSERT_FALSE(decoder.beamSelection[1]);
            for (int position = 0; position < FrameDecoder::kSelectionBits; ++position) {
                if (decoder.beamSelection[size_t(position)] != states->elementOn(position)) {
                    ADD_FAILURE() << "element position " << position;
                    // One failure is enough; a shifted table would otherwise report a long row of
                    // positions.
                    break;
                }
            }
            if (pairs) {
                // A cast to a reference throws std::bad_cast when the structure is of another
                // type, where a cast to a pointer would give null.
                auto &tfm = dynamic_cast<TfmScanParams &>(*element->scanParameters());
                const unsigned all = countTransmitReceivePairs(tfm.acquisitionSetup()->elementSet());
                // The square root of the number of pairs, cut to a whole number: 256 pairs give
                // 16, and 300 give 17.
                EXPECT_EQ(decoder.extraScansPerBeam, int(std::sqrt(double(all))));
            } else {
                EXPECT_EQ(decoder.extraScansPerBeam, decoder.selectedBeamCount);
            }
        } else {
            EXPECT_EQ(decoder.firstSelectionBit, -9);
        }
        if (c.kind == FmcScanKind) {
            auto &fmc = dynamic_cast<FmcScanParams &>(*element->scanParameters());
            EXPECT_EQ(decoder.fixedBeamCount, fmc.tfmComputedCountFirst());
            EXPECT_EQ(decoder.fixedSamplesPerBeam, fmc.tfmComputedCountSecond());
            // Counts by the first computed count of the scan's structure and not by its beam
            // count, unlike the other kinds.
            EXPECT_EQ(decoder.expectedSampleCount, fmc.tfmComputedCountFirst() * perBeam);
        } else {
            EXPECT_EQ(decoder.fixedBeamCount, -7);
            if (c.kind == 0) {
                EXPECT_EQ(decoder.expectedSampleCount, beams * perBeam);
            }
        }

        const GateSettings &gate = decoder.syncGate;
        EXPECT_EQ(gate.enabled, c.gate);
        EXPECT_EQ(decoder.alignOnSync, c.gate);
        if (c.gate) {
            // The rate that is left after sub-sampling; the gate's times have to be turned into
            // positions among those samples.
            const double rate =
                member(element, "samplingRate")->variantValue().toDouble() / intOf("effectiveSubSamplingFactor");
            // At 50 million samples a second, a start of 2.0 microseconds is sample 100 and a
            // range of 3.0 is 150 samples, so the window ends at 250.
            const int first = int(2.0 / scanunits::kMicrosecondsPerSecond * rate + HView::sampleRounding);
            EXPECT_EQ(gate.windowStart, first);
            // The range is made whole by itself and then added to the whole start. Converting the
            // sum of both times in one step could end the window one sample off.
            EXPECT_EQ(gate.windowEnd,
                      int(rate * (3.0 / scanunits::kMicrosecondsPerSecond) + HView::sampleRounding) + first);
            // The scan gives the threshold in percent, 25.0 here; the decoder gets it as a whole
            // number on the full scale of the samples.
            EXPECT_EQ(gate.threshold, qRound(25.0 * HView::thresholdPercentScale * HView::thresholdFullScale));
            EXPECT_EQ(gate.detectionMode, GateSettings::CrossingDetection);
        } else {
            EXPECT_EQ(gate.windowStart, 0);
            EXPECT_EQ(gate.windowEnd, 0);
            EXPECT_EQ(gate.threshold, 0);
        }
        // These two hold with and without a gate; the layout sets neither from the scan.
        EXPECT_EQ(gate.targetPosition, 0);
        EXPECT_FALSE(gate.rectified);
    }
}

TEST_F(HViewScanLayoutTest, CountsLinesByRenderModeAndViewType)
{
    setKind(FmcScanKind);
    const int beams = scan()->beamCount();
    // With a single beam, one line per beam could not be told from the one line of the other
    // render modes.
    ASSERT_GT(beams, 1) << "a scan whose beam count shows";

    struct Case
    {
        int renderMode;
        int viewType;
        int layoutMode;
        int width;
        int height;
        int lineCount;
        // -1 stands for a field the rule leaves alone, so the mark set before the call is expected
        // there.
        int lastIndex;   // -1: not written
        // Besides -1 for not written, -2 stands for a count that depends on the file's index axis
        // and is only checked to be at least 1.
        int sampleCount; // -1: not written
    };
    const Case cases[] = {
        // Outside render modes 3 and 4 every view type has one line.
        {1, 28, 0, 50, 40, 1, -1, -1},
        {1, 26, 0, 50, 40, 1, -1, -1},
        {3, 28, 0, 50, 40, beams, -1, -1},
        {4, 31, 2, 50, 40, beams, -1, -1},
        // View type 26 takes the extent across its lines, at least 1.
        {3, 26, 0, 50, 40, 40, 39, 40},
        {3, 26, 2, 50, 40, 50, 49, 50},
        {3, 26, 2, 0, 40, 1, 0, 1},
        // The scan-axis rule spreads the lines over the pixels.
        {3, 25, 0, 50, 40, 40, 39, -2},
        {3, 25, 3, 50, 40, 50, 49, -2},
        // Other view types keep what they had.
        {3, 7, 0, 50, 40, 77, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "render mode " << c.renderMode << " view type " << c.viewType << " layout "
                                        << c.layoutMode);
        // The render mode comes from a template argument, so the number of the case has to be
        // turned into a type by hand. A further mode in the table needs a branch here.
        std::unique_ptr<LineView> view;
        if (c.renderMode == 1)
            view = std::make_unique<LineView>(fileKey, scanKey, c.viewType, LineView::stagesOfKind<1>());
        else if (c.renderMode == 3)
            view = std::make_unique<LineView>(fileKey, scanKey, c.viewType, LineView::stagesOfKind<3>());
        else
            view = std::make_unique<LineView>(fileKey, scanKey, c.viewType, LineView::stagesOfKind<4>());
        ViewGeometry &geometry = view->geometry();
        geometry.layoutMode = c.layoutMode;
        geometry.width = c.width;
        geometry.height = c.height;
        // Marks that no rule gives for these sizes: a line count of 77, a last index of -5 and a
        // sample count of 555 show which fields a rule left untouched.
        geometry.lineCount = 77;
        geometry.lastIndex = -5;
        view->dataMapping().sampleCount = 555;
        view->updateLineCount();
        EXPECT_EQ(geometry.lineCount, c.lineCount);
        // Where lines are spread over pixels, the last index is one less than their number: 40
        // lines end at 39. For the layout modes tested, mode 0 takes the height of 40 and modes 2
        // and 3 the width of 50.
        EXPECT_EQ(geometry.lastIndex, c.lastIndex == -1 ? -5 : c.lastIndex);
        if (c.sampleCount == -2) {
            // Not a plain scan: the index axis with the beams' width.
            EXPECT_GE(view->dataMapping().sampleCount, 1u);
        } else {
            EXPECT_EQ(view->dataMapping().sampleCount, c.sampleCount == -1 ? 555u : quint32(c.sampleCount));
        }
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

// The lines are the steps that fit the range, at most one per pixel and at least 1. Of 1000 steps
// on 640 pixels 640 lines remain and the view counts as decimated; 300 steps fit and stay 300.
TEST_F(HViewScanLayoutTest, TheRangeRuleBoundsTheLinesByStepsAndPixels)
{
    struct Case
    {
        double low;
        double high;
        double step;
        int height;
        int lineCount;
        bool decimated;
    };
    // The limits may come in as no number at all. Neither that nor an infinite quotient may be
    // turned into an int, which C++ leaves undefined, so both have to end in one line.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.0, 1.5, 1.0, 640, 2, false}, // 1.5 steps are two lines
        {0.0, 1.5, 1.0, 0, 1, true},    // no pixels: one line
        {0.0, 1000.0, 1.0, 640, 640, true},  {0.0, 300.0, 1.0, 640, 300, false},
        {0.0, 0.5, 1.0, 640, 1, false},  // fewer than two steps
        {0.0, 10.0, 0.0, 640, 1, false}, // no step
        {0.0, 10.0, -1.0, 640, 1, false},    {nan, 10.0, 1.0, 640, 1, false},
        {0.0, 1e300, 1e-300, 640, 1, false}, // no finite number of steps
    };
    // One view serves all the cases, so a field that a call failed to write would still hold the
    // result of the case before.
    TestView view(fileKey, scanKey);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high << " by " << c.step);
        view.geometry().height = c.height;
        view.setLineCountFromRange(c.low, c.high, c.step);
        EXPECT_EQ(view.geometry().lineCount, c.lineCount);
        EXPECT_EQ(view.geometry().firstIndex, 0);
        EXPECT_EQ(view.geometry().lastIndex, c.lineCount - 1);
        EXPECT_EQ(view.geometry().decimated, c.decimated);
        EXPECT_EQ(view.dataMapping().sampleCount, quint32(c.lineCount));
    }
}

TEST_F(HViewScanLayoutTest, TheBoxViewsCountTheLinesOfTheirDataSource)
{
    // View type 9 spans the first coordinates of points 0 and 2, view
    // type 10 the second ones of points 0 and 1.
    struct Case
    {
        int viewType;
        int lineCount;
    };
    setKind(FmcScanKind);
    // By the values below, type 9 spans 1.0 to 11.0, which is 10 / 0.5 = 20 lines, and type 10
    // spans 2.0 to 6.0, which is 4 / 0.5 = 8. Other pairs of points would give other counts.
    const Case cases[] = {{9, 20}, {10, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.viewType);
        LineView view(fileKey, scanKey, c.viewType, LineView::stagesOfKind<3>());
        {
            ParamLocker locker;
            auto *layer = dynamic_cast<LayerProperties *>(view.dataSourceNode());
            ASSERT_NE(layer, nullptr);
            // Type 9 reads point 2, so the source needs three points.
            ASSERT_TRUE(layer->pointCount()->resize(3));
            const double first[] = {1.0, 3.0, 11.0};
            const double second[] = {2.0, 6.0, 9.0};
            for (int i = 0; i < 3; ++i) {
                layer->axes().first()->setValue(*layer->point(i), first[i]);
                layer->axes().second()->setValue(*layer->point(i), second[i]);
            }
            // Brings the pending changes to an end before they are read. They may also be
            // rejected, so the two assertions below make sure that the coordinates were taken.
            hmi::param::ParamSys::commitOrRejectPending();
            ASSERT_DOUBLE_EQ(layer->axes().first()->value(*layer->point(2)), 11.0);
            ASSERT_DOUBLE_EQ(layer->axes().second()->value(*layer->point(1)), 6.0);
        }
        // More pixels than either case has lines, so that a limit by pixels cannot hide the count.
        view.geometry().height = 100;
        view.geometry().lineStep = 0.5;
        view.updateLineCount();
        EXPECT_EQ(view.geometry().lineCount, c.lineCount);
    }
    // A source without the points writes the error line and counts nothing.
    LineView bare(fileKey, scanKey, 9, LineView::stagesOfKind<3>());
    // The count has to stay at this value when the source lacks the point that the rule needs.
    bare.geometry().lineCount = 5;
    bare.geometry().lineStep = 0.5;
    bare.updateLineCount();
    EXPECT_EQ(bare.geometry().lineCount, 5);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("The line count of view")));
}

// The index axis, widened by the extent of the beams, gives the sample count, and the share of the
// beams in that width gives the fan's fraction of the height. A plain scan takes 1 as its width.
TEST_F(HViewScanLayoutTest, TheFanRuleTakesTheIndexAxisAndTheBeamWidth)
{
    struct Case
    {
        int kind;
        bool plain;
    };
    const Case cases[] = {{FmcScanKind, false}, {PlainScanKind, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        setKind(c.kind);
        LineView view(fileKey, scanKey, 6, LineView::stagesOfKind<3>());
        double width = 0.0;
        int span = 1;
        int beams = 0;
        {
            ParamLocker locker;
            beams = scan()->beamCount();
            auto *table = dynamic_cast<ProbeDependentArrayParam *>(scan()->child(QStringLiteral("beamGeometryTable")));
            ASSERT_NE(table, nullptr);
            // The change of kind above can leave the table out of date, so it is brought up to
            // date before its profile is read.
            table->updateIfNeeded();
            width = profileMaxExtent(table->profile()) - profileMinExtent(table->profile());
            EncoderAxisConfig *index = file->configRoot()->encoders()->indexAxis();
            // The sum is cut to a whole number and kept at 1 or more, since the fraction below
            // divides by it. An axis from 0 to 100 with beams 31.5 wide gives 131.
            span = std::max(1, int(index->stopValue() - index->startValue() + width));
            // The view has to take this start as the origin of its range, 4.0.
            setValue(view.viewParams()->options(), dataviewoptionkeys::frameStart, 4);
        }
        view.geometry().height = 60;
        view.updateLineCount();
        EXPECT_EQ(view.geometry().lineCount, beams);
        EXPECT_DOUBLE_EQ(view.geometry().rangeOrigin, 4.0);
        const quint32 d = c.plain ? 1u : quint32(span);
        EXPECT_EQ(view.dataMapping().sampleCount, c.plain ? 1u : d);
        // With beams 31.5 wide, a span of 131 and a height of 60 this is about 14.4. A plain scan
        // divides by 1 and so gets the width times 60.
        EXPECT_FLOAT_EQ(view.geometry().fanFraction, float(width / (c.plain ? 1 : span) * 60));
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

// Each variant first sizes the buffer words from the old line count, then counts the lines anew
// and sizes the value buffer from the new count.
TEST_F(HViewScanLayoutTest, RelayoutsSizeTheValueBufferFromTheNewLineCount)
{
    struct Case
    {
        const char *variant;
        void (HView::*relayout)();
        // Wider than the mapping's own frame count, so that the limit itself can stand in the
        // table.
        qint64 frames;
        int viewType;     // 26: 40 lines, 28: a line per beam
        int previous;     // from the old line count of 3
        bool byBeams;     // the entries per line
        bool copiesCount; // the mapping's sample count becomes the line count
    };
    // The first variant makes 3 * 7 * 2 = 42 words from the old lines and 40 * 7 = 280 values from
    // the new ones. The other two make 3 * 2 = 6 words, whatever the frames, and take their
    // entries per line from the beams or from the frames.
    const Case cases[] = {
        {"frames per line", &HView::relayoutFramesPerLine, 7, 26, 3 * 7 * 2, false, true},
        {"beams per line", &HView::relayoutBeamsPerLine, 7, 28, 3 * 2, true, false},
        {"frames per line, twin", &HView::relayoutFramesPerLineTwin, 7, 28, 3 * 2, false, true},
        // A value buffer beyond the limit is refused, not allocated.
        {"too many frames", &HView::relayoutFramesPerLine, HView::maxLineBufferEntries, 26, -1, false, true},
    };
    setKind(FmcScanKind);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.variant);
        QStringList journal;
        LineView view(fileKey, scanKey, c.viewType, LineView::stagesOfKind<3>(), &journal);
        view.geometry().height = 40;
        view.geometry().lineCount = 3;
        // Cut to the largest value the field can hold; a plain conversion would wrap round to a
        // small count that passes the limit.
        view.dataMapping().frameCount = quint32(std::min<qint64>(c.frames, std::numeric_limits<quint32>::max()));
        // Set by hand apart from the scan's own beam count, so the entries per line and the number
        // of lines cannot be confused.
        view.dataMapping().beamCount = 5;
        view.dataMapping().sampleCount = 99;
        (view.*c.relayout)();
        const int lines = c.viewType == 26 ? 40 : scan()->beamCount();
        // Also holds for the refused case: the lines are counted before the size of the buffer is
        // checked.
        EXPECT_EQ(view.geometry().lineCount, lines);
        if (c.previous >= 0) {
            EXPECT_EQ(view.geometry().palette.buffer.size(), lines * (c.byBeams ? 5 : 7));
            EXPECT_EQ(view.lineBufferWords(), c.previous);
            EXPECT_EQ(journal, QStringList{QStringLiteral("afterLayout")});
            EXPECT_EQ(view.dataMapping().sampleCount, c.copiesCount ? quint32(lines) : 99u);
        } else {
            // A refusal leaves no buffer and does not call afterLayout(), so the view type is not
            // told of a layout that did not take place.
            EXPECT_TRUE(view.geometry().palette.buffer.isEmpty());
            EXPECT_TRUE(journal.isEmpty());
            EXPECT_TRUE(tookLoggedError(QStringLiteral("beyond the limit")));
        }
    }
}

TEST_F(HViewScanLayoutTest, VectorBuildersScaleAnglesAndReadTheBeamRecords)
{
    const QVector<float> values{0.0f, 90.0f, -45.0f, 180.0f};
    // The factor is applied in double and the result narrowed to float afterwards, as the expected
    // values below do it too.
    const QVector<float> scaled = HView::scaledValues(values);
    ASSERT_EQ(scaled.size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_FLOAT_EQ(scaled[i], float(double(values[i]) * HView::beamAngleNumerator / HView::beamAngleDenominator));
    EXPECT_TRUE(HView::scaledValues({}).isEmpty());

    setKind(FmcScanKind);
    // Held to the end of the test, because the records are compared in place and not copied.
    ParamLocker locker;
    auto *table = dynamic_cast<BeamRecordTable *>(scan()->child(QStringLiteral("beamRecords")));
    ASSERT_NE(table, nullptr);
    const QVector<float> words = HView::beamRecordValues(scan());
    // One value for each record, in the order of the table. It is the double that begins 160 bytes
    // after the start of the record's transmit field, so a change to the layout of the record
    // changes what is read here.
    ASSERT_EQ(words.size(), table->records().size());
    ASSERT_FALSE(words.isEmpty());
    for (int i = 0; i < words.size(); ++i)
        EXPECT_EQ(words[i], float(reinterpret_cast<const double *>(&table->records()[i].transmit)[20]));
}

// The file's two settings, encoded or not and data or not, decide where the scan axis comes from:
// not at all, from the frames, from the encoder, or from the frames placed on the encoder's axis.
TEST_F(HViewScanLayoutTest, TheScanAxisFollowsTheEncodersAndTheFrames)
{
    struct Case
    {
        const char *what;
        int setup;
        bool data;
    };
    const Case cases[] = {{"unencoded configuration", 0, false},
                          {"unencoded data", 0, true},
                          {"encoded configuration", 1, false},
                          {"encoded data", 1, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EncodersConfig *encoders = file->configRoot()->encoders();
        {
            ParamLocker locker;
            encoders->setup()->setValue(FourWayChoiceK(c.setup));
            // Both settings are made before the view is built, so that it knows the file in this
            // state from the start.
            file->configRoot()->acquisitionDataFlag()->setValue(c.data);
        }
        QStringList journal;
        LineView view(fileKey, scanKey, 3, LineView::stagesOfKind<1>(), &journal);
        // The cast turns a member of the derived class into one of the base class. Calling it is
        // defined only on an object that really is a LineView, as it is here.
        view.setMappingHook(static_cast<HView::MappingOperation>(&LineView::noteHook));
        {
            ParamLocker locker;
            // 12 frames from frame 3 on; the numbers expected below are built from these two.
            view.viewParams()->setFrameCount(12);
            setValue(view.viewParams()->options(), dataviewoptionkeys::frameStart, 3);
        }
        DataMapping &mapping = view.dataMapping();
        // Marks that differ from what a refresh writes, so that a field left alone can be told
        // from one set anew.
        mapping.encodedAxisCount = 9;
        mapping.scanAxisStart = -1.0;
        mapping.scanAxisEnd = -1.0;
        mapping.frameCount = 0;
        const DataMapping before = mapping;
        view.refreshScanAxis();

        // The encoder accessors take the lock themselves.
        const EncoderAxisConfig *scanAxis = encoders->scanAxis();
        const EncoderAxisConfig *index = encoders->indexAxis();
        EXPECT_EQ(mapping.encodedAxisCount, quint32(encoders->encodedAxisCount()));
        if (c.setup == 0 && !c.data) {
            // Only the count of encoded axes is refreshed.
            EXPECT_EQ(mapping.scanAxisStart, before.scanAxisStart);
            EXPECT_EQ(mapping.frameCount, 0u);
            EXPECT_TRUE(journal.isEmpty());
            // Leaves out the second refresh as well, since the hook is not called in this case in
            // the first place.
            continue;
        }
        EXPECT_EQ(journal, QStringList{QStringLiteral("hook")});
        EXPECT_EQ(mapping.frameCount, 12u);
        EXPECT_EQ(mapping.indexAxisCount, 1u);
        if (c.setup == 0) {
            EXPECT_EQ(mapping.firstFrameIndex, 3);
            EXPECT_DOUBLE_EQ(mapping.scanAxisStep, HView::unencodedScanStep);
            EXPECT_DOUBLE_EQ(mapping.scanAxisStart, 3 * HView::unencodedScanStep);
            // Here the end lies one step behind the last frame, at 3 + 12 = 15 steps, while
            // encoded data end on their last frame.
            EXPECT_DOUBLE_EQ(mapping.scanAxisEnd, (3 + 12) * HView::unencodedScanStep);
            EXPECT_EQ(mapping.positionCount,
                      quint32(file->configRoot()->inspection()->encodedFrameCount()->integerValue()));
        } else {
            const double step = scanAxis->stepValue();
            const double origin = scanAxis->startValue();
            EXPECT_DOUBLE_EQ(mapping.scanAxisStep, step);
            EXPECT_EQ(mapping.axisFlag, 1);
            EXPECT_EQ(mapping.positionCount, quint32(scanAxis->positionCountValue()));
            // A configuration has no frames to start from, so the chosen frame start is ignored
            // and the whole encoder axis is shown.
            EXPECT_EQ(mapping.firstFrameIndex, c.data ? 3 : 0);
            if (c.data) {
                EXPECT_DOUBLE_EQ(mapping.scanAxisStart, 3 * step + origin);
                // 12 frames have 11 steps between them: with a step of 1 and an origin of 0 the
                // axis runs from 3 to 14.
                EXPECT_DOUBLE_EQ(mapping.scanAxisEnd, 3 * step + origin + 11 * step);
            } else {
                EXPECT_DOUBLE_EQ(mapping.scanAxisStart, origin);
                // The last position of the axis and not one behind it, hence one step less than
                // there are positions.
                EXPECT_DOUBLE_EQ(mapping.scanAxisEnd, (scanAxis->positionCountValue() - 1) * step + origin);
            }
            EXPECT_DOUBLE_EQ(mapping.indexAxisStart, index->startValue());
            EXPECT_DOUBLE_EQ(mapping.indexAxisStep, index->stepValue());
            EXPECT_DOUBLE_EQ(mapping.indexAxisEnd, index->stopValue());
            // New encoder axes call for a new layout, which the refresh only marks as due and does
            // not carry out.
            EXPECT_TRUE(view.isLayoutPending());
        }
        // The same frames again change nothing that needs the hook.
        journal.clear();
        // The hook is for changes only, so a second refresh on unchanged settings must not call
        // it.
        view.refreshScanAxis();
        EXPECT_TRUE(journal.isEmpty());
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(HViewScanLayoutTest, ResetAndRelayoutActsOnlyOnceLaidOut)
{
    // A chain that takes the file's pushed frames, for the thread to run.
    static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> image;
    QStringList journal;
    // The journal stands before the view, so it still exists when the view shuts down. The two
    // stages are static and outlast them both.
    LineView view(fileKey, scanKey, 3, HView::StageList{&decoder, &image}, &journal);
    view.raiseLayoutFlag();
    // Sets the buffer to 8 entries of 1, so it shows whether the reset touched it.
    view.geometry().palette.buffer.fill(1, 8);
    view.resetAndRelayout();
    // Looks the flag up afresh at each call and under the lock, so it can serve before and after
    // the view is laid out.
    auto flag = [&view]() {
        ParamLocker locker;
        return dynamic_cast<Leaf *>(view.changeFlag(HView::layoutFlag))->variantValue().toBool();
    };
    // The flag is taken down even when the view has no layout yet; the buffer and the view type
    // are left alone in that case.
    EXPECT_FALSE(flag());
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(view.geometry().palette.buffer.size(), 8);

    view.geometry().width = 30;
    view.geometry().height = 20;
    // With a size set, this brings the view to its first layout, which the assertion below
    // confirms before the second half relies on it.
    view.resizeContent();
    ASSERT_TRUE(view.acceptsFrames());
    // Drops what the first layout noted, so that the entries below come from the reset alone.
    journal.clear();
    view.raiseLayoutFlag();
    view.resetAndRelayout();
    EXPECT_FALSE(flag());
    // In this order: the view type has to know the new layout before it is refreshed.
    EXPECT_EQ(journal, (QStringList{QStringLiteral("afterLayout"), QStringLiteral("refresh")}));
    EXPECT_TRUE(view.geometry().palette.buffer.isEmpty());
    // The memory is given back, which an empty buffer alone would not show, since an emptied
    // vector can keep its allocation.
    EXPECT_EQ(view.geometry().palette.buffer.capacity(), 0);
}

TEST_F(HViewScanLayoutTest, AScanOfAnotherStructureThanItsKindRaisesTheProgramsException)
{
    // A kind-4 scan casts its structure only for its pairs, which the
    // sub-sampling choice 0 sets.
    for (const int kind : {TfmScanKind, FmcScanKind}) {
        SCOPED_TRACE(kind);
        QString misfitKey;
        {
            ParamLocker locker;
            // A scan that reports the kind but has another structure behind it. It is put among
            // the file's scans so that the view can find it by its key.
            auto *misfit = new MisfitScan(scans(), QStringLiteral("misfit%1").arg(kind), kind);
            misfitKey = misfit->objectName();
            if (kind == TfmScanKind)
                setValue(misfit, "subSamplingSelector", 0);
        }
        TestView view(fileKey, misfitKey);
        FrameDecoder decoder;
        // The failed cast must not leave as std::bad_cast; callers are to meet the program's own
        // exception type.
        EXPECT_THROW(view.fillScanLayout(decoder), HException);
        // The log line is checked for the FMC kind alone; for the other one the exception is the
        // whole check.
        if (kind == FmcScanKind) {
            EXPECT_TRUE(tookLoggedError(QStringLiteral("is incomplete: std::bad_cast")));
        }
    }
}

TEST_F(HViewScanLayoutTest, AFailureBeforeThePairsIsCriticalAndTheLayoutGoesOn)
{
    setKind(TfmScanKind);
    // The gate is filled after the element table, so with the gate on it shows whether the layout
    // went on behind the failure.
    setValue(scan(), "iftActive", true);
    {
        // A probe without an element on has no element table.
        ParamLocker locker;
        // Without any words no element is on, and the element table cannot be made.
        receivingProbe()->elementStates()->setValue(ElementStateNode::Words{});
    }
    TestView view(fileKey, scanKey);
    FrameDecoder decoder;
    // Returns normally: unlike a structure that does not fit its kind, this failure is logged and
    // not thrown.
    view.fillScanLayout(decoder);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("is incomplete: the element states of probe")));
    EXPECT_TRUE(decoder.multiplexed) << "what came before";
    EXPECT_TRUE(decoder.syncGate.enabled) << "what comes after";
    EXPECT_TRUE(decoder.alignOnSync);
}

// The same view type spreads its lines over the pixels for other scans; for these two kinds the
// index axis decides the lines and the height has no say.
TEST_F(HViewScanLayoutTest, TheScanAxisRuleOfAPlainScanTakesTheIndexPositions)
{
    // One line per index position, of one sample each.
    for (const int kind : {PlainScanKind, TofdScanKind}) {
        SCOPED_TRACE(kind);
        setKind(kind);
        LineView view(fileKey, scanKey, 25, LineView::stagesOfKind<3>());
        view.geometry().height = 40;
        view.updateLineCount();
        int positions = 0;
        {
            ParamLocker locker;
            // The count is read from the encoder after the view has used it, so the test follows
            // whatever axis the file brings.
            positions = file->configRoot()->encoders()->indexAxis()->positionCountValue();
        }
        // If the axis had just 40 positions, the height of 40 would give the same line count and
        // the test could not tell the two rules apart.
        ASSERT_NE(positions, 40) << "not the pixels across";
        EXPECT_EQ(view.geometry().lineCount, positions);
        EXPECT_EQ(view.geometry().lastIndex, positions - 1);
        EXPECT_EQ(view.dataMapping().sampleCount, 1u);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}
