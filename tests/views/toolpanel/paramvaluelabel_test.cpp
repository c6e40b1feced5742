// The parameter value label on real leaves of a fresh tree: the value with
// its unit and caption, the repaint on a change of either node, a destroyed
// node forgotten, the status box of flags and enumerations, and the
// highlight drawn by the second node.
#include "views/toolpanel/paramvaluelabel.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/dataviewchoices.h"
#include "param/values/realvalueleaves.h"
#include "param/values/scanlayerchoices.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

#include "common/paramtreefixture.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QImage>

#include <functional>
#include <memory>

namespace {

using hmi::param::BoolValueLeaf;
using hmi::param::EnumLeaf;
using hmi::param::IntKindA;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::RealKindK;
using hmi::param::RealKindO;
using hmi::param::RealKindS;
using hmi::param::ValueLeaf;

// Counts the paint events of the watched widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the label, so watching it does not suppress its
        // painting.
        return false;
    }
    int paints = 0;
};

// Tallies the pixels by exact colour, so a filled box yields its fill as long as that covers more
// pixels than any single colour of the caption. An image without pixels gives black.
QColor mostFrequentColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The strict comparison keeps the first of equal counts, and as QHash has no defined
        // order, a tie gives an arbitrary one of them.
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor(best);
}

// Looks for an exact match, so the blended edge pixels of smoothed text do not count; at least one
// pixel must have the pure colour. The comparison includes alpha, which is opaque on both sides
// because shown() converts to RGB32.
bool holdsColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                return true;
        }
    }
    return false;
}

// Supplies one leaf for each kind of value the label treats differently, plus a group node that
// has no value. Tests change the leaves inside a ParamLocker scope and let that scope end before
// they look at what the label did about it.
class ParamValueLabelTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // Held to the end of SetUp, so that all the nodes are made under one lock.
        ParamLocker locker;
        length = new ValueLeaf<RealKindS>(root(), QStringLiteral("length"), 12.5);
        angle = new ValueLeaf<RealKindK>(root(), QStringLiteral("angle"), 45.0);
        positiveLength = new ValueLeaf<RealKindO>(root(), QStringLiteral("positiveLength"), 3.0);
        count = new ValueLeaf<IntKindA>(root(), QStringLiteral("count"), 7);
        // Holds the marker in lower and in upper case, so that one text shows both that it is
        // removed and that the match is case-sensitive.
        name = new StringLeaf(root(), QStringLiteral("name"), QStringLiteral("weld&nbsp;A&NBSP;"));
        flag = new BoolValueLeaf(root(), QStringLiteral("flag"), false);
        highlight = new BoolValueLeaf(root(), QStringLiteral("highlight"), false);
        state = new EnumLeaf<FourWayChoiceE>(root(), QStringLiteral("state"));
        otherChoice = new EnumLeaf<FourWayChoiceD>(root(), QStringLiteral("otherChoice"));
        group = new Param(root(), QStringLiteral("group"));
    }

    // The label as the screen would show it, in a window of its own.
    static QImage shown(ParamValueLabel &label)
    {
        label.show();
        QApplication::processEvents();
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The queued notification, then the update it asks for.
    static void settle()
    {
        // Work posted during one pass may be handled in a later one, hence several passes.
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }

    // Reads the nodes anew at the call instead of looking at what was painted, so text checks need
    // neither a visible label nor a run of the event loop.
    static QString shownText(const ParamValueLabel &label)
    {
        return label.valueText(ParamValueLabel::readValueRecord(label.node(), label.highlightNode()));
    }

    ValueLeaf<RealKindS> *length = nullptr;
    ValueLeaf<RealKindK> *angle = nullptr;
    ValueLeaf<RealKindO> *positiveLength = nullptr;
    ValueLeaf<IntKindA> *count = nullptr;
    StringLeaf *name = nullptr;
    BoolValueLeaf *flag = nullptr;
    BoolValueLeaf *highlight = nullptr;
    EnumLeaf<FourWayChoiceE> *state = nullptr;
    EnumLeaf<FourWayChoiceD> *otherChoice = nullptr;
    Param *group = nullptr;
};

