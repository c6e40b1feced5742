// The configuration root of an open file: its children in order with the
// scans last, the root found from any node inside it, the product id, the
// first-version product and the analysis state that switches the file's
// validation.
#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/partconfig.h"
#include "config/probelist.h"
#include "config/productidleaf.h"
#include "config/productprofilenode.h"
#include "config/scanlist.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"


#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"

#include <QDomDocument>

namespace {

using hmi::param::ConfigRootNotFoundException;
using hmi::param::Param;
using hmi::param::ParamLocker;

class ConfigRootTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        m_file = new Param(root(), QStringLiteral("file"));
    }
    void TearDown() override
    {
        {
            ParamLocker locker;
            delete m_file;
        }
        ParamTreeTest::TearDown();
    }

    ConfigRoot *makeRoot(const QString &productId)
    {
        ParamLocker locker;
        return new ConfigRoot(m_file, QStringLiteral("config"), productId);
    }
    void writeProfile(const QString &productId) { ASSERT_TRUE(m_profiles.write(productId)); }
    // The analysis state set in a transaction of its own; its end validates.
    void setAnalysisState(ConfigRoot *config, int state)
    {
        ParamLocker locker;
        config->analysisState()->setValue(FourWayChoiceM(state));
    }
    int analysisState(ConfigRoot *config)
    {
        ParamLocker locker;
        return int(config->analysisState()->value());
    }

    TemporaryProfileFolder m_profiles;
    Param *m_file = nullptr;
};

TEST_F(ConfigRootTest, aNewRootHasItsChildrenInOrderWithTheScansLast)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    ParamLocker locker;
    QStringList keys;
    for (Param *child : config->children())
        keys << child->objectName();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("acquisitionData"), QStringLiteral("loaderFlag"),
                                 QStringLiteral("productId"), QStringLiteral("productProfile"),
                                 QStringLiteral("profileNotifier"), QStringLiteral("rootFrame"),
                                 QStringLiteral("analysisState"), QStringLiteral("part"), QStringLiteral("encoders"),
                                 QStringLiteral("probes"),
                                 QStringLiteral("scans")}));
    EXPECT_EQ(config->kind(), Param::ConfigRootKind);
    EXPECT_EQ(config->probes()->count(), 1);
    EXPECT_FALSE(config->acquisitionDataFlag()->value());
    EXPECT_FALSE(config->loaderFlag()->value());

    // Every node inside finds it; a node beside it does not.
    Param *deep = config->probes()->childAt(0);
    EXPECT_EQ(ConfigRoot::find(deep), config);
    EXPECT_EQ(ConfigRoot::find(static_cast<const Param *>(config)), config);
    Param *beside = new Param(m_file, QStringLiteral("sessionLayout"));
    try {
        ConfigRoot::find(beside);
        ADD_FAILURE() << "no exception";
    } catch (const ConfigRootNotFoundException &error) {
        EXPECT_EQ(error.code(), 3);
        EXPECT_TRUE(error.message().contains(beside->path())) << qPrintable(error.message());
    }
}

TEST_F(ConfigRootTest, anEmptyProductIdTakesTheApplicationsProduct)
{
    const struct
    {
        QString given;
        QString expected;
    } cases[] = {{QString(), currentProductId()}, {QStringLiteral("NoProfileAnywhere"), QStringLiteral("NoProfileAnywhere")}};
    for (const auto &c : cases) {
        ConfigRoot *config = makeRoot(c.given);
        ParamLocker locker;
        EXPECT_EQ(config->productId()->value(), c.expected);
        delete config;
    }
}

TEST_F(ConfigRootTest, aFirstVersionConfigurationTargetsTheLegacyProductUnlessItSaysOtherwise)
{
    const struct
    {
        const char *xml;
        QString expected;
    } cases[] = {
        {"<config/>", ConfigRoot::legacyProductId()},
        {"<config><productId value=\"P7\"/></config>", QStringLiteral("P7")},
        {"<config ver=\"2\"/>", QStringLiteral("P1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.xml);
        ConfigRoot *config = makeRoot(QStringLiteral("P1"));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QByteArray(c.xml)));
        ParamLocker locker;
        config->readXml(document.documentElement());
        EXPECT_EQ(config->productId()->value(), c.expected);
        delete config;
    }
}

TEST_F(ConfigRootTest, theAnalysisStateSwitchesTheFilesValidation)
{
    writeProfile(QStringLiteral("P1"));
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    EXPECT_EQ(m_file->secondEditState(), Param::DoNotValidate) << "a new root starts with validation off";
    {
        ParamLocker locker;
        QString reason(QLatin1String(""));
        ASSERT_TRUE(config->isValid(&reason)) << qPrintable(reason);
    }
    setAnalysisState(config, 1);
    EXPECT_EQ(analysisState(config), 1);
    EXPECT_EQ(m_file->secondEditState(), Param::InheritValidation);
    setAnalysisState(config, 0);
    EXPECT_EQ(analysisState(config), 0);
    EXPECT_EQ(m_file->secondEditState(), Param::DoNotValidate);
}

TEST_F(ConfigRootTest, anInvalidConfigurationRefusesAnalysisAndKeepsValidationOff)
{
    ConfigRoot *config = makeRoot(QStringLiteral("Unprofiled"));
    {
        ParamLocker locker;
        config->analysisState()->setValue(FourWayChoiceM(1));
        QString message(QLatin1String(""));
        EXPECT_FALSE(config->analysisState()->isValid(&message));
        EXPECT_EQ(message, QStringLiteral("The configuration is not valid: The product Unprofiled has no profile."));
        config->acquisitionDataFlag()->setValue(true);
        EXPECT_FALSE(config->analysisState()->isValid(&message));
        EXPECT_EQ(message, QStringLiteral("The recorded data cannot be analysed: The product Unprofiled has no profile."));
    }
    EXPECT_EQ(analysisState(config), 0);
    EXPECT_EQ(m_file->secondEditState(), Param::DoNotValidate);
}

TEST_F(ConfigRootTest, lockingTheSectionsLocksThePartTheProbesAndTheScans)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    const struct
    {
        void (ConfigRoot::*operation)();
        int state;
    } cases[] = {{&ConfigRoot::lockSections, Param::LockedEdit}, {&ConfigRoot::unlockSections, Param::UnlockedEdit}};
    for (const auto &c : cases) {
        (config->*c.operation)();
        ParamLocker locker;
        for (Param *section : {static_cast<Param *>(config->part()), static_cast<Param *>(config->probes()),
                               static_cast<Param *>(config->scans())})
            EXPECT_EQ(section->editState(), c.state) << qPrintable(section->path());
        EXPECT_EQ(config->productId()->editState(), Param::InheritEdit);
    }
}

} // namespace
