// The TFM settings: the propagation modes imaged, their combination and its
// text, the choices and validity of the later modes, the names older
// documents held, and the group written and read back.

#include "config/tfmconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include <QDomDocument>

#include <functional>
#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

constexpr int None = TfmConfig::noMode;

class TfmConfigTestRoot : public Param
{
public:
    using Param::Param;
    int kind() const override { return ConfigRootKind; }
};

class TfmConfigTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        config = new TfmConfigTestRoot(root(), QStringLiteral("config"));
        dataFile = new FlagLeaf(config, QStringLiteral("acquisitionData"), false);
        tfm = new TfmConfig(config, QStringLiteral("tfm"), nullptr, 17);
    }

    void setModes(bool combined, const int (&modes)[4])
    {
        tfm->intermodeToggle()->setValue(combined);
        for (int index = 0; index < 4; ++index)
            tfm->propagationMode(index)->setValue(static_cast<SeventeenWayChoiceC>(modes[index]));
    }

    static QVector<int> valuesOf(const hmi::param::NamedValueList &list)
    {
        QVector<int> values;
        for (const auto &pair : list)
            values << static_cast<int>(pair.second.value<SeventeenWayChoiceC>());
        return values;
    }

    Param *config = nullptr;
    FlagLeaf *dataFile = nullptr;
    TfmConfig *tfm = nullptr;
};

TEST_F(TfmConfigTest, theModeMembersStartAtTheFirstModeAndAtNone)
{
    ParamLocker locker;
    EXPECT_FALSE(tfm->intermodeToggle()->value());
    EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), 0);
    for (int index = 1; index < 4; ++index) {
        EXPECT_EQ(static_cast<int>(tfm->propagationMode(index)->value()), None) << index;
        EXPECT_EQ(tfm->propagationMode(index)->objectName(), QStringLiteral("tfmPropagationMode%1").arg(index + 1));
    }
    const QStringList order = {QStringLiteral("intermodeToggle"),       QStringLiteral("tfmPropagationMode1"),
                               QStringLiteral("tfmPropagationMode2"),   QStringLiteral("tfmPropagationMode3"),
                               QStringLiteral("tfmPropagationMode4"),   QStringLiteral("activePropagationModes"),
                               QStringLiteral("propagationModesText"), QStringLiteral("roiMinIndex"),
                               QStringLiteral("roiMaxIndex"),           QStringLiteral("roiDepthResolution")};
    for (int index = 0; index < order.size(); ++index)
        EXPECT_EQ(tfm->childAt(index)->objectName(), order.at(index));
    EXPECT_EQ(static_cast<TfmConfig::PropagationModeLeaf *>(tfm->propagationMode(0))->attributeWord(), 17);
}

TEST_F(TfmConfigTest, theActiveModesAndTheirTextFollowTheCombination)
{
    struct Case
    {
        const char *what;
        bool combined;
        int modes[4];
        QVector<qint32> active;
        const char *text;
        bool single;
        bool multi;
    };
    const Case cases[] = {
        {"not combined: mode 1 alone", false, {3, 5, 6, 7}, {3}, "TL", true, false},
        {"combined, None skipped", true, {0, None, 2, None}, {0, 2}, "LL+LT", false, true},
        {"combined, one mode", true, {4, None, None, None}, {4}, "LLL", true, false},
        {"combined, four modes", true, {0, 1, 2, 3}, {0, 1, 2, 3}, "LL+TT+LT+TL", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        setModes(c.combined, c.modes);
        TfmConfig::ActivePropagationModes *active = tfm->activePropagationModes();
        EXPECT_EQ(active->modes(), c.active);
        EXPECT_EQ(active->refreshedItemCount(), c.active.size());
        EXPECT_EQ(active->describePropagationModes(), QLatin1String(c.text));
        EXPECT_EQ(tfm->propagationModesText()->value(), QLatin1String(c.text));
        EXPECT_EQ(active->isSingleMode(), c.single);
        EXPECT_EQ(active->isMultiModeActive(), c.multi);
        EXPECT_TRUE(active->isValid());
    }
}

TEST_F(TfmConfigTest, aRepeatedModeMakesTheActiveModesAndTheLaterMemberInvalid)
{
    {
        ParamLocker locker;
        setModes(true, {1, None, 1, None});
        QString message = QStringLiteral("");
        EXPECT_FALSE(tfm->activePropagationModes()->isValid(&message));
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(tfm->propagationMode(2)->validate(&message));
        EXPECT_TRUE(message.contains(QStringLiteral("tfmPropagationMode3"))) << message.toStdString();
        EXPECT_TRUE(tfm->propagationMode(1)->validate(nullptr)) << "None may repeat";
        EXPECT_FALSE(valuesOf(tfm->propagationMode(2)->allowedValues(false)).contains(1))
            << "mode 3 never offers mode 1's value";
    }
    takeLoggedErrors();
    ParamLocker locker;
    EXPECT_EQ(static_cast<int>(tfm->propagationMode(2)->value()), None) << "the transaction was rejected whole";
    EXPECT_FALSE(tfm->intermodeToggle()->value());

    tfm->propagationMode(2)->setValue(SeventeenWayChoiceC(1));
    EXPECT_TRUE(tfm->propagationMode(2)->validate(nullptr)) << "not combined: the later modes are not judged";
}

TEST_F(TfmConfigTest, anEarlierModeOrTheCombinationThatMakesAModeRepeatIsRejected)
{
    {
        ParamLocker locker;
        setModes(false, {1, None, 3, None});
    }
    const std::function<void()> changes[] = {
        [this] { tfm->intermodeToggle()->setValue(true), tfm->propagationMode(0)->setValue(SeventeenWayChoiceC(3)); },
        [this] { tfm->propagationMode(0)->setValue(SeventeenWayChoiceC(3)), tfm->intermodeToggle()->setValue(true); },
    };
    for (const auto &change : changes) {
        {
            ParamLocker locker;
            change();
        }
        takeLoggedErrors();
        ParamLocker locker;
        EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), 1);
        EXPECT_FALSE(tfm->intermodeToggle()->value());
    }
}

