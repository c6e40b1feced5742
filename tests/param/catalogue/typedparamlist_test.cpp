// Lists bound to one element class: how they create elements, what their
// validation refuses, and their typed accessors.

#include "common/paramtreefixture.h"

#include "param/core/paramexception.h"
#include "param/core/paramsysnotifier.h"
#include "param/core/paramtypeexception.h"
#include "param/core/typedparamlist.h"
#include "param/values/intvalueleaf.h"

#include "support/hexception.h"

#include <QSignalSpy>

#include <vector>

using namespace hmi::param;

namespace {

// An element class, a class derived from it and an unrelated class.
class ListedScan : public Param
{
    HMI_PARAM_TYPE(ListedScan, Param)

public:
    using Param::Param;
    QString elementTypeName() const override { return typeName(); }
};

class ListedFmcScan : public ListedScan
{
    HMI_PARAM_TYPE(ListedFmcScan, ListedScan)

public:
    using ListedScan::ListedScan;
    QString elementTypeName() const override { return typeName(); }
};

class ListedProbe : public Param
{
    HMI_PARAM_TYPE(ListedProbe, Param)

public:
    using Param::Param;
    QString elementTypeName() const override { return typeName(); }
};

class ScanElements : public TypedParamList<ListedScan>
{
public:
    using ParamList::setMaximumCount;
    using ParamList::setMinimumCount;
    using TypedParamList::TypedParamList;
};

class TypedParamListTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new ScanElements(root(), QStringLiteral("scans"), 0, ParamList::NoLimit);
    }

    // Adds the nodes in order; a null entry adds an element of the list's class.
    void fill(const std::vector<Param *> &nodes)
    {
        for (Param *node : nodes) {
            if (node)
                list->adoptElement(node);
            else
                list->append(QString());
        }
    }

    ScanElements *list = nullptr;
};

TEST_F(TypedParamListTest, createsElementsOfItsElementClassUnderItsTypeName)
{
    ParamLocker locker;
    EXPECT_EQ(list->defaultElementTypeName(), ListedScan::typeName());
    EXPECT_EQ(list->defaultElementTypeName().constData(), ListedScan::typeName().constData()) << "built once";
    Param *element = list->append(QString());
    ASSERT_NE(element, nullptr);
    EXPECT_NE(dynamic_cast<ListedScan *>(element), nullptr);
    EXPECT_EQ(element->elementTypeName(), ListedScan::typeName());
    EXPECT_THROW(list->elementFactory()->create(list, QStringLiteral("other"), ListedProbe::typeName()), HException)
        << "the factory knows the element class only";
    EXPECT_EQ(ScanElements::typePath(),
              ParamList::typePath() + QLatin1Char('[') + TypedParamList<ListedScan>::typeName() + QLatin1Char(']'));
}

TEST_F(TypedParamListTest, aMinimumCountIsFilledWithElementsOfTheClass)
{
    ParamLocker locker;
    TypedParamList<ListedScan> filled(root(), QStringLiteral("filled"), 3, ParamList::NoLimit);
    ASSERT_EQ(filled.childCount(), 3);
    EXPECT_EQ(filled.childListOf().size(), 3);
}

struct ValidationCase
{
    const char *what;
    // The children in order, named by position: 0 an element of the class,
    // 1 of a derived class, 2 of an unrelated class.
    std::vector<int> kinds;
    quint32 minimum;
    quint32 maximum;
    bool valid;
    // A text the message must hold, empty when valid.
    const char *expected;
};

