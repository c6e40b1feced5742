#include "common/loggedtext.h"
#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"
#include "param/values/nodeparamag.h"
#include "param/values/versionedholdernodes.h"

#include <QDomElement>

#include <functional>
#include <vector>

using namespace hmi::param;

namespace {

const QString kVersion = QStringLiteral("ver");
constexpr int kWarningLevel = 3;

QDomElement writtenElement(Param *node)
{
    ParamLocker locker;
    XmlSnapshot snapshot(node, XmlNormal);
    return snapshot.documentElement();
}

class ValueHolderNodesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        holders = new Param(root(), QStringLiteral("holders"));
        refusing = new EnumLeaf<TwoWayChoiceL>(holders, QStringLiteral("refusing"));
    }

    // The transaction in which `change` runs is refused at its end.
    void inRefusedTransaction(const std::function<void()> &change)
    {
        ParamLocker locker;
        change();
        refusing->setValue(TwoWayChoiceL(2));
    }

    Param *holders = nullptr;
    EnumLeaf<TwoWayChoiceL> *refusing = nullptr;
};

TEST_F(ValueHolderNodesTest, eachHolderElementCarriesItsClassVersionAndThePlainNodeNone)
{
    struct Row
    {
        const char *key;
        std::function<Param *(Param *, const QString &)> make;
        const char *version;
    };
    const std::vector<Row> rows = {
        {"blob", [](Param *p, const QString &k) { return new BlobNode(p, k); }, "7"},
        {"map", [](Param *p, const QString &k) { return new DoubleListMapNode(p, k); }, "7"},
        {"elements", [](Param *p, const QString &k) { return new ElementListNode(p, k); }, "7"},
        {"vector", [](Param *p, const QString &k) { return new VectorNode(p, k); }, "7"},
        {"file", [](Param *p, const QString &k) { return new FileInfoNode(p, k); }, "7"},
        {"record", [](Param *p, const QString &k) { return new RecordNode(p, k); }, "7"},
        {"versionedBlob", [](Param *p, const QString &k) { return new VersionedBlobNode(p, k); }, "5"},
        {"versionedMap", [](Param *p, const QString &k) { return new VersionedDoubleListMapNode(p, k); }, "5"},
        {"versionedElements", [](Param *p, const QString &k) { return new VersionedElementListNode(p, k); }, "5"},
        {"plain", [](Param *p, const QString &k) { return new NodeParamAG(p, k); }, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        Param *node = [&] {
            ParamLocker locker;
            return row.make(holders, QString::fromLatin1(row.key));
        }();
        const QDomElement element = writtenElement(node);
        EXPECT_EQ(element.tagName(), QString::fromLatin1(row.key));
        if (row.version)
            EXPECT_EQ(element.attribute(kVersion), QString::fromLatin1(row.version));
        else
            EXPECT_FALSE(element.hasAttribute(kVersion));
    }
}

TEST_F(ValueHolderNodesTest, aBlobWrittenWithItsVersionReadsBackItsBytes)
{
    BlobNode *written = nullptr;
    BlobNode *read = nullptr;
    {
        ParamLocker locker;
        written = new BlobNode(holders, QStringLiteral("blob"));
        read = new BlobNode(holders, QStringLiteral("copy"));
        written->setData(QByteArrayLiteral("\x00\x01layout"));
    }
    const QDomElement element = writtenElement(written);
    ASSERT_EQ(element.attribute(kVersion), QStringLiteral("7"));
    {
        ParamLocker locker;
        read->readXml(element);
    }
    EXPECT_EQ(read->data(), QByteArrayLiteral("\x00\x01layout"));
}

TEST(ValueHolderNodes, typePathsHangBelowTheRootAndDerivedClassesBuildOnTheirBase)
{
    struct Row
    {
        const QString &(*typePath)();
        const QString &(*typeName)();
    };
    const Row rows[] = {
        {&DoubleListMapNode::typePath, &DoubleListMapNode::typeName},
        {&ElementListNode::typePath, &ElementListNode::typeName},
        {&VectorNode::typePath, &VectorNode::typeName},
        {&FileInfoNode::typePath, &FileInfoNode::typeName},
        {&RecordNode::typePath, &RecordNode::typeName},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.typePath(), Param::typePath() + QLatin1Char('[') + row.typeName() + QLatin1Char(']'));

    EXPECT_EQ(VersionedBlobNode::typePath(),
              BlobNode::typePath() + QLatin1Char('[') + VersionedBlobNode::typeName() + QLatin1Char(']'));
    EXPECT_EQ(VersionedDoubleListMapNode::typePath(),
              DoubleListMapNode::typePath() + QLatin1Char('[') + VersionedDoubleListMapNode::typeName()
                  + QLatin1Char(']'));
    EXPECT_EQ(VersionedElementListNode::typePath(),
              ElementListNode::typePath() + QLatin1Char('[') + VersionedElementListNode::typeName() + QLatin1Char(']'));
}

DoubleListValueMap familyAt(double key, double amplitude)
{
    DoubleListValue curve(key);
    curve.append(Point2D(0.0, amplitude));
    DoubleListValueMap family;
    family.insert(key, curve);
    return family;
}

TEST_F(ValueHolderNodesTest, aCommittedValueStaysAndARefusedOneIsUndone)
{
    DoubleListMapNode *map = nullptr;
    {
        ParamLocker locker;
        map = new DoubleListMapNode(holders, QStringLiteral("map"));
        EXPECT_TRUE(map->setValue(familyAt(2.0, 80.0)));
    }
    EXPECT_EQ(map->value(), familyAt(2.0, 80.0));
    const quint64 stamp = map->modificationStamp();
    EXPECT_FALSE(map->setValue(familyAt(2.0, 80.0))) << "an equal value stores nothing";
    EXPECT_EQ(map->modificationStamp(), stamp);

    inRefusedTransaction([&] { map->setValue(familyAt(3.0, 10.0)); });
    EXPECT_EQ(map->value(), familyAt(2.0, 80.0));
    EXPECT_FALSE(map->isChanged());
}

TEST_F(ValueHolderNodesTest, aRefusedRecordKeepsEveryByteOfTheLastCommit)
{
    RecordNode *record = nullptr;
    PlainRecord512 bytes{};
    bytes[0] = 1;
    bytes[511] = 255;
    {
        ParamLocker locker;
        record = new RecordNode(holders, QStringLiteral("record"));
        record->setValue(bytes);
    }
    PlainRecord512 other = bytes;
    other[511] = 7;
    inRefusedTransaction([&] { record->setValue(other); });
    EXPECT_EQ(record->value(), bytes);
}

TEST_F(ValueHolderNodesTest, theFileInformationIsReadInPlaceAsTheCurrentValue)
{
    FileInfoNode *file = nullptr;
    {
        ParamLocker locker;
        file = new FileInfoNode(holders, QStringLiteral("file"));
    }
    EXPECT_TRUE(file->valueRef().fileName().isEmpty());
    ParamLocker locker;
    file->setValue(QFileInfo(QStringLiteral("/data/weld.utcfg")));
    EXPECT_EQ(file->valueRef().fileName(), QStringLiteral("weld.utcfg")) << "before the commit";
    EXPECT_EQ(&file->valueRef(), &file->valueRef());
}

// A sibling that writes into the holder while the parent goes.
class WritingNode : public Param
{
public:
    WritingNode(Param *parent, VectorNode *target)
        : Param(parent, QStringLiteral("writer"))
        , m_target(target)
    {
    }
    ~WritingNode() override { refused = !m_target->setValue({1.0}); }

    static bool refused;

private:
    VectorNode *m_target;
};
bool WritingNode::refused = false;

TEST_F(ValueHolderNodesTest, aWriteWhileTheNodeIsDestroyedIsRefusedAndLoggedWithItsPath)
{
    auto *parent = new Param(root(), QStringLiteral("going"));
    auto *vector = new VectorNode(parent, QStringLiteral("vector"));
    new WritingNode(parent, vector);
    WritingNode::refused = false;
    const std::string text = loggedText(kWarningLevel, [parent] { delete parent; });
    EXPECT_TRUE(WritingNode::refused);
    EXPECT_NE(text.find("/going/vector"), std::string::npos) << text;
}

} // namespace
