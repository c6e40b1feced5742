// The view-type catalogue walked row by row: a built row's creator makes the
// class the row names, with the row's id; any other row, or an id without a
// row, is refused in one line that names the view type; and the option rules
// offer each option exactly to the rows whose trait asks for it.
#include "viewframefixture.h"

#include "layout/viewframe/builtviewcreators.h"

#include "views/framework/optionapplicability.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/viewlist.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/enums/viewtype.h"

#include "common/loggederrors.h"

namespace keys = dataviewoptionkeys;

namespace {

class ViewTypeCatalogueTest : public ViewFrameTest
{
protected:
    void SetUp() override
    {
        ViewFrameTest::SetUp();
        for (int id = ViewTypeRegistry::firstId; id <= ViewTypeRegistry::lastId; ++id)
            ViewTypeRegistry::registerCreator(id, ViewTypeRegistry::Creator());
    }

    // The single error that loading a pane of the id left.
    QString refusalOf(int id)
    {
        const std::unique_ptr<HViewFrame> frame = loadedFrame(record(id));
        EXPECT_EQ(frame->view(), nullptr);
        const QStringList errors = takeLoggedErrors();
        EXPECT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
        return errors.value(0);
    }
};

TEST_F(ViewTypeCatalogueTest, everyBuiltRowMakesItsClassAndEveryOtherIsRefusedInOneLine)
{
    ASSERT_EQ(viewtypes::rowCount(), ViewTypeRegistry::lastId + 1) << "the registry takes every id of the catalogue";
    int built = 0;
    for (int id = 0; id < viewtypes::rowCount(); ++id) {
        const ViewTypeRow &row = *viewtypes::rowOf(id);
        SCOPED_TRACE(viewtypes::describe(id).toStdString());
        ASSERT_EQ(row.id, id);
        EXPECT_EQ(registerBuiltViewType(id), row.built);
        // The scene requests of a layout are made by the scene view's
        // creator, as a view of its id.
        const bool sceneRequest =
            id == SceneRequestAViewType || id == SceneRequestBViewType || id == SceneRequestCViewType;
        if (sceneRequest) {
            const std::unique_ptr<HViewFrame> frame = loadedFrame(record(id));
            ASSERT_NE(frame->view(), nullptr);
            EXPECT_STREQ(frame->view()->metaObject()->className(), row.className);
            EXPECT_EQ(frame->view()->viewTypeId(), SceneViewType);
            const QStringList sceneErrors = takeLoggedErrors();
            EXPECT_TRUE(sceneErrors.filter(QStringLiteral("makes no view")).isEmpty());
            continue;
        }
        if (!row.built) {
            EXPECT_TRUE(refusalOf(id).contains(QStringLiteral("makes no view of type ") + viewtypes::describe(id)));
            continue;
        }
        ++built;
        const std::unique_ptr<HViewFrame> frame = loadedFrame(record(id));
        ASSERT_NE(frame->view(), nullptr);
        EXPECT_STREQ(frame->view()->metaObject()->className(), row.className);
        EXPECT_EQ(frame->view()->viewTypeId(), id);
        // The file has no beams for the views to place their cursors on;
        // what they say about that is not the factory's.
        const QStringList viewErrors = takeLoggedErrors();
        EXPECT_TRUE(viewErrors.filter(QStringLiteral("makes no view")).isEmpty());
    }
    EXPECT_EQ(built, 28) << "the view classes written";
}

TEST_F(ViewTypeCatalogueTest, aTypeWithoutAClassIsRefusedInOneLineThatNamesIt)
{
    const struct
    {
        int id;
        const char *line;
    } rows[] = {
        {2, "view frame 0 makes no view of type 2 (SecondMetalPath, not built)"},
        {40, "makes no view of type 40 (no such view type)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(refusalOf(row.id).contains(QLatin1String(row.line)));
    }
}

TEST_F(ViewTypeCatalogueTest, theOptionRulesOfferEachOptionToTheRowsWhoseTraitAsksForIt)
{
    DataViewParams *view = nullptr;
    {
        hmi::param::ParamLocker locker;
        view = static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
        view->setScanKey(scanKey);
    }
    auto shown = [view](const char *key) {
        hmi::param::ParamLocker locker;
        auto *option = dynamic_cast<hmi::param::ShownOption *>(view->options()->findChild(QLatin1String(key)));
        EXPECT_NE(option, nullptr) << key;
        return option && option->firstOptionFlag();
    };
    for (int id = 0; id < viewtypes::rowCount(); ++id) {
        SCOPED_TRACE(viewtypes::describe(id).toStdString());
        const auto has = [id](ViewTypeTrait trait) { return viewtypes::hasTrait(id, trait); };
        optionapplicability::applyOptionApplicability(view, id);
        EXPECT_EQ(shown(keys::scrollingMode), has(ScrollingTrait));
        EXPECT_EQ(shown(keys::encodedScrollingMode), has(EncodedScrollingTrait));
        EXPECT_EQ(shown(keys::auxValueA), has(ScanScaleTrait)) << "the scan scale";
        EXPECT_EQ(shown(keys::auxValueB), has(IndexScaleTrait)) << "the index scale";
        EXPECT_EQ(shown(keys::palette), !has(AmplitudeTraceTrait) && !has(ScanGeometryDepthTrait));
        EXPECT_EQ(shown(keys::dacShow), has(AmplitudeTraceTrait));
        EXPECT_EQ(shown(keys::envelopeMode), has(ReferenceAScanTrait));
        EXPECT_EQ(shown(keys::depthAmplitude), has(ValueChoiceTrait) || has(ProfileLinesTrait));
        EXPECT_EQ(shown(keys::showBScan), has(ProfileLinesTrait));
        EXPECT_EQ(optionapplicability::gridSwitchesOffered(id), !has(ScanGeometryDepthTrait));
        if (!has(SceneTrait)) {
            EXPECT_EQ(shown(keys::aspectRatioModeToggle), has(AspectToggleTrait));
        }
    }
}

} // namespace
