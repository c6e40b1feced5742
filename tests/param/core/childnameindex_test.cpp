#include "common/paramtreefixture.h"

#include "param/core/childnameindex.h"

#include <QHash>

#include <memory>
#include <random>
#include <vector>

using namespace hmi::param;

namespace {

class ChildNameIndexTest : public ParamTreeTest
{
protected:
    // Short names, names of exactly the slot's inline length, long names that
    // share their first characters and names that differ only in length.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        for (int i = 0; i < 150; ++i) {
            switch (i % 5) {
            case 0:
                names << QStringLiteral("v%1").arg(i);
                break;
            case 1:
                names << QStringLiteral("value%1").arg(i, 3, 10, QLatin1Char('0'));
                break;
            case 2:
                names << QStringLiteral("sharedStart%1").arg(i);
                break;
            case 3:
                names << QStringLiteral("sharedStart%1x").arg(i - 1);
                break;
            default:
                names << QString(i / 5 + 1, QLatin1Char('z'));
                break;
            }
        }
        for (const QString &name : qAsConst(names))
            nodes.push_back(std::make_unique<Param>(nullptr, name));
    }

    QStringList names;
    std::vector<std::unique_ptr<Param>> nodes;
};

TEST_F(ChildNameIndexTest, findsWhatARandomRunOfInsertionsAndRemovalsLeaves)
{
    ChildNameIndex index;
    QHash<QString, Param *> model;
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        const int pick = static_cast<int>(random() % static_cast<unsigned>(names.size()));
        const QString &name = names.at(pick);
        if (random() % 3 == 0) {
            index.remove(name);
            model.remove(name);
        } else {
            EXPECT_EQ(index.insert(name, nodes[static_cast<size_t>(pick)].get()), !model.contains(name))
                << qPrintable(name);
            model.insert(name, nodes[static_cast<size_t>(pick)].get());
        }
        for (const QString &probe : qAsConst(names))
            ASSERT_EQ(index.find(probe), model.value(probe)) << "step " << step << ": " << qPrintable(probe);
    }
}

TEST_F(ChildNameIndexTest, namesHashedWhereTheyStandInAPathAreFound)
{
    ChildNameIndex index;
    for (int i = 0; i < names.size(); ++i)
        index.insert(names.at(i), nodes[static_cast<size_t>(i)].get());
    for (int i = 0; i < names.size(); ++i) {
        for (const QString &after : {QString(), QStringLiteral("/"), QStringLiteral("/next/part")}) {
            const QString text = names.at(i) + after;
            const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
            qsizetype length = -1;
            const quint32 hash = ChildNameIndex::hashUpTo(chars, text.size(), u'/', length);
            ASSERT_EQ(length, names.at(i).size()) << qPrintable(text);
            EXPECT_EQ(index.find(QStringView(chars, length), hash), nodes[static_cast<size_t>(i)].get())
                << qPrintable(text);
        }
    }
    qsizetype length = -1;
    ChildNameIndex::hashUpTo(u"/v0", 3, u'/', length);
    EXPECT_EQ(length, 0) << "a text that starts with the stop holds an empty name";
}

TEST_F(ChildNameIndexTest, keepsTheFirstChildOfAName)
{
    ChildNameIndex index;
    EXPECT_EQ(index.find(QStringLiteral("v0")), nullptr) << "an empty index finds nothing";
    index.remove(QStringLiteral("v0"));
    EXPECT_TRUE(index.insert(names.at(0), nodes[0].get()));
    EXPECT_FALSE(index.insert(names.at(0), nodes[1].get()));
    EXPECT_EQ(index.find(names.at(0)), nodes[0].get());
    EXPECT_EQ(index.find(QStringView()), nullptr) << "nor does an empty name";
    EXPECT_EQ(index.find(QStringView(names.at(0)).left(1)), nullptr) << "a prefix is another name";
}

} // namespace
