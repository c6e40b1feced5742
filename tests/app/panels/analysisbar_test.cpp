// The replay bar on real leaves of the tree: its widgets follow the leaf,
// reach each other only through it, replay wraps at the end at the interval
// of the preferences' frame rate, and a cursor's bar finds the position leaf
// of its cursor's kind among the layers of its view.
#include "app/panels/analysisbarcursor.h"
#include "app/panels/analysisbarparam.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/preferencesbase.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/cursorleaf.h"
#include "param/values/intvalueleaf.h"
#include "param/values/realvalueclasses.h"

#include "../../config/layers/layerfixture.h"
#include "../../layout/items/itemfixture.h"

#include "common/loggederrors.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimerEvent>

#include <limits>

namespace {

using hmi::param::ParamLocker;

// A signed leaf with limits and a step of its own, as the catalogue's
// classes narrow the cursor leaf.
class RangedLeaf : public CursorLeaf
{
public:
    RangedLeaf(hmi::param::Param *parent, const QString &name, int minimum, int maximum, int step, int value)
        : CursorLeaf(parent, name, value)
        , m_minimum(minimum)
        , m_maximum(maximum)
        , m_step(step)
    {
    }

    int minimum() const override { return m_minimum; }
    int maximum() const override { return m_maximum; }
    int singleStep() const override { return m_step; }

private:
    int m_minimum;
    int m_maximum;
    int m_step;
};

class AnalysisBarTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        ParamLocker locker;
        values = new hmi::param::Param(root(), QStringLiteral("values"));
    }

    void TearDown() override
    {
        bars.clear();
        ItemFixture::TearDown();
    }

    // A bar of the leaf under "values", in the test's holder widget.
    AnalysisBarParam &barOf(const QString &name, bool showPlay = true)
    {
        auto *bar =
            new AnalysisBarParam(QStringLiteral("values/") + name, &holder, QStringLiteral("analbar_2"), showPlay);
        bars.emplace_back(bar);
        return *bar;
    }

    RangedLeaf *addRanged(const QString &name, int minimum, int maximum, int step, int value)
    {
        ParamLocker locker;
        return new RangedLeaf(values, name, minimum, maximum, step, value);
    }

    static QVariant valueOf(hmi::param::Leaf *leaf)
    {
        ParamLocker locker;
        return leaf->variantValue();
    }

    static void setFrameRate(double rate)
    {
        ParamLocker locker;
        auto *leaf = qobject_cast<hmi::param::Leaf *>(
            hmi::param::ParamSys::findByPath(QStringLiteral("prefs/analysisReplayFrameRate")));
        ASSERT_NE(leaf, nullptr);
        leaf->setVariant(rate);
    }

    // The queued refreshes of the bars.
    static void deliverQueued() { QCoreApplication::processEvents(); }

    static void stepReplay(AnalysisBar &bar)
    {
        QTimerEvent tick(bar.replayTimerId());
        QCoreApplication::sendEvent(&bar, &tick);
        deliverQueued();
    }

    QWidget holder;
    hmi::param::Param *values = nullptr;
    std::vector<std::unique_ptr<AnalysisBar>> bars;
};

TEST_F(AnalysisBarTest, theWidgetsShowTheLeafAndTheBarHidesForARangeOfOne)
{
    struct Row
    {
        int minimum;
        int maximum;
        int step;
        int value;
        bool hidden;
    };
    const Row rows[] = {
        {0, 1, 1, 1, true}, {5, 5, 1, 5, true}, {0, 2, 1, 1, false}, {0, 10, 3, 9, false}, {-4, 40, 2, -2, false}};
    for (const Row &row : rows) {
        const QString name = QStringLiteral("leaf%1_%2").arg(row.minimum).arg(row.maximum);
        addRanged(name, row.minimum, row.maximum, row.step, row.value);
        AnalysisBarParam &bar = barOf(name);
        SCOPED_TRACE(qPrintable(name));
        EXPECT_EQ(bar.isHidden(), row.hidden);
        EXPECT_EQ(bar.slider()->minimum(), row.minimum);
        EXPECT_EQ(bar.slider()->maximum(), row.maximum);
        EXPECT_EQ(bar.slider()->singleStep(), row.step);
        EXPECT_EQ(bar.slider()->value(), row.value);
        EXPECT_EQ(bar.spinBox()->minimum(), row.minimum);
        EXPECT_EQ(bar.spinBox()->maximum(), row.maximum);
        EXPECT_EQ(bar.spinBox()->singleStep(), row.step);
        EXPECT_EQ(bar.spinBox()->value(), row.value);
        EXPECT_EQ(bar.spinBox()->decimals(), 0);
    }
}

