// An enumerated setting read by name from a document that the parameter XML
// wrote: the first element of the tag in document order decides, and an
// unknown name, a missing element or a missing value leave the value as it
// was.
#include "layout/xml/readenumbyname.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumleafinstances.h"

#include "common/paramtreefixture.h"

#include <QDomElement>

using namespace hmi::param;

namespace {

class ReadEnumByNameTest : public ParamTreeTest
{
protected:
    // A view whose group holds an orientation before the view's own one.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        view = new Param(root(), QStringLiteral("view"));
        auto *group = new Param(view, QStringLiteral("group"));
        new EnumLeaf<FourWayChoiceL>(group, QStringLiteral("orientation"), FourWayChoiceL(2));
        new EnumLeaf<FourWayChoiceL>(view, QStringLiteral("orientation"), FourWayChoiceL(1));
    }

    Param *view = nullptr;
};

TEST_F(ReadEnumByNameTest, theFirstElementOfTheTagNamesTheValue)
{
    struct Row
    {
        const char *what;
        const char *tag;
        // Replaces the value text of the group's orientation when set.
        const char *storedName;
        bool found;
        int value;
    };
    const int untouched = 3;
    const Row rows[] = {
        {"a known name, the earlier of two elements", "orientation", nullptr, true, 2},
        {"a name in other letter case", "orientation", "end", false, untouched},
        {"an unknown name, which the later element does not stand in for", "orientation", "Sideways", false, untouched},
        {"no element of the tag", "missing", nullptr, false, untouched},
        {"an element without a value", "group", nullptr, false, untouched},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        XmlSnapshot document(view);
        if (row.storedName) {
            QDomElement stored = document.documentElement()
                                     .firstChildElement(QStringLiteral("group"))
                                     .firstChildElement(QStringLiteral("orientation"));
            ASSERT_EQ(stored.attribute(QStringLiteral("value")), QStringLiteral("End"));
            stored.setAttribute(QStringLiteral("value"), QLatin1String(row.storedName));
        }
        FourWayChoiceL value = FourWayChoiceL(untouched);
        EXPECT_EQ(readEnumByName(document, QLatin1String(row.tag), value), row.found);
        EXPECT_EQ(int(value), row.value);
    }
}

} // namespace
