#include "config/preferences.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/units/unitsystemleaf.h"

#include "support/fileaccessor.h"
#include "support/usermessages.h"

#include "common/memoryfileaccessor.h"
#include "common/paramtreefixture.h"

#include <QSettings>
#include <QSharedPointer>

namespace {

using hmi::param::Param;
using hmi::param::ParamSys::rootNode;

const QString kKey = QStringLiteral("prefs/xml");

// No preferences file, whatever the working folder holds.
class PreferencesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        QSettings().remove(kKey);
    }
    void TearDown() override
    {
        destroyPreferences();
        QSettings().remove(kKey);
        ParamTreeTest::TearDown();
    }

    static Preferences *prefs()
    {
        hmi::param::ParamLocker locker;
        return qobject_cast<Preferences *>(rootNode()->findChild(QStringLiteral("prefs")));
    }
};

} // namespace

TEST_F(PreferencesTest, createPutsThePreferencesUnderTheParentAndDestroyRemovesThem)
{
    createPreferences(root(), QStringLiteral("prefs"));
    ASSERT_NE(prefs(), nullptr);
    EXPECT_EQ(prefs()->unitSystem()->value(), 0);

    destroyPreferences();
    EXPECT_EQ(prefs(), nullptr);
    destroyPreferences();
}

TEST_F(PreferencesTest, destroyAfterTheTreeWentWithThemLeavesTheNextPreferencesWhole)
{
    createPreferences(root(), QStringLiteral("prefs"));
    hmi::param::ParamSys::destroyRoot();
    destroyPreferences();
    hmi::param::ParamSys::createRoot();

    createPreferences(root(), QStringLiteral("prefs"));
    ASSERT_NE(prefs(), nullptr);
    EXPECT_EQ(prefs()->unitSystem()->value(), 0);
    destroyPreferences();
    EXPECT_EQ(prefs(), nullptr);
}

TEST_F(PreferencesTest, savedPreferencesComeBackAtTheNextStart)
{
    const QSharedPointer<FileAccessor> noFile(new MemoryFileAccessor);
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(noFile);
    prefs()->unitSystem()->setValue(TwoWayChoiceY(1));
    prefs()->savePreferences();

    destroyPreferences();
    hmi::param::ParamSys::destroyRoot();
    hmi::param::ParamSys::createRoot();
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(noFile);

    EXPECT_EQ(prefs()->unitSystem()->value(), 1);
    EXPECT_FALSE(hasPendingUserMessages());
}
