#pragma once

#include "layout/items/itempalette.h"

#include "document/filelist.h"

#include "config/preferences.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"

#include "support/productcolorscheme.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"

#include <QColor>
#include <QPalette>

// A tree with the preferences, whose colour theme the items follow, and the
// product colour scheme loaded from a profile of the test's own, so that the
// item palettes differ.
class ItemFixture : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(m_profiles.write(currentProductId()));
        loadProductColorScheme();
        createPreferences(root(), QStringLiteral("prefs"));
    }

    void TearDown() override
    {
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    // In a transaction of its own, as the preferences dialog does.
    static void setTheme(int theme)
    {
        hmi::param::ParamLocker locker;
        auto *preference = dynamic_cast<hmi::param::UiPaletteChoice *>(uiPalettePreference());
        ASSERT_NE(preference, nullptr);
        preference->setValue(TwoWayChoiceQ(theme));
    }

    static QColor windowColorOf(ItemTheme theme, bool focused)
    {
        return itemPalette(theme, focused).color(QPalette::Window);
    }

private:
    TemporaryProfileFolder m_profiles;
};

// The item tree with the list of open files, for items that show a file.
class OpenFilesItemFixture : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        createFileList(root(), QStringLiteral("files"));
    }

    void TearDown() override
    {
        destroyFileList();
        ItemFixture::TearDown();
    }
};