TEST_F(TfmConfigTest, theChoicesOfTheModesLeaveOutNoneForTheFirstAndEarlierModesForTheOthers)
{
    ParamLocker locker;
    const QVector<int> first = valuesOf(tfm->propagationMode(0)->allowedValues(false));
    EXPECT_EQ(first.size(), 16);
    EXPECT_FALSE(first.contains(None));

    setModes(true, {5, None, 7, None});
    const QVector<int> fourth = valuesOf(tfm->propagationMode(3)->allowedValues(false));
    EXPECT_EQ(fourth.size(), 15);
    EXPECT_FALSE(fourth.contains(5));
    EXPECT_FALSE(fourth.contains(7));
    EXPECT_TRUE(fourth.contains(None));
    EXPECT_EQ(valuesOf(tfm->propagationMode(1)->allowedValues(false)).size(), 16);
}

TEST_F(TfmConfigTest, theLaterModesAreEnabledOnlyWhileTheModesAreCombined)
{
    ParamLocker locker;
    for (int index = 1; index < 4; ++index)
        EXPECT_FALSE(tfm->propagationMode(index)->isEnabled()) << index;
    EXPECT_TRUE(tfm->propagationMode(0)->isEnabled());
    tfm->intermodeToggle()->setValue(true);
    for (int index = 1; index < 4; ++index)
        EXPECT_TRUE(tfm->propagationMode(index)->isEnabled()) << index;
    EXPECT_TRUE(tfm->intermodeToggle()->isEnabled());
}

TEST_F(TfmConfigTest, olderModeNamesReadAsModesOrRefuseADataFile)
{
    struct Case
    {
        unsigned version;
        const char *stored;
        bool dataFile;
        int expected; // -1: refused
    };
    const Case cases[] = {
        {2, "LLS", false, 0}, {2, "TLS", false, 0},   {2, "LLS", true, -1}, {2, "TandLT", false, 13},
        {2, "TandLT", true, 13}, {3, "TTT", true, 11}, {1, "LTT", false, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.dataFile ? " in a data file" : " in a configuration"));
        ParamLocker locker;
        dataFile->setValue(c.dataFile);
        tfm->propagationMode(0)->setValue(SeventeenWayChoiceC(2));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QStringLiteral("<tfmPropagationMode1 ver=\"%1\" value=\"%2\"/>")
                                            .arg(c.version)
                                            .arg(QLatin1String(c.stored))));
        if (c.expected < 0) {
            try {
                tfm->propagationMode(0)->readXml(document.documentElement());
                ADD_FAILURE() << "read";
            } catch (const HException &e) {
                EXPECT_EQ(e.code(), HException::MissingObject);
                EXPECT_TRUE(e.message().contains(QLatin1String(c.stored)));
            }
            EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), 2);
        } else {
            tfm->propagationMode(0)->readXml(document.documentElement());
            EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), c.expected);
        }
    }
}

TEST_F(TfmConfigTest, theGroupRoundTripsThroughXmlUnchanged)
{
    ParamLocker locker;
    setModes(true, {2, 9, None, 14});
    tfm->roiMaxDepth()->setValue(42.5);
    const hmi::param::XmlSnapshot written(tfm);
    EXPECT_EQ(written.documentElement().firstChildElement(QStringLiteral("tfmPropagationMode2")).attribute(
                  QStringLiteral("ver")),
              QStringLiteral("3"));
    std::unique_ptr<TfmConfig> copy(new TfmConfig(config, QStringLiteral("copy"), nullptr, 17));
    written.restoreInto(copy.get());
    copy->setObjectName(tfm->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    EXPECT_EQ(copy->activePropagationModes()->modes(), (QVector<qint32>{2, 9, 14}));
    EXPECT_EQ(copy->propagationModesText()->value(), QStringLiteral("LT+TLT+TTLL"));
}

} // namespace
