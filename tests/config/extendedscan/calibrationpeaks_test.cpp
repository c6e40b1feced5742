// The peaks of the calibrations of an extended scan and the corrections
// derived from them: the peak list's validity, its XML form, its emptying
// by the part-dependent setting, the gain corrections and the fitted delay
// corrections. The calibrations read a scan the test makes up; the
// part-dependent setting is a real scan's, in a real configuration.

#include "config/configroot.h"
#include "config/extendedscan/calibrationpeaklist.h"
#include "config/extendedscan/sensitivitycorrection.h"
#include "config/extendedscan/wedgedelaycorrection.h"
#include "config/part/partdependentparam.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

#include "common/configfilefixture.h"
#include "common/loggederrors.h"
#include "common/temporaryprofilefolder.h"
#include "extendedscanelement.h"
#include "fakescancontext.h"

#include <QDomDocument>

#include <cmath>
#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;
using GateMode = hmi::param::EnumParam<ThreeWayChoiceR>;

// Gives value a quarter of the amplitude, so a reader that mixes up the two fields is noticed:
// peakAt(-120, 600, 2.25) has the value -30. The beam runs from (index, 0.5, 0) to (index, -0.5,
// 10), so halfway down, at depth 5, its second coordinate is 0.
CalibrationPeak peakAt(qint16 amplitude, qint32 sample, double index = 0.0)
{
    CalibrationPeak peak;
    peak.value = 0.25 * amplitude;
    peak.amplitude = amplitude;
    peak.sampleIndex = sample;
    peak.firstPoint = {{index, 0.5, 0.0}};
    peak.secondPoint = {{index, -0.5, 10.0}};
    return peak;
}

// Joins two sources: the beam count, kind and velocity come from a FakeScanContext the tests can
// alter at will, while the part setting the list watches belongs to a real scan element under the
// loaded configuration.
class CalibrationPeaksTest : public ConfigFileTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because config and root() are used right below.
        ConfigFileTest::SetUp();
        ParamLocker locker;
        element = std::make_unique<ExtendedScanElement>(config->scans(), QStringLiteral("scan"), 0);
        partWatch = element->extended()->wedgeDelayPartWatch();
        fakeNode = new Param(root(), QStringLiteral("fake"));
        scan = std::make_unique<FakeScanContext>(fakeNode);
        // From here a peak list must hold three peaks or none, unless a test changes the count or
        // the kind.
        scan->beamCount->setValue(3);
        peaks = new CalibrationPeakList(fakeNode, QStringLiteral("peaks"), scan.get(), partWatch);
    }
    void TearDown() override
    {
        {
            // The made-up nodes go before the element, because the peak list was built on a
            // setting that belongs to the element. The inner block ends the transaction before the
            // base fixture takes the configuration down.
            ParamLocker locker;
            delete fakeNode;
            element.reset();
        }
        ConfigFileTest::TearDown();
    }

    // Sets the list in a transaction of its own; whether it was kept.
    bool setPeaks(CalibrationPeakList *list, const CalibrationPeakList::List &stored)
    {
        {
            // The inner block matters: a list that breaks the rules is turned down when its
            // transaction ends, so the result can be read only in a second one. Sizes alone are
            // compared, so a refused list of the same length as the stored one would count as
            // kept.
            ParamLocker locker;
            list->setValue(stored);
        }
        ParamLocker locker;
        return list->value().size() == stored.size();
    }

    // Commits the setting in a transaction of its own, so the list has reacted by the time the
    // caller opens the next one.
    void setPartWatch(int value)
    {
        ParamLocker locker;
        partWatch->setValue(FourWayChoiceE(value));
    }

    // As a member it is built before SetUp runs and destroyed after TearDown.
    TemporaryProfileFolder profiles;
    std::unique_ptr<ExtendedScanElement> element;
    // Borrowed from element and invalid once that is reset.
    PartDependentParam *partWatch = nullptr;
    // Parent of the nodes the tests make up. TearDown deletes it by hand.
    Param *fakeNode = nullptr;
    std::unique_ptr<FakeScanContext> scan;
    // Hangs under fakeNode, so it is not deleted separately.
    CalibrationPeakList *peaks = nullptr;
};

