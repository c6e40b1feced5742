// A TFM set-up as a value: copies own their models, and two set-ups are
// equal only when the box, the elements, the group offsets, every model and
// the pair lists are; the small records that travel with it.

#include "config/tfm/bufferpairrecord.h"
#include "config/tfm/intlistwithvalue.h"
#include "config/tfm/tfmsetup.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A model known by one number; counts the copies made of it and tells the
// elements it reads.
class NumberedModel final : public PathDelayModel
{
public:
    // Neither pointer is owned. The counter is shared with every clone, so it has to outlive them
    // all.
    explicit NumberedModel(int number, int *clones = nullptr, const TfmElementSet *elements = nullptr)
        : m_number(number)
        , m_clones(clones)
        , m_elements(elements)
    {
    }

    // A plain clone goes on reading the same elements as its source; both ways of copying meet in
    // cloneFor, so each is counted once.
    std::unique_ptr<PathDelayModel> clone() const override { return cloneFor(m_elements); }
    std::unique_ptr<PathDelayModel> cloneFor(const TfmElementSet *elements) const override
    {
        if (m_clones)
            ++*m_clones;
        // The counter is handed on, so that copies of copies are counted too.
        return std::make_unique<NumberedModel>(m_number, m_clones, elements);
    }
    const TfmElementSet *elements() const { return m_elements; }
    bool equals(const PathDelayModel *other) const override
    {
        // The cast yields null for a null pointer or another kind of model, and both compare
        // unequal. The elements are left out of the comparison, so a clone bound to other elements
        // still equals its source.
        const auto *model = dynamic_cast<const NumberedModel *>(other);
        return model && model->m_number == m_number;
    }
    int legCount() const override { return 2; }

private:
    int m_number;
    int *m_clones;
    const TfmElementSet *m_elements;
};

// The cast is unchecked and holds because the set-ups passed here contain nothing but
// NumberedModel; at() throws for an index beyond the list.
const TfmElementSet *elementsReadBy(const TfmSetup &setup, std::size_t model)
{
    return static_cast<const NumberedModel &>(*setup.models().at(model)).elements();
}

PathDelayModel::Models numberedModels(std::initializer_list<int> numbers, int *clones = nullptr)
{
    // Filled with push_back because the models are held by unique_ptr, which cannot be copied out
    // of a braced list.
    PathDelayModel::Models models;
    for (int number : numbers)
        models.push_back(std::make_unique<NumberedModel>(number, clones));
    return models;
}

// Two elements 0.5 wide at a pitch of 0.6, with every bit of the active set on. The distance is a
// parameter so that two sets can differ in that value alone.
TfmElementSet twoElements(int distance = 1)
{
    return TfmElementSet({TfmElement{{0.0, 0.0}, {0.5, 0.0}, 0, 0}, TfmElement{{0.6, 0.0}, {1.1, 0.0}, 1, 1}},
                         TfmElementSet::ActiveSet().set(), distance);
}

const TfmBox kBox(-5.0, 5.0, 1.0, 20.0, 0.5, 0.5);

TfmSetup baseSetup(int *clones = nullptr)
{
    return TfmSetup(kBox, twoElements(), {0, 128}, numberedModels({1, 2}, clones), {{0, 1, 2}, {0, 3}});
}