TEST_F(ParamValueLabelTest, showsTheValueWithItsDecimalsAndUnitAfterTheCaption)
{
    struct Case
    {
        const char *what;
        // The lambdas return different leaf types; the function type converts them all to Param
        // pointers.
        std::function<Param *()> node;
        QString caption;
        QString expected;
    };
    const QList<Case> cases{
        {"a length with its two decimals and the unit after a blank", [&] { return length; }, QString(),
         QStringLiteral("12.50 mm")},
        {"the caption before the value", [&] { return length; }, QStringLiteral("Gain"),
         QStringLiteral("Gain: 12.50 mm")},
        {"a unit written directly after the number", [&] { return angle; }, QString(), QStringLiteral("45.00°")},
        {"an integer without unit", [&] { return count; }, QString(), QStringLiteral("7")},
        {"a text with the marker removed, case-sensitively", [&] { return name; }, QString(),
         QStringLiteral("weldA&NBSP;")},
        {"a node without value shows the label's own text", [&] { return group; }, QStringLiteral("Probe"),
         QStringLiteral("Probe: ")},
    };
    for (const Case &c : cases) {
        ParamValueLabel label(nullptr, c.caption, c.node());
        EXPECT_EQ(shownText(label), c.expected) << c.what;
        // None of these nodes may be taken for a status box, which would show the bare caption in
        // place of caption and value.
        EXPECT_FALSE(ParamValueLabel::isStatusRecord(ParamValueLabel::readValueRecord(c.node(), nullptr))) << c.what;
    }
}

TEST_F(ParamValueLabelTest, anInvalidValueShowsTheMarkerWithTheUnit)
{
    ParamValueLabel label(nullptr, QString(), positiveLength);
    ParamLocker locker;
    // Out of the leaf's limits until the transaction rejects it.
    ASSERT_TRUE(positiveLength->setValue(-1.0));
    // Has to be read while the locker still lives, because the -1.0 lasts no longer than that. The
    // marker stands in for the number alone; the blank and the unit stay.
    EXPECT_EQ(shownText(label), ParamValueLabel::invalidValueMarker() + QStringLiteral(" mm"));
}

TEST_F(ParamValueLabelTest, keepsTheWidthOfItsTypeAndCaptionWhateverTheValue)
{
    // Both labels show the same leaf at 12.5, so a difference in width can come from the caption
    // alone.
    ParamValueLabel plain(nullptr, QString(), length);
    ParamValueLabel captioned(nullptr, QStringLiteral("Thickness"), length);
    const QSize size = plain.size();
    EXPECT_GT(captioned.width(), size.width());
    EXPECT_EQ(captioned.height(), size.height());
    {
        ParamLocker locker;
        length->setValue(123456789.25);
    }
    // The locker's scope has ended, so a resize wrongly triggered by the change would have
    // happened by the next line.
    QApplication::processEvents();
    EXPECT_EQ(plain.size(), size);
    // The text is not shortened although it outgrows the kept width.
    EXPECT_EQ(shownText(plain), QStringLiteral("123456789.25 mm"));

    // Made while its value is wider than the template, it shows the value
    // whole, and keeps that width when the value narrows.
    ParamValueLabel wider(nullptr, QString(), length);
    EXPECT_GT(wider.width(), size.width());
    EXPECT_GE(wider.width(), QFontMetrics(wider.font()).horizontalAdvance(shownText(wider)));
    const QSize widerSize = wider.size();
    {
        ParamLocker locker;
        length->setValue(1.5);
    }
    QApplication::processEvents();
    EXPECT_EQ(wider.size(), widerSize);

    // A status box is as wide as its caption and a small margin.
    ParamValueLabel narrow(nullptr, QStringLiteral("A"), flag);
    ParamValueLabel wide(nullptr, QStringLiteral("Acquiring"), flag);
    EXPECT_LT(narrow.width(), wide.width());
    // For a flag, text() is the caption itself, with no colon and no value after it.
    EXPECT_EQ(wide.text(), QStringLiteral("Acquiring"));
}

// Counts paint events around one change at a time. The order of the changes matters: the last one
// sets length to the 20.0 that the first one gave it, and so expects no repaint.
TEST_F(ParamValueLabelTest, repaintsOnAChangeOfEitherNodeAndOfNoOther)
{
    ParamValueLabel label(nullptr, QString(), length, highlight);
    PaintCounter counter;
    label.installEventFilter(&counter);
    // The label must be visible first, as Qt sends no paint events for updates of a hidden widget.
    shown(label);
    struct Change
    {
        const char *what;
        std::function<void()> change;
        bool repaints;
    };
    const QList<Change> changes{
        {"the node", [&] { length->setValue(20.0); }, true},
        {"the highlight node", [&] { highlight->setValue(true); }, true},
        {"another leaf", [&] { angle->setValue(10.0); }, false},
        {"the node set to its own value", [&] { length->setValue(20.0); }, false},
    };
    for (const Change &c : changes) {
        // Drains paints still pending from the previous step, so they are not counted for this
        // change.
        settle();
        const int before = counter.paints;
        {
            ParamLocker locker;
            c.change();
        }
        settle();
        // Asks whether there was a paint, not how many, since one change may lead to several.
        EXPECT_EQ(counter.paints > before, c.repaints) << c.what;
    }
}

