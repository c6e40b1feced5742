#include "common/paramtreefixture.h"

#include "param/core/paramlist.h"
#include "param/values/computedleafparam.h"
#include "param/values/doubleleafphi.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/intvalueleaf.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"

#include "support/unitname.h"

#include <type_traits>

using namespace hmi::param;

namespace {

// A source whose every descriptive answer differs from a plain leaf's.
template <typename Plain>
class RichSource : public Plain
{
public:
    using Value = std::decay_t<decltype(std::declval<const Plain &>().value())>;
    using Plain::Plain;

    static Value number(int n)
    {
        if constexpr (std::is_same<Value, QString>::value)
            return QString::number(n);
        else
            return Value(n);
    }

    QString labelText() const override { return QStringLiteral("source label"); }
    QString shortLabelText() const override { return QStringLiteral("source short"); }
    QString longLabelText() const override { return QStringLiteral("source long"); }
    QString extraLabelText() const override { return QStringLiteral("source extra"); }
    QString descriptionText() const override { return QStringLiteral("source description"); }
    QString translatedSecondText() const override { return QStringLiteral("source group"); }
    QString translatedThirdText() const override { return QStringLiteral("source third"); }
    int extraFlags() const override { return 64; }
    bool isEditable() const override { return editable; }
    int unitCode() const override { return int(Unit::InchPerSecond); }
    int decimals() const override { return 7; }
    Value minimum() const override { return number(1); }
    Value maximum() const override { return number(9); }
    Value defaultValue() const override { return number(5); }
    Value singleStep() const override { return number(2); }
    NamedValueList allowedValues(bool filter) const override
    {
        return {{filter ? QStringLiteral("accepted") : QStringLiteral("all"), QVariant(3)}};
    }

    bool editable = true;
};

// Counts the changes it is told of.
class ChangeCounter : public Param
{
public:
    using Param::Param;
    void watchedParamChanged(Param *) override { ++changes; }
    int changes = 0;
};

template <typename Kind>
class LinkedLeafTest : public ParamTreeTest
{
protected:
    using Linked = ComputedLeafParam<Kind>;
    using Source = RichSource<typename ComputedLeafBase<Kind>::type>;

    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        owners = new ParamList(root(), QStringLiteral("owners"), 0, ParamList::NoLimit);
        links = new ParamList(root(), QStringLiteral("links"), 0, ParamList::NoLimit);
        source = new Source(owners, QStringLiteral("source"), Source::number(3));
    }

    Linked *link(const QString &ownLabel = QString(), bool readOnly = false, bool removeWithSource = false)
    {
        return new Linked(links, QStringLiteral("link"), source, ownLabel, readOnly, removeWithSource);
    }

    ParamList *owners = nullptr;
    ParamList *links = nullptr;
    Source *source = nullptr;
};

using Kinds = testing::Types<StringLeaf, IntValueLeaf, double, DoubleLeafPhi, DoubleValueLeafDelta,
                             ValueLeaf<RealKindO>, ValueLeaf<RealKindP>, ValueLeaf<RealKindS>, ValueLeaf<RealKindK>>;
TYPED_TEST_SUITE(LinkedLeafTest, Kinds);

// A null own label shows the source's labels; any other, even empty, is shown
// in every label form.
TYPED_TEST(LinkedLeafTest, theOwnLabelReplacesTheSourcesUnlessItIsTheNullText)
{
    struct Case
    {
        QString own;
        bool shown;
    };
    const Case cases[] = {{QString(), false}, {QStringLiteral(""), true}, {QStringLiteral("own"), true}};
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.own.isNull() ? "null" : qPrintable(QLatin1Char('"') + c.own + QLatin1Char('"')));
        auto *linked = this->link(c.own);
        const QStringList expected = c.shown
            ? QStringList{c.own, c.own, c.own, c.own}
            : QStringList{this->source->labelText(), this->source->shortLabelText(), this->source->longLabelText(),
                          this->source->extraLabelText()};
        EXPECT_EQ((QStringList{linked->labelText(), linked->shortLabelText(), linked->longLabelText(),
                               linked->extraLabelText()}),
                  expected);
        this->links->remove(linked);
    }
}

// The read-only switch wins; without it the source decides.
TYPED_TEST(LinkedLeafTest, theReadOnlySwitchMakesItNotEditableElseTheSourceDecides)
{
    struct Case
    {
        bool readOnly;
        bool sourceEditable;
        bool editable;
    };
    const Case cases[] = {{true, true, false}, {true, false, false}, {false, true, true}, {false, false, false}};
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "read-only " << c.readOnly << ", source editable " << c.sourceEditable);
        this->source->editable = c.sourceEditable;
        auto *linked = this->link(QString(), c.readOnly);
        EXPECT_EQ(linked->isEditable(), c.editable);
        this->links->remove(linked);
    }
}

