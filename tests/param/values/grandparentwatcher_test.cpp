/*
 * Exercises a leaf that holds the position of its parent within the list two levels up. The
 * fixture fills a list with three elements that each own such a leaf; the tests then remove, sort
 * or restore elements and compare the positions. An element outside a list gets -1 and an entry in
 * the log, which is captured so that its lines can be checked.
 */
#include "common/loggedtext.h"
#include "common/paramtreefixture.h"

#include "param/core/typedparamlist.h"
#include "param/values/grandparentwatcher.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace hmi::param;

namespace {

// A list element that knows its position, as configuration structures do.
class Element : public Param
{
    HMI_PARAM_TYPE(Element, Param)

public:
    Element(Param *parent, const QString &name)
        : Param(parent, name)
        , index(new GrandparentWatcher(this, QStringLiteral("index")))
    {
    }
    GrandparentWatcher *index;
};

using ElementList = TypedParamList<Element>;

// The cast is unchecked: the list may hold only elements of this type, and the position has to be
// below its count.
Element *at(ElementList *list, int position)
{
    return static_cast<Element *>(list->children().at(position));
}

std::vector<int> indexes(ElementList *list)
{
    std::vector<int> result;
    for (int i = 0; i < list->count(); ++i)
        result.push_back(at(list, i)->index->index());
    return result;
}

// Splits at line ends. Text behind the last line end is dropped, so a final line counts only when
// it is terminated.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

bool contains(const std::string &line, const QString &text)
{
    return line.find(text.toStdString()) != std::string::npos;
}

class GrandparentWatcherTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        // No minimum: the list may shrink.
        list = new ElementList(root(), QStringLiteral("elements"), 0, ElementList::NoLimit);
        for (int i = 0; i < 3; ++i)
            list->append(QString());
    }

    ElementList *list = nullptr;
};

TEST_F(GrandparentWatcherTest, elementsHoldTheirPositionsInTheList)
{
    EXPECT_EQ(indexes(list), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(at(list, 2)->index->updateIndex());
}

TEST_F(GrandparentWatcherTest, positionsFollowARemoval)
{
    // Reading the positions first makes sure that values already computed are renewed, not just
    // computed late.
    ASSERT_EQ(indexes(list), (std::vector<int>{0, 1, 2}));
    {
        ParamLocker locker;
        list->remove(list->children().first());
    }
    EXPECT_EQ(indexes(list), (std::vector<int>{0, 1}));
}

TEST_F(GrandparentWatcherTest, positionsFollowASortByName)
{
    ParamLocker locker;
    const QStringList names{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")};
    // The pointers are kept because at() finds elements by position, which the sort changes.
    std::vector<Element *> elements;
    for (int i = 0; i < 3; ++i) {
        elements.push_back(at(list, i));
        elements.back()->setObjectName(names.at(i));
    }
    ASSERT_EQ(indexes(list), (std::vector<int>{0, 1, 2})) << "read before the sort";
    list->sortByName();
    // The names c, a, b sort to a, b, c, so the first element moves to 2, the second to 0 and the
    // third to 1.
    EXPECT_EQ(elements[0]->index->index(), 2);
    EXPECT_EQ(elements[1]->index->index(), 0);
    EXPECT_EQ(elements[2]->index->index(), 1);
}

TEST_F(GrandparentWatcherTest, structureOutsideAListLogsAndHoldsMinusOne)
{
    // One transaction throughout: its end reads the leaf again.
    ParamLocker locker;
    std::unique_ptr<Element> loose;
    const std::string built = loggedText(4, [&] { loose.reset(new Element(nullptr, QStringLiteral("loose"))); });
    const std::vector<std::string> builtLines = lines(built);
    ASSERT_EQ(builtLines.size(), 1u) << built;
    EXPECT_TRUE(contains(builtLines[0], QStringLiteral(" | index"))) << built;
    EXPECT_TRUE(contains(builtLines[0], QStringLiteral("loose"))) << built;
    EXPECT_EQ(loose->index->watchedParams().size(), 1) << "only its own trigger";

    bool found = true;
    const std::string computed = loggedText(4, [&] { found = loose->index->updateIndex(); });
    EXPECT_FALSE(found);
    const std::vector<std::string> computedLines = lines(computed);
    ASSERT_EQ(computedLines.size(), 2u) << computed;
    EXPECT_TRUE(contains(computedLines[0], QStringLiteral("loose | index"))) << computed;
    EXPECT_TRUE(contains(computedLines[1], loose->index->path())) << computed;

    // Whatever reading and deleting the element logs is captured here and not checked. The element
    // goes while the transaction is still open.
    loggedText(4, [&] {
        EXPECT_EQ(loose->index->index(), -1);
        loose.reset();
    });
}

TEST_F(GrandparentWatcherTest, elementRemovedForARejectIsUnplacedUntilTheReject)
{
    Element *first = at(list, 0);
    ASSERT_EQ(first->index->index(), 0);
    ParamLocker locker;
    // The removed element has to stay alive while the transaction is open, since a reject puts
    // this same object back. That is why it can still be used below.
    list->remove(first);
    // Both results start with the opposite of what is expected, so the checks cannot pass unless
    // the calls really set them.
    bool found = true;
    int detachedIndex = 0;
    const std::string logged = loggedText(4, [&] {
        found = first->index->updateIndex();
        detachedIndex = first->index->index();
    });
    EXPECT_FALSE(found);
    EXPECT_EQ(detachedIndex, -1);
    EXPECT_FALSE(logged.empty());

    // Rejects within the open transaction. The element returns to position 0 as the same object,
    // and its leaf finds the list again.
    ParamSys::rejectPendingChanges();
    ASSERT_EQ(at(list, 0), first);
    EXPECT_EQ(first->index->index(), 0);
    EXPECT_TRUE(first->index->updateIndex());
    EXPECT_EQ(indexes(list), (std::vector<int>{0, 1, 2}));
}

} // namespace