TEST(TfmSetupTest, aSetupDiffersWhenAnyOfItsPartsDoes)
{
    // Switches off the second element and keeps the distance of 1, so the active set is the sole
    // difference from twoElements().
    TfmElementSet::ActiveSet firstOnly;
    firstOnly.set(0);
    const TfmElementSet inactive(twoElements().elements(), firstOnly, 1);
    // Each unequal row replaces one part and repeats the others, so a part missing from the
    // comparison fails its own row.
    const struct
    {
        const char *what;
        TfmSetup setup;
        bool equal;
    } cases[] = {
        {"the same parts", baseSetup(), true},
        {"another box",
         TfmSetup(kBox.shiftedAlongX(1.0), twoElements(), {0, 128}, numberedModels({1, 2}), {{0, 1, 2}, {0, 3}}),
         false},
        {"another pair distance", TfmSetup(kBox, twoElements(0), {0, 128}, numberedModels({1, 2}), {{0, 1, 2}, {0, 3}}),
         false},
        {"an inactive element", TfmSetup(kBox, inactive, {0, 128}, numberedModels({1, 2}), {{0, 1, 2}, {0, 3}}), false},
        {"other offsets", TfmSetup(kBox, twoElements(), {0, 256}, numberedModels({1, 2}), {{0, 1, 2}, {0, 3}}), false},
        {"another model", TfmSetup(kBox, twoElements(), {0, 128}, numberedModels({1, 3}), {{0, 1, 2}, {0, 3}}), false},
        {"one model less", TfmSetup(kBox, twoElements(), {0, 128}, numberedModels({1}), {{0, 1, 2}, {0, 3}}), false},
        {"other pairs", TfmSetup(kBox, twoElements(), {0, 128}, numberedModels({1, 2}), {{0, 1, 2}, {0}}), false},
    };
    const TfmSetup base = baseSetup();
    for (const auto &c : cases) {
        // The two operators are tried with the operands exchanged, which also shows that the
        // comparison does not depend on the side.
        EXPECT_EQ(base == c.setup, c.equal) << c.what;
        EXPECT_EQ(c.setup != base, !c.equal) << c.what;
    }
}

TEST(TfmSetupTest, copiesOwnCopiesOfTheModels)
{
    int clones = 0;
    const TfmSetup original = baseSetup(&clones);
    EXPECT_EQ(clones, 2); // the set-up copies the models it is given
    TfmSetup copy(original);
    EXPECT_EQ(clones, 4);
    ASSERT_EQ(copy.models().size(), 2u);
    // Equal content at different addresses: the copy has models of its own and does not share
    // them.
    EXPECT_NE(copy.models().front().get(), original.models().front().get());
    EXPECT_EQ(copy, original);

    TfmSetup assigned;
    EXPECT_NE(assigned, original);
    assigned = original;
    // Assignment clones each model once, just as the copy constructor does: 2 + 2 + 2.
    EXPECT_EQ(clones, 6);
    EXPECT_EQ(assigned, original);
    EXPECT_EQ(assigned.groupOffsets(), QVector<int>({0, 128}));
    EXPECT_EQ(assigned.pairLists(), QVector<QVector<int>>({{0, 1, 2}, {0, 3}}));
    EXPECT_EQ(assigned.box(), kBox);
    EXPECT_EQ(assigned.elementSet(), twoElements());
}

TEST(TfmSetupTest, theModelsOfEverySetupReadItsOwnElements)
{
    // The model is first bound to this local set, while the set-up stores its own copy of it. If
    // the binding were kept, the model would read an object the set-up does not own.
    const TfmElementSet given = twoElements();
    PathDelayModel::Models models;
    models.push_back(std::make_unique<NumberedModel>(1, nullptr, &given));
    const TfmSetup original(kBox, given, {0}, models, {{0}});
    EXPECT_EQ(elementsReadBy(original, 0), &original.elementSet());
    // Compared by address, since the element sets are equal in content and a copy still reading
    // the original's set would go unnoticed.
    const TfmSetup copy(original);
    EXPECT_EQ(elementsReadBy(copy, 0), &copy.elementSet());
    TfmSetup assigned;
    assigned = copy;
    EXPECT_EQ(elementsReadBy(assigned, 0), &assigned.elementSet());
}