TEST_F(AnalysisBarTest, aDoubleShowsTruncatedOnTheSliderAndRoundedInTheSpinBox)
{
    hmi::param::DoubleValueLeafCharlie *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = new hmi::param::DoubleValueLeafCharlie(values, QStringLiteral("level"), 2.7);
    }
    AnalysisBarParam &bar = barOf(QStringLiteral("level"));
    EXPECT_EQ(bar.slider()->value(), 2);
    EXPECT_EQ(bar.spinBox()->text(), bar.spinBox()->prefix() + QStringLiteral("3"));
    EXPECT_EQ(bar.slider()->minimum(), -200);
    EXPECT_EQ(bar.slider()->maximum(), 200);
    EXPECT_DOUBLE_EQ(valueOf(leaf).toDouble(), 2.7) << "showing the value writes nothing";
    {
        ParamLocker locker;
        EXPECT_EQ(bar.spinBox()->prefix(), leaf->labelText() + QStringLiteral(" - "));
    }
}

TEST_F(AnalysisBarTest, eachWidgetWritesTheLeafByItsTypeAndTheOtherFollowsThroughIt)
{
    {
        ParamLocker locker;
        new RangedLeaf(values, QStringLiteral("signed"), -10, 10, 1, 0);
        new hmi::param::IntValueLeaf(values, QStringLiteral("unsigned"), 3u);
        new hmi::param::DoubleValueLeafCharlie(values, QStringLiteral("real"), 1.0);
    }
    struct Row
    {
        const char *leaf;
        bool bySlider;
        int written;
        QVariant stored;
    };
    const Row rows[] = {
        {"signed", true, -7, QVariant(-7)},   {"signed", false, 4, QVariant(4)},  {"unsigned", true, 12, QVariant(12u)},
        {"unsigned", false, 9, QVariant(9u)}, {"real", true, -3, QVariant(-3.0)}, {"real", false, 150, QVariant(150.0)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.leaf) + (row.bySlider ? " by the slider" : " by the spin box"));
        AnalysisBarParam &bar = barOf(QString::fromLatin1(row.leaf));
        auto *leaf = qobject_cast<hmi::param::Leaf *>(values->child(QString::fromLatin1(row.leaf)));
        if (row.bySlider)
            bar.slider()->setValue(row.written);
        else
            bar.spinBox()->setValue(row.written);
        const QVariant stored = valueOf(leaf);
        EXPECT_EQ(stored.userType(), row.stored.userType());
        EXPECT_EQ(stored, row.stored);
        // The other widget learns it only from the leaf's queued change.
        deliverQueued();
        EXPECT_EQ(bar.slider()->value(), row.written);
        EXPECT_EQ(bar.spinBox()->value(), row.written);
    }

    // Beyond the slider's range the spin box still writes an unsigned leaf
    // whole, and the slider stops at its end.
    AnalysisBarParam &wide = barOf(QStringLiteral("unsigned"));
    wide.spinBox()->setValue(3000000000.0);
    EXPECT_EQ(valueOf(qobject_cast<hmi::param::Leaf *>(values->child(QStringLiteral("unsigned")))),
              QVariant(3000000000u));
    deliverQueued();
    EXPECT_EQ(wide.slider()->value(), std::numeric_limits<int>::max());
}

TEST_F(AnalysisBarTest, aWriteToALeafHeldByAnotherTransactionStoresNothing)
{
    RangedLeaf *leaf = addRanged(QStringLiteral("held"), 0, 10, 1, 2);
    AnalysisBarParam &bar = barOf(QStringLiteral("held"));
    quint64 before = 0;
    {
        ParamLocker locker;
        leaf->setEditState(hmi::param::Param::LockedEdit);
        leaf->claimForCurrentTransaction();
    }
    {
        ParamLocker locker;
        ASSERT_TRUE(leaf->isLockedByOtherTransaction());
        before = leaf->modificationStamp();
    }
    bar.slider()->setValue(6);
    {
        ParamLocker locker;
        EXPECT_EQ(leaf->value(), 2);
        EXPECT_EQ(leaf->modificationStamp(), before);
        leaf->setEditState(hmi::param::Param::InheritEdit);
    }
    deliverQueued();
    EXPECT_EQ(bar.slider()->value(), 6) << "no change came back to undo the move";
}