// The list starts empty, so the refused pair leaves 0 peaks against the 2 asked for and setPeaks
// returns false.
TEST_F(CalibrationPeaksTest, aListHoldsNoPeakOrOnePerBeam)
{
    setPartWatch(1);
    EXPECT_FALSE(setPeaks(peaks, {peakAt(100, 5), peakAt(120, 6)})) << "two peaks for three beams";
    EXPECT_TRUE(setPeaks(peaks, {peakAt(100, 5), peakAt(120, 6), peakAt(90, 7)}));
    EXPECT_TRUE(setPeaks(peaks, {}));
    // The ordinary beam count stays at 3, so two peaks can pass only if the list now counts by
    // tfmBeams.
    scan->kind = 4;
    scan->tfmBeams = 2;
    EXPECT_TRUE(setPeaks(peaks, {peakAt(100, 5), peakAt(120, 6)})) << "a TFM scan counts its TFM beams";
}

TEST_F(CalibrationPeaksTest, settingThePartDependentSettingToZeroEmptiesTheList)
{
    // The setting tells its observers of every change of the list, which
    // is not a request to empty it, whatever the setting holds.
    ASSERT_TRUE(setPeaks(peaks, {peakAt(100, 5), peakAt(120, 6), peakAt(90, 7)}));
    // Going through 3 makes the later step to 0 a real change, whatever value the setting started
    // with.
    setPartWatch(3);
    {
        ParamLocker locker;
        EXPECT_EQ(peaks->value().size(), 3) << "another value keeps the peaks";
    }
    setPartWatch(0);
    ParamLocker locker;
    EXPECT_TRUE(peaks->value().isEmpty());
}

TEST_F(CalibrationPeaksTest, theStoredPeaksAreReadBackAndSurviveTheirPartSettingGoingToZero)
{
    setPartWatch(1);
    // The three peaks cover a fractional index, a negative amplitude, a zero amplitude and a
    // sample of -1, so a sign or a fraction lost in the XML shows up.
    const CalibrationPeakList::List stored{peakAt(100, 5, 1.5), peakAt(-120, 600, 2.25), peakAt(0, -1, 3.0)};
    ASSERT_TRUE(setPeaks(peaks, stored));
    // The copy watches a second setting. Reading sets the watched setting to 0, and with partWatch
    // that would empty the very list the copy is compared with.
    PartDependentParam *copyWatch = element->extended()->sensitivityPartWatch();
    ParamLocker locker;
    // Starting from 1 makes the fall to 0 during the read visible in the check below.
    copyWatch->setValue(FourWayChoiceE(1));
    const XmlSnapshot written(peaks);
    // Built on the same scan context as the original, so the scan kind and the beam count agree
    // and the stored peaks are acceptable.
    auto *copy = new CalibrationPeakList(fakeNode, QStringLiteral("copy"), scan.get(), copyWatch);
    written.restoreInto(copy);
    const CalibrationPeakList::List read = copy->value();
    ASSERT_EQ(read.size(), stored.size());
    for (int i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(read.at(i).value, stored.at(i).value);
        EXPECT_EQ(read.at(i).amplitude, stored.at(i).amplitude);
        EXPECT_EQ(read.at(i).sampleIndex, stored.at(i).sampleIndex);
        EXPECT_EQ(read.at(i).firstPoint, stored.at(i).firstPoint);
        EXPECT_EQ(read.at(i).secondPoint, stored.at(i).secondPoint);
    }
    EXPECT_EQ(int(copyWatch->value()), 0) << "reading sets the part setting to 0, and the peaks stay";
    // The two lists differ in name, which is part of the XML, so the copy takes the original's
    // name before the texts are compared.
    copy->setObjectName(peaks->objectName());
    EXPECT_EQ(XmlSnapshot(copy).toString(), written.toString());
}