// Every descriptive question is answered as the source answers it, and the
// source's answers are not those of a linked leaf without a source.
TYPED_TEST(LinkedLeafTest, everyDescriptiveQuestionIsTheSources)
{
    ParamLocker locker;
    auto *linked = this->link();
    auto *free =
        new typename TestFixture::Linked(this->links, QStringLiteral("free"), nullptr, QString(), false, false);
    const auto &s = *this->source;
    const auto answers = [](const auto &leaf) {
        return QVariantList{leaf.descriptionText(),
                            leaf.translatedSecondText(),
                            leaf.translatedThirdText(),
                            leaf.extraFlags(),
                            leaf.unitCode(),
                            leaf.decimals(),
                            QVariant::fromValue(leaf.minimum()),
                            QVariant::fromValue(leaf.maximum()),
                            QVariant::fromValue(leaf.editMinimum()),
                            QVariant::fromValue(leaf.editMaximum()),
                            QVariant::fromValue(leaf.defaultValue()),
                            QVariant::fromValue(leaf.singleStep()),
                            leaf.allowedValues(true).value(0).first,
                            leaf.allowedValues(false).value(0).first};
    };
    const QVariantList expected = answers(s);
    const QVariantList own = answers(*free);
    const QVariantList got = answers(*linked);
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got.at(i), expected.at(i));
        EXPECT_NE(own.at(i), expected.at(i)) << "the source must answer apart from a plain leaf";
    }
    EXPECT_EQ(linked->kind(), int(Param::ValueKind));
    using Linked = typename TestFixture::Linked;
    EXPECT_TRUE(Linked::typeName().contains(QStringLiteral("ComputedLeafParam"))) << qPrintable(Linked::typeName());
    EXPECT_EQ(linked->typePath(), Linked::Base::typePath() + QLatin1Char('[') + Linked::typeName() + QLatin1Char(']'));
}

// A change of the source is told once and read on the next read; a write
// goes to the source.
TYPED_TEST(LinkedLeafTest, aChangeOfTheSourceIsToldOnceAndReadNext)
{
    using Source = typename TestFixture::Source;
    ParamLocker locker;
    auto *linked = this->link();
    EXPECT_EQ(linked->value(), Source::number(3));
    auto *counter = new ChangeCounter(this->root(), QStringLiteral("counter"));
    counter->watch(linked);
    ASSERT_TRUE(this->source->setValue(Source::number(4)));
    EXPECT_EQ(counter->changes, 1);
    EXPECT_TRUE(linked->isDirty());
    EXPECT_EQ(linked->value(), Source::number(4));
    EXPECT_TRUE(linked->setValue(Source::number(6)));
    EXPECT_EQ(this->source->value(), Source::number(6));
    EXPECT_EQ(linked->value(), Source::number(6));
    delete counter;
}

// A source that goes takes the linked leaf from its list only when built
// to; a leaf that stays keeps its last value, answers as its own class and
// cannot be edited or written.
TYPED_TEST(LinkedLeafTest, aLinkedLeafOutlivesItsSourceOrLeavesWithIt)
{
    using Source = typename TestFixture::Source;
    for (const bool removeWithSource : {true, false}) {
        SCOPED_TRACE(removeWithSource ? "leaves" : "stays");
        ParamLocker locker;
        this->source = new Source(this->owners, QStringLiteral("going"), Source::number(3));
        auto *linked = this->link(QString(), false, removeWithSource);
        auto *free =
            new typename TestFixture::Linked(this->links, QStringLiteral("free"), nullptr, QString(), false, false);
        EXPECT_EQ(linked->value(), Source::number(3));
        this->source->setValue(Source::number(8));
        this->owners->remove(this->source);
        ASSERT_EQ(this->links->count(), removeWithSource ? 1 : 2);
        if (!removeWithSource) {
            EXPECT_EQ(linked->source(), nullptr);
            EXPECT_EQ(linked->value(), Source::number(3)) << "the change was not read before the source went";
            EXPECT_FALSE(linked->isEditable());
            EXPECT_FALSE(linked->setValue(Source::number(2)));
            EXPECT_NE(linked->labelText(), QStringLiteral("source label"));
            EXPECT_EQ(linked->unitCode(), free->unitCode());
            EXPECT_EQ(linked->decimals(), free->decimals());
            this->links->remove(linked);
        }
        this->links->remove(free);
    }
}

class LinkedTextTest : public ParamTreeTest
{
};

// A text source's text is shared, not copied; a number source shows its
// value text and keeps the text leaf's own unit and places.
TEST_F(LinkedTextTest, aTextSourcesTextIsSharedAndANumberShowsItsText)
{
    ParamLocker locker;
    auto *text = new StringLeaf(root(), QStringLiteral("text"), QStringLiteral("shared text"));
    auto *number = new ValueLeaf<RealKindS>(root(), QStringLiteral("number"), 2.5);
    auto *ofText = new ComputedLeafParam<StringLeaf>(root(), QStringLiteral("of_text"), text, QString(), false, false);
    auto *ofNumber =
        new ComputedLeafParam<StringLeaf>(root(), QStringLiteral("of_number"), number, QString(), false, false);
    EXPECT_EQ(ofText->value().constData(), text->value().constData());
    text->setValue(QString());
    EXPECT_TRUE(ofText->value().isEmpty());
    EXPECT_EQ(ofNumber->value(), number->valueText());
    EXPECT_NE(ofNumber->unitCode(), number->unitCode());
    EXPECT_NE(ofNumber->decimals(), number->decimals());
}

// Every unsigned 32-bit value is copied bit for bit.
TEST_F(LinkedTextTest, anIntegerSourceIsCopiedBitForBit)
{
    ParamLocker locker;
    auto *count = new IntValueLeaf(root(), QStringLiteral("count"));
    auto *linked =
        new ComputedLeafParam<IntValueLeaf>(root(), QStringLiteral("linked"), count, QString(), false, false);
    for (const unsigned value : {1u, 0x7fffffffu, 0x80000000u, 0xffffffffu, 0u}) {
        SCOPED_TRACE(value);
        count->setValue(value);
        EXPECT_EQ(linked->value(), value);
    }
}

} // namespace