TEST_F(AnalysisBarTest, replayStepsBySingleStepsAndWrapsToTheMinimum)
{
    RangedLeaf *leaf = addRanged(QStringLiteral("frame"), 0, 10, 3, 9);
    AnalysisBarParam &bar = barOf(QStringLiteral("frame"));
    EXPECT_EQ(bar.replayTimerId(), -1);
    QTest::mouseClick(bar.playButton(), Qt::LeftButton);
    ASSERT_NE(bar.replayTimerId(), -1);
    for (int expected : {0, 3, 6, 9, 0}) {
        stepReplay(bar);
        ParamLocker locker;
        EXPECT_EQ(leaf->value(), expected);
    }
    // Another timer of the bar is no replay step.
    QTimerEvent other(bar.replayTimerId() + 1000);
    QCoreApplication::sendEvent(&bar, &other);
    EXPECT_EQ(bar.slider()->value(), 0);
    QTest::mouseClick(bar.playButton(), Qt::LeftButton);
    EXPECT_EQ(bar.replayTimerId(), -1);
}

TEST_F(AnalysisBarTest, theReplayIntervalFollowsTheFrameRateAndRestartsARunningTimer)
{
    addRanged(QStringLiteral("frame"), 0, 10, 1, 0);
    struct Row
    {
        double rate;
        int interval;
    };
    const Row rows[] = {{25.0, 40}, {30.0, 33}, {100.0, 10}, {7.0, 142}};
    AnalysisBarParam &stopped = barOf(QStringLiteral("frame"));
    AnalysisBarParam &running = barOf(QStringLiteral("frame"));
    setFrameRate(PreferencesBase::kDefaultReplayFrameRate);
    deliverQueued();
    running.slotStartStopTimer();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.rate);
        setFrameRate(row.rate);
        deliverQueued();
        EXPECT_EQ(running.replayInterval(), row.interval);
        EXPECT_NE(running.replayTimerId(), -1);
        EXPECT_EQ(stopped.replayTimerId(), -1) << "a stopped bar stays stopped";
        stopped.slotStartStopTimer();
        EXPECT_EQ(stopped.replayInterval(), row.interval) << "and takes the rate at its next start";
        stopped.slotStartStopTimer();
        EXPECT_EQ(stopped.replayInterval(), -1);
    }
}

TEST_F(AnalysisBarTest, anUnsupportedValueTypeIsLoggedAndLeavesTheWidgets)
{
    {
        ParamLocker locker;
        new hmi::param::BoolValueLeaf(values, QStringLiteral("flag"), true);
    }
    AnalysisBarParam &bar = barOf(QStringLiteral("flag"));
    EXPECT_EQ(takeLoggedErrors(), QStringList{QStringLiteral("Unsupported DataType in Analysis Bar")});
    EXPECT_FALSE(bar.isHidden());
    const int before = bar.slider()->value();
    bar.slider()->setValue(before + 1);
    EXPECT_EQ(takeLoggedErrors(), QStringList{QStringLiteral("Unsupported DataType in Analysis Bar")});
    EXPECT_EQ(valueOf(qobject_cast<hmi::param::Leaf *>(values->child(QStringLiteral("flag")))), QVariant(true));

    // A path that names nothing: no leaf, the bar stays and writes nothing.
    AnalysisBarParam &missing = barOf(QStringLiteral("nothing"));
    EXPECT_FALSE(missing.isHidden());
    missing.slider()->setValue(5);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(AnalysisBarTest, theBarsPaintTheFrameStateAndTakeTheirFocusSignals)
{
    addRanged(QStringLiteral("frame"), 0, 10, 1, 0);
    AnalysisBarParam &bar = barOf(QStringLiteral("frame"), false);
    EXPECT_TRUE(bar.playButton()->isHidden());
    EXPECT_EQ(bar.height(), 25);
    bar.resize(200, 25);
    struct Row
    {
        int state;
        QColor topRight;
        QColor bottomLeft;
    };
    const Row rows[] = {{0, QColor(Qt::gray), QColor(Qt::white)},
                        {1, activeFrameGradientStartColor(), activeFrameGradientEndColor()}};
    for (const Row &row : rows) {
        bar.setFrameState(row.state);
        // Only the bar itself: its widgets stand over the middle.
        QImage image(bar.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) <= 16 && qAbs(a.green() - b.green()) <= 16
                && qAbs(a.blue() - b.blue()) <= 16;
        };
        EXPECT_TRUE(near(image.pixelColor(198, 1), row.topRight)) << row.state;
        EXPECT_TRUE(near(image.pixelColor(1, 23), row.bottomLeft)) << row.state;
    }
}