TEST(TfmSetupTest, modelListsAreEqualModelByModel)
{
    EXPECT_TRUE(samePathDelayModels(numberedModels({4, 5}), numberedModels({4, 5})));
    // The same numbers in another order are a different list: the models are compared by position.
    EXPECT_FALSE(samePathDelayModels(numberedModels({4, 5}), numberedModels({5, 4})));
    EXPECT_FALSE(samePathDelayModels(numberedModels({4, 5}), numberedModels({4, 5, 6})));
    EXPECT_TRUE(samePathDelayModels(numberedModels({}), numberedModels({})));
    // The source is a temporary that is gone after this line, so the comparison that follows
    // relies on the copies being independent of it.
    const PathDelayModel::Models copies = PathDelayModel::copyVector(numberedModels({7, 8}));
    EXPECT_TRUE(samePathDelayModels(copies, numberedModels({7, 8})));
}

TEST(TfmSetupTest, clonedModelListsReadTheGivenElements)
{
    const TfmElementSet first = twoElements();
    const TfmElementSet second = twoElements(0);
    PathDelayModel::Models models;
    models.push_back(std::make_unique<NumberedModel>(1, nullptr, &first));
    models.push_back(std::make_unique<NumberedModel>(2, nullptr, &first));
    const PathDelayModel::Models clones = clonePathDelayModels(models, &second);
    ASSERT_EQ(clones.size(), 2u);
    // Holds although the clones read other elements, because equals() looks at the number alone.
    EXPECT_TRUE(samePathDelayModels(clones, models));
    for (std::size_t i = 0; i < clones.size(); ++i) {
        EXPECT_NE(clones[i].get(), models[i].get());
        EXPECT_EQ(static_cast<const NumberedModel &>(*clones[i]).elements(), &second);
    }
}

TEST(TfmSetupTest, theSmallestOpeningIsThatOfAnyEntryAndZeroForNone)
{
    const struct
    {
        QVector<int> values;
        int smallest;
    } cases[] = {
        {{}, 0}, {{-3, -7, -1}, -7}, {{5, 2, 9}, 2}, {{4}, 4}, {{0, -2147483647 - 1, 2147483647}, -2147483647 - 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(minOfIntVector(c.values), c.smallest) << c.values.size();
}

TEST(TfmSetupTest, bufferPairRecordsTakeEveryEntryTimesTheMultiplierAndPointToThemselves)
{
    const struct
    {
        QVector<int> entries;
        int multiplier;
        // Wider than the factors: 65536 * 65536 = 4294967296 already exceeds an int, so the
        // product has to be formed in 64 bits.
        std::vector<std::int64_t> sizes;
    } cases[] = {
        {{}, 4, {}},
        {{3, 0, 7}, 2, {6, 0, 14}},
        {{5, 1}, 0, {0, 0}},
        // The product of two large ints does not overflow.
        {{65536, 2147483647}, 65536, {4294967296LL, 140737488289792LL}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.multiplier);
        const BufferPairRecords records = makeBufferPairRecords(c.entries, c.multiplier);
        // Both assertions are fatal, because the result is dereferenced next and then indexed up
        // to the expected size.
        ASSERT_TRUE(records);
        ASSERT_EQ(records->size(), c.sizes.size());
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const BufferPairRecord &record = records->at(i);
            EXPECT_EQ(record.size, c.sizes[i]);
            EXPECT_TRUE(record.first.isEmpty());
            EXPECT_TRUE(record.second.isEmpty());
            EXPECT_EQ(record.self, &record);
        }
    }
    // Copies, and records moved by a growing vector, point to themselves.
    std::vector<BufferPairRecord> grown;
    // Nothing is reserved, so the vector reallocates while it grows and moves the records already
    // in it. A self pointer carried along unchanged would point into the released storage.
    for (int i = 0; i < 9; ++i)
        grown.emplace_back(i, 3);
    for (const BufferPairRecord &record : grown)
        EXPECT_EQ(record.self, &record);
    BufferPairRecord copy(grown.front());
    EXPECT_EQ(copy.self, &copy);
    copy = grown.back();
    EXPECT_EQ(copy.self, &copy);
    // The size is taken over from the last record, 8 * 3 = 24, while the self pointer is not.
    EXPECT_EQ(copy.size, 24);
}

} // namespace