TEST_F(ParamValueLabelTest, forgetsANodeThatIsDestroyed)
{
    ParamValueLabel label(nullptr, QString(), length, highlight);
    {
        ParamLocker locker;
        delete highlight;
        // Clearing the fixture's pointer keeps it from dangling after the delete.
        highlight = nullptr;
    }
    // No events are processed in between, so the label must have dropped the pointer by the end of
    // the locker's scope and not through a queued call. The other node stays.
    EXPECT_EQ(label.node(), length);
    EXPECT_EQ(label.highlightNode(), nullptr);
    {
        ParamLocker locker;
        delete length;
        length = nullptr;
    }
    EXPECT_EQ(label.node(), nullptr);
    // With no node left there is no unit either, unlike the out-of-range length, which shows the
    // marker followed by mm.
    EXPECT_EQ(shownText(label), ParamValueLabel::invalidValueMarker());
    // It still paints, with nothing to read.
    EXPECT_FALSE(shown(label).isNull());
}

// Takes the fill as the most frequent colour of the grabbed box and the caption colour from
// whether any pure white pixel occurs. Hence the rows that expect the window colour without white
// rely on a palette whose window colour is not itself pure white.
TEST_F(ParamValueLabelTest, drawsTheStatusBoxOfFlagsAndEnumerationsInTheColoursOfTheirState)
{
    const QColor window = QApplication::palette().color(QPalette::Active, QPalette::Window);
    struct Case
    {
        const char *what;
        // Sets the state and returns the node; it must be run under a ParamLocker.
        std::function<Param *()> set;
        QColor fill;
        bool whiteCaption;
    };
    // A raised flag and state 3 share the green fill and differ in the caption, so the two columns
    // are needed together to tell them apart.
    const QList<Case> cases{
        {"a raised flag",
         [&] {
             flag->setValue(true);
             return flag;
         },
         ParamValueLabel::statusGreen(), false},
        {"a lowered flag",
         [&] {
             flag->setValue(false);
             return flag;
         },
         QColor(Qt::black), false},
        {"state 0",
         [&] {
             state->setValue(FourWayChoiceE(0));
             return state;
         },
         window, false},
        {"state 1",
         [&] {
             state->setValue(FourWayChoiceE(1));
             return state;
         },
         QColor(Qt::darkRed), true},
        {"state 2",
         [&] {
             state->setValue(FourWayChoiceE(2));
             return state;
         },
         QColor(Qt::darkRed), true},
        {"state 3",
         [&] {
             state->setValue(FourWayChoiceE(3));
             return state;
         },
         ParamValueLabel::statusGreen(), true},
        {"another enumeration counts as state 0",
         [&] {
             // Value 1 would give a dark red box in the state enumeration; here it must give the
             // window colour, so the type decides before the value does.
             otherChoice->setValue(FourWayChoiceD(1));
             return otherChoice;
         },
         window, false},
    };
    for (const Case &c : cases) {
        Param *node = nullptr;
        {
            ParamLocker locker;
            node = c.set();
        }
        // Made after the change, so the label reads the new state from the start and the test does
        // not depend on a repaint.
        ParamValueLabel label(nullptr, QStringLiteral("On"), node);
        EXPECT_TRUE(ParamValueLabel::isStatusRecord(ParamValueLabel::readValueRecord(node, nullptr))) << c.what;
        const QImage image = shown(label);
        EXPECT_EQ(mostFrequentColour(image), c.fill) << c.what;
        EXPECT_EQ(holdsColour(image, Qt::white), c.whiteCaption) << c.what;
    }
}

TEST_F(ParamValueLabelTest, drawsTheValueInTheHighlightColourWhileTheSecondNodeIsTrue)
{
    ParamValueLabel label(nullptr, QString(), length, highlight);
    // The highlight leaf starts as false, so this first picture proves that the blue is not there
    // anyway, for instance from the palette.
    EXPECT_FALSE(holdsColour(shown(label), ParamValueLabel::highlightBlue()));
    {
        ParamLocker locker;
        highlight->setValue(true);
    }
    // The same label is grabbed again, which renders it anew, so settle() is not needed before
    // this check.
    EXPECT_TRUE(holdsColour(shown(label), ParamValueLabel::highlightBlue()));
}

} // namespace