// The cursors of a real open file, the layers that read its view, which
// shows a scan of beams and samples.
class AnalysisBarCursorTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        createFileList(root(), QStringLiteral("files"));
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        fileId = file->objectName();
        KindTaggedNode *shown =
            appendCountedScan(QStringLiteral("beams"), kSamples, kRange, nullptr, file->configRoot());
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        view->setScan(shown);
        cursors = file->liveDataSource()->cursors();
    }

    void TearDown() override
    {
        bars.clear();
        destroyFileList();
        LayerTest::TearDown();
    }

    LayerProperties *addCursor(int kind)
    {
        LayerProperties *layer = addLayer(QStringLiteral("cursor%1").arg(cursors->childCount()), kind,
                                          QStringLiteral("view1"), -1, true, cursors);
        resizePoints(layer, 1);
        return layer;
    }

    AnalysisBarCursor &cursorBar(int kind, int index, const QString &view = QStringLiteral("view1"),
                                 const QString &file = QString())
    {
        CursorBarSpec description;
        description.cursorKind = kind;
        description.fileId = file.isNull() ? fileId : file;
        description.viewName = view;
        description.cursorIndex = index;
        description.extra = 17;
        auto *bar = new AnalysisBarCursor(description, &holder, QStringLiteral("analbar_1"), true);
        bars.emplace_back(bar);
        return *bar;
    }

    static QVariant valueOf(hmi::param::Leaf *leaf)
    {
        ParamLocker locker;
        return leaf->variantValue();
    }

    QWidget holder;
    std::vector<std::unique_ptr<AnalysisBar>> bars;
    QString fileId;
    hmi::param::ParamList *cursors = nullptr;
};

TEST_F(AnalysisBarCursorTest, aCursorBarBindsThePositionLeafOfItsKind)
{
    LayerProperties *first = addCursor(1);
    LayerProperties *second = addCursor(1);
    CursorMeasurements *point = nullptr;
    {
        ParamLocker locker;
        point = second->point(0);
    }
    struct Row
    {
        int kind;
        hmi::param::Leaf *leaf;
        bool play;
    };
    const Row rows[] = {{3, point->beamIndex(), true},
                        {5, point->sampleIndex(), false},
                        {6, point->indexStep(), true},
                        {7, point->scanStep(), true},
                        {8, point->indexStep(), true},
                        {1, nullptr, true},
                        {4, nullptr, true},
                        {0, nullptr, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        AnalysisBarCursor &bar = cursorBar(row.kind, 1);
        ParamLocker locker;
        EXPECT_EQ(bar.boundParam(), row.leaf);
        EXPECT_EQ(bar.playButton()->isHidden(), !row.play);
        EXPECT_EQ(bar.description().extra, 17);
        if (row.leaf) {
            EXPECT_EQ(bar.spinBox()->prefix(), row.leaf->labelText() + QStringLiteral(" - "));
        }
    }
    ParamLocker locker;
    EXPECT_EQ(cursorBar(7, 0).boundParam(), first->point(0)->scanStep());
}

TEST_F(AnalysisBarCursorTest, aCursorBarOfNoCursorBindsNothing)
{
    addCursor(1);
    struct Row
    {
        const char *what;
        QString file;
        QString view;
        int index;
    };
    const Row rows[] = {{"a file that is not open", QStringLiteral("noFile"), QStringLiteral("view1"), 0},
                        {"a view the file does not have", QString(), QStringLiteral("otherView"), 0},
                        {"an index past the view's cursors", QString(), QStringLiteral("view1"), 1},
                        {"a negative index", QString(), QStringLiteral("view1"), -1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        AnalysisBarCursor &bar = cursorBar(7, row.index, row.view, row.file);
        ParamLocker locker;
        EXPECT_EQ(bar.boundParam(), nullptr);
        EXPECT_FALSE(bar.isHidden());
        EXPECT_TRUE(bar.spinBox()->prefix().isEmpty());
    }
}

TEST_F(AnalysisBarCursorTest, aCursorBarWritesItsCursor)
{
    LayerProperties *layer = addCursor(1);
    struct Row
    {
        int kind;
        int maximum;
        int written;
    };
    const Row rows[] = {{3, kBeams - 1, 2}, {5, kSamples - 1, 120}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        hmi::param::Leaf *leaf = nullptr;
        {
            ParamLocker locker;
            leaf = AnalysisBarCursor::positionLeaf(*layer, row.kind);
        }
        AnalysisBarCursor &bar = cursorBar(row.kind, 0);
        EXPECT_FALSE(bar.isHidden());
        EXPECT_EQ(bar.slider()->maximum(), row.maximum);
        bar.slider()->setValue(row.written);
        EXPECT_EQ(valueOf(leaf).toInt(), row.written);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.spinBox()->value(), row.written);
    }
}

} // namespace