TEST_F(TypedParamListTest, validationRefusesTheFirstChildOfAnotherClassOrAWrongCount)
{
    const ValidationCase cases[] = {
        {"empty", {}, 0, ParamList::NoLimit, true, ""},
        {"empty below the minimum", {}, 1, ParamList::NoLimit, false, "0 elements, expected 1 to 4294967295"},
        {"derived class", {0, 1}, 0, ParamList::NoLimit, true, ""},
        {"no upper bound", std::vector<int>(40, 0), 0, ParamList::NoLimit, true, ""},
        {"above the maximum", {0, 0}, 0, 1, false, "2 elements, expected 0 to 1"},
        {"second and fourth foreign",
         {0, 2, 0, 2},
         0,
         ParamList::NoLimit,
         false,
         "element 'e1' is a (anonymous namespace)::ListedProbe, expected a (anonymous namespace)::ListedScan"},
        {"foreign and a wrong count", {2, 0}, 0, 1, false, "element 'e0' is a (anonymous namespace)::ListedProbe"},
    };
    for (const ValidationCase &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        ScanElements cased(root(), QStringLiteral("cased"), 0, ParamList::NoLimit);
        int index = 0;
        for (int kind : c.kinds) {
            const QString name = QStringLiteral("e%1").arg(index++);
            if (kind == 0)
                cased.adoptElement(new ListedScan(nullptr, name));
            else if (kind == 1)
                cased.adoptElement(new ListedFmcScan(nullptr, name));
            else
                cased.adoptElement(new ListedProbe(nullptr, name));
        }
        cased.setMinimumCount(c.minimum);
        cased.setMaximumCount(c.maximum);

        QString message = QStringLiteral("the caller's text");
        EXPECT_EQ(cased.checkCount(false, &message), c.valid);
        if (c.valid) {
            EXPECT_EQ(message, QStringLiteral("the caller's text"));
        } else {
            EXPECT_TRUE(message.contains(QLatin1String(c.expected))) << message.toStdString();
            EXPECT_FALSE(message.contains(QLatin1String("the caller's text"))) << "the message replaces it";
            EXPECT_FALSE(message.contains(QLatin1String("'e3'"))) << "only the first is named";
            QString nothingWanted;
            EXPECT_FALSE(cased.checkCount(false, &nothingWanted));
            EXPECT_TRUE(nothingWanted.isNull());
            EXPECT_FALSE(cased.checkCount(false, nullptr));
            QString empty(QLatin1String(""));
            EXPECT_FALSE(cased.checkCount(false, &empty));
            EXPECT_FALSE(empty.isEmpty()) << "an empty text is written";
        }
    }
}

TEST_F(TypedParamListTest, aChildOfAnotherClassRejectsTheWholeTransaction)
{
    IntValueLeaf *count = nullptr;
    {
        ParamLocker locker;
        count = new IntValueLeaf(root(), QStringLiteral("count"), 1u);
        fill({nullptr, nullptr});
    }
    QSignalSpy failures(ParamSysNotifier::instance(), &ParamSysNotifier::validationFailed);
    {
        ParamLocker locker;
        count->setValue(7u);
        list->append(QString());
        list->adoptElement(new ListedProbe(nullptr, QStringLiteral("probe")));
    }
    ASSERT_EQ(failures.count(), 1);
    EXPECT_TRUE(failures.first().first().toString().contains(QLatin1String("probe")));
    ParamLocker locker;
    EXPECT_EQ(count->value(), 1u) << "nothing half-applied";
    EXPECT_EQ(list->childCount(), 2);
    EXPECT_FALSE(list->hasChild(QStringLiteral("probe")));
    QString message(QLatin1String(""));
    EXPECT_TRUE(list->checkCount(false, &message)) << message.toStdString();
}

TEST_F(TypedParamListTest, typedChildFindsAnElementByKeyAndGivesTheCoresErrors)
{
    ParamLocker locker;
    fill({new ListedScan(nullptr, QStringLiteral("a")), new ListedFmcScan(nullptr, QStringLiteral("b"))});
    EXPECT_EQ(list->typedChild(QStringLiteral("a"))->objectName(), QStringLiteral("a"));
    EXPECT_NE(dynamic_cast<ListedFmcScan *>(list->typedChild(QStringLiteral("b"))), nullptr);
    EXPECT_THROW(list->typedChild(QStringLiteral("missing")), ParamException);

    list->adoptElement(new ListedProbe(nullptr, QStringLiteral("c")));
    try {
        list->typedChild(QStringLiteral("c"));
        ADD_FAILURE() << "a child of another class is not handed out";
    } catch (const ParamTypeException<ListedScan> &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("ListedScan"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String("'c'"))) << e.message().toStdString();
    }
    EXPECT_EQ(list->childListOf().size(), 2) << "the list of elements holds instances of the class only";
    list->remove(list->child(QStringLiteral("c")));
}

TEST_F(TypedParamListTest, childListOfGivesTheElementsInListOrder)
{
    ParamLocker locker;
    EXPECT_TRUE(list->childListOf().isEmpty());
    fill({new ListedScan(nullptr, QStringLiteral("z")), new ListedFmcScan(nullptr, QStringLiteral("y")),
          new ListedScan(nullptr, QStringLiteral("x"))});
    QStringList names;
    for (ListedScan *scan : list->childListOf())
        names << scan->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("x")}));
}

} // namespace
