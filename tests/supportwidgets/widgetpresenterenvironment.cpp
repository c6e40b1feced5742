// Every test of this executable sees the boxes as the application shows
// them: the widget presenter is installed before the first test.
#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include <gtest/gtest.h>

namespace {

class WidgetPresenterEnvironment : public testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(installWidgetMessagePresenter()); }
    void TearDown() override { setUserMessagePresenter(nullptr); }
};

testing::Environment *const g_widgetPresenterEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetPresenterEnvironment);

} // namespace