TEST_F(CalibrationPeaksTest, storedPeaksOfAnotherKindOrDamagedAreNotKept)
{
    setPartWatch(1);
    ASSERT_TRUE(setPeaks(peaks, {peakAt(100, 5), peakAt(120, 6), peakAt(90, 7)}));
    QDomDocument document;
    {
        ParamLocker locker;
        ASSERT_TRUE(document.setContent(XmlSnapshot(peaks).toString()));
    }
    const QDomElement written = document.documentElement();
    struct Case
    {
        const char *what;
        // A plain function pointer is enough, since the lambdas capture nothing; each changes the
        // element it is given in place.
        void (*damage)(QDomElement &);
        // Peaks of another scan kind are dropped silently, while damaged ones leave exactly one
        // logged error.
        bool logged;
    };
    const Case cases[] = {
        {"another scan kind", [](QDomElement &e) { e.setAttribute(QStringLiteral("scanKind"), QStringLiteral("x")); },
         false},
        {"an element that is no peak", [](QDomElement &e) { e.firstChildElement().setTagName(QStringLiteral("pk")); },
         true},
        {"a missing field",
         [](QDomElement &e) { e.firstChildElement().removeChild(e.firstChildElement().firstChildElement()); }, true},
        {"a point of two numbers",
         [](QDomElement &e) {
             // Takes the last field of the last peak, so the two peaks before it are intact when
             // the reader meets the fault.
             QDomElement point = e.lastChildElement().lastChildElement();
             // The text of a DOM element is a child node of its own, so it is replaced through its
             // parent.
             point.replaceChild(e.ownerDocument().createTextNode(QStringLiteral("1 2")), point.firstChild());
         },
         true},
        {"an amplitude that is no number",
         [](QDomElement &e) {
             QDomElement amplitude = e.firstChildElement().firstChildElement(QStringLiteral("amplitude"));
             amplitude.replaceChild(e.ownerDocument().createTextNode(QStringLiteral("loud")), amplitude.firstChild());
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A deep copy per round keeps the damage of one case out of the next.
        QDomElement damaged = written.cloneNode(true).toElement();
        c.damage(damaged);
        ParamLocker locker;
        auto *copy = new CalibrationPeakList(fakeNode, QStringLiteral("copy"), scan.get(), partWatch);
        copy->readXml(damaged);
        // One bad peak discards the whole list, not just itself; a shortened list would no longer
        // match the beams.
        EXPECT_TRUE(copy->value().isEmpty());
        EXPECT_EQ(takeLoggedErrors().size(), c.logged ? 1 : 0);
        // Removed within the round, because the next one creates another node of the same name
        // under the same parent.
        delete copy;
    }
}

// Runs in a single transaction: the correction is worked out from values that are set but not yet
// committed.
TEST_F(CalibrationPeaksTest, theGainCorrectionBringsEveryPeakToTheReferenceAmplitude)
{
    ParamLocker locker;
    scan->referenceAmplitude->setValue(80.0);
    auto *correction = new SensitivityCorrection(fakeNode, QStringLiteral("gain"), scan.get(), peaks);
    partWatch->setValue(FourWayChoiceE(1));
    const double full = SensitivityCorrection::digitiserFullScale;
    // Peaks at 0, 40 and 80 percent of full scale against a reference of 80. The cast to qint16
    // cuts off the fraction, which is why the gains are compared within 1e-3 and not exactly.
    peaks->setValue({peakAt(0, 1), peakAt(qint16(full * 0.4), 2), peakAt(qint16(full * 0.8), 3)});
    const QVector<double> gains = correction->values();
    ASSERT_EQ(gains.size(), 3);
    // Compared exactly: an amplitude of 0 has no logarithm to work with, so the correction has to
    // give a plain 0 for it.
    EXPECT_EQ(gains.at(0), 0.0) << "no peak, no correction";
    EXPECT_NEAR(gains.at(1), 20.0 * std::log10(2.0), 1e-3) << "half the reference: +6 dB";
    EXPECT_NEAR(gains.at(2), 0.0, 1e-3);
}

// Adds the gate the delays are measured in. Its nodes hang under fakeNode, so the inherited
// TearDown is enough.
class WedgeDelayCorrectionTest : public CalibrationPeaksTest
{
protected:
    void SetUp() override
    {
        CalibrationPeaksTest::SetUp();
        ParamLocker locker;
        mode = new GateMode(fakeNode, QStringLiteral("mode"));
        mode->setValue(ThreeWayChoiceR(0));
        reference = new PlainDoubleLeaf(fakeNode, QStringLiteral("reference"));
        // With 100 samples over a range of 10 from a start of 0, the reference 5.0 falls on sample
        // 5 / 10 * 100 = 50, which setOffsets counts from.
        reference->setValue(5.0);
        sampleCount = new UnsignedLeaf(fakeNode, QStringLiteral("samples"));
        sampleCount->setValue(100);
        start = new PlainDoubleLeaf(fakeNode, QStringLiteral("start"));
        range = new PlainDoubleLeaf(fakeNode, QStringLiteral("range"));
        range->setValue(10.0);
        scan->soundVelocity->setValue(2.0);
        correction = new WedgeDelayCorrection(fakeNode, QStringLiteral("delay"), scan.get(), peaks,
                                              {mode, reference, sampleCount, start, range});
        partWatch->setValue(FourWayChoiceE(1));
    }

    // Peaks on beams from depth 0 to 10 at the indexes 1, 2, ... whose
    // samples lie the given number of samples beyond the reference (sample
    // 50).
    void setOffsets(const QVector<int> &offsets)
    {
        // The caller must hold a ParamLocker. Offsets {0, 2, 8, 18} become samples 50, 52, 58 and
        // 68 on the indexes 1 to 4.
        CalibrationPeakList::List list;
        for (int i = 0; i < offsets.size(); ++i)
            list.append(peakAt(100, 50 + offsets.at(i), double(i + 1)));
        // The beam count changes together with the list, in the caller's transaction, so the two
        // agree when it ends. No offsets give no beams and an empty list.
        scan->beamCount->setValue(unsigned(list.size()));
        peaks->setValue(list);
    }

    GateMode *mode = nullptr;
    PlainDoubleLeaf *reference = nullptr;
    UnsignedLeaf *sampleCount = nullptr;
    PlainDoubleLeaf *start = nullptr;
    PlainDoubleLeaf *range = nullptr;
    WedgeDelayCorrection *correction = nullptr;
};

TEST_F(WedgeDelayCorrectionTest, theDelaysOfAParabolaOrAConstantAreFittedExactly)
{
    // A sample is range / velocity / samples = 0.05 in time.
    struct Case
    {
        const char *what;
        QVector<int> offsets;
        QVector<double> delays;
    };
    // The parabola is 2 * i * i samples for i = 0 to 3, so its delays are 0.1 * i * i. Four equal
    // offsets of 4 give 4 * 0.05 = 0.2, and a single peak of -2 gives -0.1 with no curve to fit.
    const Case cases[] = {
        {"all alike", {4, 4, 4, 4}, {0.2, 0.2, 0.2, 0.2}},
        {"on a parabola", {0, 2, 8, 18}, {0.0, 0.1, 0.4, 0.9}},
        {"one peak", {-2}, {-0.1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        setOffsets(c.offsets);
        const QVector<double> delays = correction->values();
        ASSERT_EQ(delays.size(), c.delays.size());
        for (int i = 0; i < delays.size(); ++i)
            EXPECT_NEAR(delays.at(i), c.delays.at(i), 1e-9) << "beam " << i;
    }
}

TEST_F(WedgeDelayCorrectionTest, aBeamThatMissesTheReflectorFailsTheCorrectionNamingTheBeam)
{
    ParamLocker locker;
    setOffsets({1, 1, 1});
    CalibrationPeakList::List list = peaks->value();
    // Index 1 is the second beam, and the message counts from 1, hence "beam 2". Its neighbours
    // keep the points setOffsets gave them.
    list[1].firstPoint = {{0.0, 0.0, 0.0}};
    list[1].secondPoint = {{5.0, 0.0, 10.0}};
    // Cutting the beam at its start gives the point (0, 0), which has no sample.
    reference->setValue(0.0);
    peaks->setValue(list);
    QString message;
    EXPECT_FALSE(correction->isValid(&message));
    EXPECT_TRUE(message.contains(QLatin1String("beam 2"))) << message.toStdString();
    // One beam without a delay leaves no corrections at all, not a list with a gap.
    EXPECT_TRUE(correction->values().isEmpty());
}

TEST_F(WedgeDelayCorrectionTest, aProbePairRecordTakesTheCorrectionsOnlyWhenThereIsOnePerBeam)
{
    ParamLocker locker;
    struct Case
    {
        const char *what;
        QVector<int> offsets;
        int beams;
        bool taken;
        int size;
    };
    // A size of 7 means the list was left as it was, which is expected where copyInto refuses. An
    // empty correction is taken for any beam count and empties the list.
    const Case cases[] = {
        {"one per beam", {1, 1, 1}, 3, true, 3},
        {"more than the scan's beams", {1, 1, 1}, 2, false, 7},
        {"no correction", {}, 2, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setOffsets(c.offsets);
        // Seven entries match none of the beam counts, so an untouched list cannot be mistaken for
        // a filled one.
        QVector<double> list(7, 1.0);
        EXPECT_EQ(correction->copyInto(&list, c.beams), c.taken);
        EXPECT_EQ(list.size(), c.size);
    }
    // Three peaks for a record of two beams were refused above. Now the correction itself is
    // empty, so the counts are not at odds and the list is emptied.
    scan->soundVelocity->setValue(0.0);
    setOffsets({1, 1, 1});
    QVector<double> list(7, 1.0);
    EXPECT_TRUE(correction->copyInto(&list, 2)) << "without a velocity there is no delay";
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
