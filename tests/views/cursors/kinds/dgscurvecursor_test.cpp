// The DGS curve on the A-scan of the view tests' data file with a gate over
// an echo: the warnings that take no reference, the gain adjustments for a
// saturated or a weak echo and their retries, the reference taken and the
// curve computed again, the reading it publishes, the nodes it never shows,
// and a retry that cannot outlive the cursor.
#include "views/cursors/kinds/dgscurvecursor.h"

#include "../../types/ascanviewfixture.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/renderstagekind.h"

#include "document/filenode.h"
#include "document/frames/sampleblock.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/part/partconfig.h"
#include "config/probe/probelist.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/dgscurve.h"
#include "config/processing/processingresult.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/processingconfiggroup.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/usermessage.h"
#include "support/usermessages.h"

#include <QElapsedTimer>
#include <QPointer>

#include <cmath>

namespace dgscurvecursortest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr int kSamples = 64;
// Lies between samples 10 and 30, the ends of the gate that addGateOver() places, so the gate
// finds the peak.
constexpr int kPeak = 20;
constexpr qint16 kPeakLevel = 9000;

// A flat A-scan at kLowLevel with one sample raised to `peak`. Passing kLowLevel as the peak
// leaves it flat, which is how the tests get a gate without an echo.
SampleBlock aScan(qint16 peak)
{
    SampleBlock block = SampleBlock::owning(quint32(kSamples), kLowLevel, 0, 0);
    block.mutableSamples()[kPeak] = peak;
    return block;
}

class DgsCurveCursorTest : public AScanViewTest
{
protected:
    // Registers both cursor kinds before the view is made, then sets the probe and switches the
    // DGS on under one lock. The tests rely on this state and set only the gain, the gate and the
    // echo themselves.
    void SetUp() override
    {
        AScanViewTest::SetUp();
        GateCursor::registerKind();
        DgsCurveCursor::registerKind();
        makeView();
        {
            ParamLocker locker;
            ConfigRoot *config = view->fileNode()->configRoot();
            // The curve is computed where the file holds no recorded data.
            config->acquisitionDataFlag()->setValue(false);
            hmi::param::Param *probe = config->probes()->childAt(0);
            probe->child(QStringLiteral("frequency"))->setValueFromVariant(5.0e6);
            probe->child(QStringLiteral("nearField"))->setValueFromVariant(5.0);
            dgs()->mainFlag()->setValue(true);
        }
        // Drops what the setup posted, since a test may count messages: the one that takes a
        // reference expects exactly one.
        takePendingUserMessages();
    }

    void TearDown() override
    {
        // Messages wait in a list outside the fixture, so those left here would turn up in the
        // next test.
        takePendingUserMessages();
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        HViewCursorManager::registerKind(DgsCurveLayerKind, nullptr);
        AScanViewTest::TearDown();
    }

    // Null if the scan has no such child or it is of another type. The callers use the result
    // unchecked, and read it under the lock.
    ProcessingConfigGroup *dgs() const
    {
        return dynamic_cast<ProcessingConfigGroup *>(scan()->child(QStringLiteral("dgsParams")));
    }

    // An empty id is recorded as a failure but does not stop the lookup. A cursor of another class
    // gives null through the cast, so callers check the pointer.
    template <typename Cursor>
    Cursor *cursorOf(const QString &id)
    {
        EXPECT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = view->cursorManager();
        return dynamic_cast<Cursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    }

    // Looks for a curve that is already on the view before adding one, because an A-scan of a scan
    // with its DGS on can make the cursor itself. The tests then work on that one and not on a
    // second.
    DgsCurveCursor *addDgs()
    {
        for (int i = 0; i < view->cursorManager().count(); ++i) {
            if (auto *cursor = dynamic_cast<DgsCurveCursor *>(view->cursorManager().cursorAt(i)))
                return cursor;
        }
        return cursorOf<DgsCurveCursor>(view->cursorManager().addCursor(DgsCurveLayerKind, -1));
    }

    // A gate from 10 to 30 at 10 % that has measured the A-scan; the peak's
    // amplitude written over the measured one when it is a number.
    GateCursor *addGateOver(const SampleBlock &block, double amplitude = NAN)
    {
        auto *gate = cursorOf<GateCursor>(view->addGateCursor(-1));
        if (!gate)
            return nullptr;
        {
            ParamLocker locker;
            auto *layer = dynamic_cast<TwoPointCursorProperties *>(gate->layer());
            layer->point(0)->sampleIndex()->setValue(10);
            layer->point(1)->sampleIndex()->setValue(30);
            layer->point(0)->amplitude()->setValue(10.0);
        }
        // Handing the block to the gate as a decoder event makes it measure at once, without
        // waiting for a rendering. The lock of the block above has been released by then.
        gate->onViewEvent({block}, DecoderStageKind, 0);
        if (!std::isnan(amplitude)) {
            ParamLocker locker;
            // Written after the measurement, which would otherwise replace it. This lets a case
            // set an exact amplitude, such as 100 % or 0 %, whatever level the samples have.
            gate->layer()->currentPeak()->amplitude()->setValue(amplitude);
        }
        return gate;
    }

