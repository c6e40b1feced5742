// A file names the product it was written for in its configuration: this
// program writes the id as the text of the product-id element and keeps it in
// the element's value attribute, where files written before hold it only.
// Either form opens when the product has a profile, and is refused with a
// message naming the file when it has none, as is a configuration that names
// no product.
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/productidleaf.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/productprofile.h"

#include <QDomDocument>
#include <QFile>

#include <functional>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::ParamLocker;

// Each case saves a valid file, changes the product-id element in its stored configuration and
// opens it again. rewriteProductId() works on the FrameStore directly and takes the change as a
// function on the element, so a case can alter the text, the attribute or the element itself. The
// order matters: the saving node leaves the list before the store is rewritten, and an opened one
// leaves it before the next case deletes the path. A second test goes the other way and looks at
// what a save has written.
class ProductCheckTest : public FileFixture
{
protected:
    // The configuration of the saved file with its product-id element rewritten.
    void rewriteProductId(const QString &path, const std::function<void(QDomElement &)> &rewrite)
    {
        FrameStore store(path, FrameStore::OpenReadWrite);
        QDomDocument configuration;
        ASSERT_TRUE(configuration.setContent(store.property(Keys::configuration()).toByteArray()));
        QDomElement element = configuration.documentElement().firstChildElement(QStringLiteral("productId"));
        ASSERT_FALSE(element.isNull());
        rewrite(element);
        store.setProperty(Keys::configuration(), configuration.toByteArray(2));
        // Puts the rewritten configuration on disk before the test opens the path.
        store.flush();
    }
};

TEST_F(ProductCheckTest, theProductIdReadsInEitherFormAndOneWithoutProfileIsRefused)
{
    // Gives OtherProduct a profile, so that its case opens. NoSuchProduct gets none here, which is
    // why the cases that name it are refused.
    ASSERT_TRUE(m_profiles.write(QStringLiteral("OtherProduct")));
    // Makes a function that replaces the whole content of the element. A null string leaves the
    // element without a text node.
    const auto setText = [](const QString &id) {
        return [id](QDomElement &element) {
            while (element.hasChildNodes())
                element.removeChild(element.firstChild());
            if (!id.isNull())
                element.appendChild(element.ownerDocument().createTextNode(id));
        };
    };
    // Sets both places at once, so that nothing of the saved id remains in either. For the
    // attribute, too, null means that it is removed, which is not the same as an attribute that is
    // present but empty: the two cases expect different messages.
    const auto setBoth = [setText](const QString &text, const QString &attribute) {
        return [setText, text, attribute](QDomElement &element) {
            setText(text)(element);
            if (attribute.isNull())
                element.removeAttribute(QStringLiteral("value"));
            else
                element.setAttribute(QStringLiteral("value"), attribute);
        };
    };
    const QString current = currentProductId();
    // The expectations also fix which place decides. With NoSuchProduct as the text and the
    // current id in the attribute the file is refused, so the text goes before the attribute; the
    // attribute counts when there is no text.
    const struct
    {
        const char *name;
        std::function<void(QDomElement &)> rewrite;
        // The id that the refusal names; empty when the file opens.
        QString refused;
        // The configuration's product id when it opens.
        QString opened;
    } cases[] = {
        {"as this program writes it", [](QDomElement &) {}, {}, current},
        {"in the attribute only, as older files", setBoth(QString(), current), {}, current},
        {"in the text only", setBoth(current, QString()), {}, current},
        {"another product with a profile",
         setBoth(QStringLiteral("OtherProduct"), QStringLiteral("OtherProduct")),
         {},
         QStringLiteral("OtherProduct")},
        {"a text without profile",
         setBoth(QStringLiteral("NoSuchProduct"), current),
         QStringLiteral("NoSuchProduct"),
         {}},
        {"an attribute without profile",
         setBoth(QString(), QStringLiteral("NoSuchProduct")),
         QStringLiteral("NoSuchProduct"),
         {}},
        {"an empty attribute", setBoth(QString(), QStringLiteral("")), QStringLiteral("\"\""), {}},
        {"neither text nor attribute", setBoth(QString(), QString()), QStringLiteral("names no product"), {}},
        {"no product-id element",
         [](QDomElement &element) { element.parentNode().removeChild(element); },
         QStringLiteral("names no product"),
         {}},
    };
    const QString path = pathOf(QStringLiteral("product.utcfg"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the file that the case before it has rewritten.
        QFile::remove(path);
        {
            FileNode *file = editedFile();
            ParamLocker locker;
            file->setFilePath(path);
            file->save();
            fileList()->remove(file);
        }
        rewriteProductId(path, c.rewrite);
        try {
            FileNode *file = fileList()->openFile(path);
            // Reached only when the file opened; a case that should be refused fails here.
            EXPECT_TRUE(c.refused.isEmpty()) << "opened";
            ParamLocker locker;
            // Compares with the id in the file, which for OtherProduct differs from the current
            // one: the loaded configuration keeps the file's product.
            EXPECT_EQ(file->configRoot()->productId()->value(), c.opened);
            fileList()->remove(file);
        } catch (const HException &e) {
            EXPECT_FALSE(c.refused.isEmpty()) << qPrintable(e.message());
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_TRUE(e.message().contains(path)) << qPrintable(e.message());
            // Checks that the message gives the reason of this case, the id without a profile or
            // the words for a missing one, and not just some refusal.
            EXPECT_TRUE(e.message().contains(c.refused)) << qPrintable(e.message());
        }
    }
}

TEST_F(ProductCheckTest, theSavedFileNamesItsProductInTheTextAndTheAttribute)
{
    const QString path = pathOf(QStringLiteral("saved.utcfg"));
    {
        FileNode *file = editedFile();
        ParamLocker locker;
        file->setFilePath(path);
        file->save();
    }
    // Reads the stored property and not the configuration of an opened file: a load succeeds with
    // either form alone and would not show that one of them is missing.
    const FrameStore store(path, FrameStore::OpenReadOnly);
    QDomDocument configuration;
    ASSERT_TRUE(configuration.setContent(store.property(Keys::configuration()).toByteArray()));
    const QDomElement element = configuration.documentElement().firstChildElement(QStringLiteral("productId"));
    // The text is a child node of the element, so it is read from the first child; the attribute
    // is checked separately below.
    EXPECT_EQ(element.firstChild().nodeValue(), currentProductId());
    EXPECT_EQ(element.attribute(QStringLiteral("value")), currentProductId());
}

} // namespace
