// The creator registrations that the configuration schema makes at load:
// each creates only its class, beside every registration of the parameter
// tree, and typed lists re-create their elements through it when they read
// their XML form.

#include "config/creatableclassf.h"
#include "config/creatablestructures.h"
#include "config/filters/filterselectionelement.h"
#include "config/schemacreatorregistrations.h"

#include "param/catalogue/cursorentries.h"
#include "param/catalogue/processinggroup.h"
#include "param/catalogue/smallregisterednodealpha.h"
#include "param/catalogue/viewlayerentries.h"
#include "param/core/paramlist.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/creatableclassa.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/realvalueleaves.h"
#include "param/values/registeredelementlist.h"

#include "common/paramtreefixture.h"
#include "common/registrationwalk.h"

#include <QDomDocument>
#include <QDomElement>

#include <vector>

// The rows of the parameter tree's table name their classes within its namespace.
using namespace hmi::param;

namespace {

using registration_walk::RegistrationRow;

// Built on the first call and not at load, so it doesn't depend on the order in which static
// objects of different files are set up.
const std::vector<RegistrationRow> &schemaRows()
{
    static const std::vector<RegistrationRow> rows = {QUILLON_SCHEMA_CREATOR_REGISTRATIONS(QUILLON_REGISTRATION_ROW)};
    return rows;
}

// A class of the schema's table with what a list of it is tested for.
struct ListRow
{
    // Function pointers stand in for the class, so one loop can test lists of unrelated types
    // without being a template itself.
    const char *name;
    ParamList *(*makeList)(Param *parent, const QString &name, quint32 minimumCount);
    ParamFactory *registration;
    const QString &(*typeName)();
    bool (*isOfClass)(const Param *);
    const QString &(*typePath)();
    QString expectedTypePath;
};

// Fixes the element class and leaves the upper limit open, which gives the lists of different
// classes one signature to store in a row.
template <typename T>
ParamList *makeRegisteredList(Param *parent, const QString &name, quint32 minimumCount)
{
    return new RegisteredElementList<T>(parent, name, minimumCount, ParamList::NoLimit);
}

// A type path is the base's path followed by the class's own name in brackets: a base path A and a
// type name B give A[B].
template <typename T>
QString pathBelow(const QString &basePath)
{
    return basePath + QLatin1Char('[') + T::typeName() + QLatin1Char(']');
}

// For structures that sit directly below Param. The row ends with its own comma, so the table's
// macro can string rows together and more can follow it.
#define QUILLON_STRUCTURE_LIST_ROW(Class)                                                                              \
    {#Class,                                                                                                           \
     &makeRegisteredList<Class>,                                                                                       \
     creatorRegistration<Class>(),                                                                                     \
     &Class::typeName,                                                                                                 \
     &registration_walk::isOfClass<Class>,                                                                             \
     &Class::typePath,                                                                                                 \
     pathBelow<Class>(Param::typePath())},

// The two rows written out have other bases than Param, so their expected paths start from
// SharedListParam<double> and FilterSelectionLeaf. A class added to the schema with a base of its
// own needs such a row here.
const std::vector<ListRow> &listRows()
{
    static const std::vector<ListRow> rows = {
        QUILLON_CREATABLE_STRUCTURES(QUILLON_STRUCTURE_LIST_ROW){
            "CreatableClassF", &makeRegisteredList<CreatableClassF>, creatorRegistration<CreatableClassF>(),
            &CreatableClassF::typeName, &registration_walk::isOfClass<CreatableClassF>, &CreatableClassF::typePath,
            pathBelow<CreatableClassF>(SharedListParam<double>::typePath())},
        {"FilterSelectionElement", &makeRegisteredList<FilterSelectionElement>,
         creatorRegistration<FilterSelectionElement>(), &FilterSelectionElement::typeName,
         &registration_walk::isOfClass<FilterSelectionElement>, &FilterSelectionElement::typePath,
         pathBelow<FilterSelectionElement>(FilterSelectionLeaf::typePath())}};
    return rows;
}

#undef QUILLON_STRUCTURE_LIST_ROW

using SchemaCreatorRegistrationsTest = ParamTreeTest;

// Joins the schema's registrations with those of the parameter tree, so that a schema registration
// is also held against classes it must not create.
TEST_F(SchemaCreatorRegistrationsTest, eachRegistrationCreatesOnlyItsClassBesideThoseOfTheParameterTree)
{
    // A new registration in the schema fails here first. This number and the rows of listRows then
    // have to grow together, as the next test compares their sizes.
    ASSERT_EQ(schemaRows().size(), 4u);
    std::vector<RegistrationRow> known = {QUILLON_CREATOR_REGISTRATIONS(QUILLON_REGISTRATION_ROW)};
    known.insert(known.end(), schemaRows().begin(), schemaRows().end());
    Param *list = nullptr;
    {
        ParamLocker locker;
        list = new ParamList(root(), QStringLiteral("list"), 0, ParamList::NoLimit);
    }
    registration_walk::expectEachCreatesOnlyItsClass(list, schemaRows(), known);
}

// For each class: fills a list, writes it, deletes it, reads it into an empty list and then offers
// it an element of another class, which must be refused.
TEST_F(SchemaCreatorRegistrationsTest, eachClassSitsBelowItsBaseAndATypedListOfItReCreatesItsElementsByTypeName)
{
    const std::vector<ListRow> &rows = listRows();
    ASSERT_EQ(rows.size(), schemaRows().size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ListRow &row = rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.typePath(), row.expectedTypePath);
        ParamList *list = nullptr;
        {
            ParamLocker locker;
            // A minimum of 1 makes the list create an element by itself, which shows that the
            // default type name leads to the right class.
            list = row.makeList(root(), QStringLiteral("list"), 1);
            EXPECT_EQ(list->elementFactory(), row.registration);
            EXPECT_EQ(list->defaultElementTypeName(), row.typeName());
            ASSERT_EQ(list->count(), 1) << "filled to its minimum";
            EXPECT_TRUE(row.isOfClass(list->childAt(0)));
            // No type name is given, so the list falls back on its default. The type check after
            // loading confirms it.
            list->createElement(QStringLiteral("second"), QString());
        }
        const QString first = list->childAt(0)->objectName();
        // The text and the first name are copied out before the list is deleted, since nothing can
        // be read from it afterwards.
        const QByteArray text = XmlSnapshot(list).bytes();
        {
            ParamLocker locker;
            delete list;
            // The minimum is 0 this time, so the list starts empty and both elements found later
            // must have come from the XML. With 1, an element made by the list could hide a failed
            // read.
            list = row.makeList(root(), QStringLiteral("list"), 0);
        }

        XmlSnapshot loaded;
        loaded.setContent(text);
        loaded.restoreInto(list);
        ASSERT_EQ(list->count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(row.isOfClass(list->childAt(i))) << i;
            EXPECT_EQ(list->childAt(i)->elementTypeName(), row.typeName()) << i;
        }
        EXPECT_EQ(list->childAt(0)->objectName(), first);
        EXPECT_EQ(list->childAt(1)->objectName(), QStringLiteral("second"));

        // An element of another class is one that the registration cannot make.
        const QString other = rows[(i + 1) % rows.size()].typeName();
        // The other class is the next row's, and the last row wraps round to the first: with four
        // rows, row 3 takes row 0. It is a valid class of the schema, just not one for this list.
        QDomDocument document;
        document.setContent(text);
        QDomElement third = document.createElement(QStringLiteral("third"));
        third.setAttribute(StandardNames::classAttribute(), other);
        // Put behind the two good elements, so the read fails at the third and not at the start.
        document.documentElement().appendChild(third);
        XmlSnapshot foreign;
        foreign.setContent(document.toByteArray());
        // The refusal is an exception. Reaching the line after the restore means that the element
        // was accepted, which is the failure.
        try {
            foreign.restoreInto(list);
            ADD_FAILURE() << "read an element of another class";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal);
            // The message must name the refused class, so that a reader of the error can find the
            // element in the document.
            EXPECT_TRUE(e.message().contains(other)) << qPrintable(e.message());
        }
        // The refused element leaves nothing behind, and the two good ones are still there.
        EXPECT_EQ(list->count(), 2);
        ParamLocker locker;
        // The next pass makes a list of the same name below the same root, so this one has to go
        // first.
        delete list;
    }
}

} // namespace