    double gain() const
    {
        ParamLocker locker;
        return scan()->child(QStringLiteral("gain"))->variantValue().toDouble();
    }
    // Reads the gain back because the expected gains are worked out from this exact value: a leaf
    // that rounded or limited it would shift them all.
    void setGain(double value)
    {
        ParamLocker locker;
        scan()->child(QStringLiteral("gain"))->setValueFromVariant(value);
        ASSERT_DOUBLE_EQ(scan()->child(QStringLiteral("gain"))->variantValue().toDouble(), value);
    }

    // The last message posted since the last call; each is dealt with, as
    // a shown box is, so that the same text is posted again.
    static QString lastWarning()
    {
        // Takes all waiting messages but returns the text of the last one, or a null string when
        // there was none.
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages.isEmpty() ? QString() : messages.last().text;
    }
    // The part of a message's text before its first '%', where the first placeholder begins. A
    // text "Gain %1 dB" would give "Gain ", which still matches once the number is filled in. A
    // text without '%' comes back whole.
    static QString start(const char *text) { return QString::fromLatin1(text).section(QLatin1Char('%'), 0, 0); }
};

TEST_F(DgsCurveCursorTest, aMissingGateOrEchoTakesNoReferenceAndIsNotRetried)
{
    DgsCurveCursor *cursor = addDgs();
    ASSERT_TRUE(cursor);
    const double before = gain();
    const struct
    {
        const char *what;
        bool gate;
        qint16 peak;
        double amplitude;
        const char *text;
    } cases[] = {
        {"no gate", false, kPeakLevel, NAN, DgsCurveCursor::noGateText},
        {"nothing above the gate's level", true, kLowLevel, NAN, DgsCurveCursor::noEchoText},
        // A peak of no amplitude would ask for an infinite gain.
        {"an echo of 0", true, kPeakLevel, 0.0, DgsCurveCursor::noEchoText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the gate of the previous case, so that the cursor finds this case's gate or, in
        // the first case, none.
        view->cursorManager().deleteCursorsOfKind(GateCursor::gateKind);
        if (c.gate) {
            ASSERT_TRUE(addGateOver(aScan(c.peak), c.amplitude));
        }
        cursor->addPointFromGate();
        EXPECT_TRUE(lastWarning().startsWith(start(c.text)));
        EXPECT_EQ(cursor->referenceState(), DgsCurveCursor::ReferenceFailed);
        // The gain and the retry are checked together: without a usable echo there is nothing to
        // adjust, so another attempt could not end differently.
        EXPECT_FALSE(cursor->isRetryPending());
        EXPECT_DOUBLE_EQ(gain(), before);
    }
}

TEST_F(DgsCurveCursorTest, adjustsTheGainOfAnEchoOutsideTheCurvesRangeAndRetries)
{
    DgsCurveCursor *cursor = addDgs();
    ASSERT_TRUE(cursor);
    setGain(30.0);
    const struct
    {
        const char *what;
        double amplitude;
        double gain;
    } cases[] = {
        {"a saturated echo loses the saturation gain", 100.0, 30.0 - DgsCurveCursor::saturationGain},
        // 20 log10(80 / 5) = 24.08 dB, to the gain step.
        {"a weak echo gains up to the target", 5.0, 30.0 + 24.1},
        {"a weak negative one alike", -5.0, 30.0 + 24.1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        view->cursorManager().deleteCursorsOfKind(GateCursor::gateKind);
        ASSERT_TRUE(addGateOver(aScan(kPeakLevel), c.amplitude));
        // The previous case has moved the gain, and the expected values all start from 30.
        // Starting at 30, an echo of 5 % ends at 54.1.
        setGain(30.0);
        cursor->setReferenceFromGate();
        EXPECT_NEAR(gain(), c.gain, 1e-9);
        EXPECT_TRUE(std::isfinite(gain()));
        EXPECT_TRUE(cursor->isRetryPending());
        // Counts from 0 in each case because the tenth attempt of the case before has set the
        // counter back. A case that stopped earlier would make this fail in the next one.
        EXPECT_EQ(cursor->gainAttempts(), 1);
        EXPECT_EQ(cursor->referenceState(), DgsCurveCursor::ReferenceFailed);
        // A new attempt restarts the pending retry rather than adding one.
        cursor->setReferenceFromGate();
        EXPECT_EQ(cursor->gainAttempts(), 2);
        EXPECT_TRUE(cursor->isRetryPending());
        // Nine attempts adjust the gain, the tenth gives up.
        for (int attempt = 3; attempt <= 10; ++attempt)
            cursor->setReferenceFromGate();
        // Two attempts above and eight in the loop make ten. The amplitude written into the gate
        // stays outside the range throughout, since nothing measures again between the calls.
        EXPECT_TRUE(lastWarning().startsWith(start(DgsCurveCursor::gainFailedText)));
        EXPECT_EQ(cursor->gainAttempts(), 0);
        EXPECT_EQ(cursor->referenceState(), DgsCurveCursor::ReferenceFailed);
    }
}

TEST_F(DgsCurveCursorTest, roundsAGainToItsStep)
{
    const struct
    {
        double gain;
        // The step is 0.1 and a half goes away from zero: 12.35 becomes 12.4 and -12.35 becomes
        // -12.4. The tolerance is for tenths, which a double cannot hold exactly.
        double rounded;
    } cases[] = {{12.34, 12.3}, {12.35, 12.4}, {-12.35, -12.4}, {0.04, 0.0}, {-0.06, -0.1}};
    for (const auto &c : cases)
        EXPECT_NEAR(DgsCurveCursor::roundedGain(c.gain), c.rounded, 1e-9) << c.gain;
}

TEST_F(DgsCurveCursorTest, anEchoInRangeSetsTheReferenceAndComputesTheCurveAgain)
{
    DgsCurveCursor *cursor = addDgs();
    ASSERT_TRUE(cursor);
    // No amplitude is passed, so the gate keeps the one it measured from the peak, which lies
    // within the curve's range.
    ASSERT_TRUE(addGateOver(aScan(kPeakLevel)));
    double referenceBefore = 0.0;
    {
        ParamLocker locker;
        referenceBefore = dgs()->ratio()->value();
        // Empties the curve first, so that the points counted below can only come from the new
        // computation.
        cursor->processingNode()->editableResult(int(cursor->sourceIndex()))->curve()->clearPoints();
    }
    cursor->setReferenceFromGate();
    EXPECT_EQ(cursor->referenceState(), DgsCurveCursor::ReferenceTaken);
    EXPECT_EQ(cursor->gainAttempts(), 0);
    EXPECT_FALSE(cursor->isRetryPending());
    const QList<UserMessage> messages = takePendingUserMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, int(UserMessage::Information));
    ParamLocker locker;
    EXPECT_NE(dgs()->ratio()->value(), referenceBefore);
    EXPECT_GT(cursor->processingNode()->result(int(cursor->sourceIndex()))->curve()->pointCount(), 2);
    // Computed, not edited: no markers, no nodes.
    cursor->prepare();
    EXPECT_FALSE(cursor->showsNodeMarkers());
    EXPECT_TRUE(cursor->nodePoints().isEmpty());
}

TEST_F(DgsCurveCursorTest, publishesItsReadingOnceAndTakesItAway)
{
    // Counts the published nodes by the end of their name. It locks for itself, so it is called
    // with no lock held around it.
    const auto readings = [this] {
        ParamLocker locker;
        int named = 0;
        for (hmi::param::Param *child : view->fileNode()->excludedList()->children())
            named += child->objectName().endsWith(QLatin1String(DgsCurveCursor::readingSuffix)) ? 1 : 0;
        return named;
    };
    DgsCurveCursor *cursor = addDgs();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(readings(), 1);
    // Made twice, it is there once.
    cursor->attach(view->cursorManager());
    EXPECT_EQ(readings(), 1);
    ASSERT_EQ(cursor->dgsReadings().size(), 1);
    view->cursorManager().deleteCursorsOfKind(DgsCurveLayerKind);
    EXPECT_EQ(readings(), 0);
}

TEST_F(DgsCurveCursorTest, aRetryPendingWhenTheCursorGoesRunsNothing)
{
    DgsCurveCursor *cursor = addDgs();
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(addGateOver(aScan(kPeakLevel), 100.0));
    setGain(30.0);
    cursor->setReferenceFromGate();
    ASSERT_TRUE(cursor->isRetryPending());
    view->cursorManager().deleteCursorsOfKind(DgsCurveLayerKind);
    // Read after the first attempt has already lowered the gain, so this is the adjusted value and
    // not 30. A retry that still ran would change it again.
    const double after = gain();
    QElapsedTimer waited;
    waited.start();
    // Keeps the event loop turning for twice the retry delay, so a timer left behind would have
    // time to fire. Sleeping instead would deliver no events and prove nothing.
    while (waited.elapsed() < 2 * DgsCurveCursor::retryMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_DOUBLE_EQ(gain(), after);
}

} // namespace dgscurvecursortest
