/*
 * Builds the list of products that can be offered for a new file and lets the user pick one of
 * them in a modal dialog. The list is made afresh for each question: known ids filtered by their
 * profiles, then one fixed entry. The dialog handles labels alone, so the accepted label is turned
 * back into an id through the same list that filled it. The last choice passes from one call to
 * the next through the application settings, under one key.
 */
#include "app/window/targetproducts.h"

#include "app/startup/applicationidentity.h"

#include "gui/editors/productselectorwidget.h"
#include "gui/settings/appsettings.h"

#include "support/filenumbering.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/productprofile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QScopedPointer>
#include <QStringList>

namespace {

const char kLastProductKey[] = "lastproductid";

QString productText(const char *text)
{
    // The context is the main window's, so the texts are looked up among its translations; where
    // none is found, the text itself comes back.
    return QCoreApplication::translate("QuillonMainWindow", text);
}

// A profile's flag is set by "1" or "true", in any case.
bool profileFlag(const QVariantHash &profile, const QString &key)
{
    // A missing key gives an empty text and so an unset flag; " True " counts as set after
    // trimming, "yes" does not.
    const QString text = profile.value(key).toString().trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool offersNewFiles(const QVariantHash &profile)
{
    return profile.value(QStringLiteral("vendorName")).toString() == vendorName()
        && !profileFlag(profile, QStringLiteral("limits/disableNewFileInQuillon"))
        && profile.value(QStringLiteral("hwprofiles")).toString() != QLatin1String("arkoplus");
}

} // namespace

hmi::param::NamedValueList targetProductList()
{
    QStringList ids = knownProductIds();
    moveItemsToFront(ids, {QStringLiteral("arkoplus"), QStringLiteral("tellio")});
    hmi::param::NamedValueList entries;
    for (const QString &id : qAsConst(ids)) {
        // Inside the loop, so that an unreadable profile costs its own entry and not those of the
        // ids after it.
        try {
            const QVariantHash &profile = productProfile(id);
            if (offersNewFiles(profile))
                entries.append({profile.value(QStringLiteral("uiName")).toString(), id});
        } catch (const HException &failure) {
            logWarning(QStringLiteral("The product %1 is not offered for new files: %2").arg(id, failure.message()));
        }
    }
    entries.append({QStringLiteral("Arko+/Arko3"), QStringLiteral("arko3")});
    return entries;
}

QString askTargetProduct(QWidget *parent, const QString &productId)
{
    const hmi::param::NamedValueList entries = targetProductList();
    AppSettings &settings = AppSettings::instance();
    const QString wanted = productId.isEmpty() ? settings.value(QLatin1String(kLastProductKey)).toString() : productId;
    QStringList labels;
    QString preselected;
    for (const hmi::param::NamedValueList::Pair &entry : entries) {
        labels << entry.first;
        if (entry.second.toString() == wanted)
            preselected = entry.first;
    }
    QScopedPointer<hmi::gui::ProductSelectorWidget> dialog(new hmi::gui::ProductSelectorWidget(parent));
    dialog->setObjectName(QStringLiteral("targetProductDialog"));
    dialog->setComboBoxItems(labels);
    dialog->setComboBoxEditable(false);
    dialog->setLabelText(productText("Select target product"));
    dialog->setWindowTitle(productText("Select target product") + QLatin1Char(':'));
    // The dialog's layout sets its minimum size itself.
    if (auto *box = dialog->findChild<QComboBox *>())
        box->setMinimumWidth(600);
    if (preselected.isNull()) {
        // The dialog would offer its first entry as if it had been chosen.
        if (auto *box = dialog->findChild<QComboBox *>())
            box->setCurrentIndex(-1);
    } else {
        dialog->setTextValue(preselected);
    }
    // Accepting with nothing selected gives an empty text and counts as a cancel; returning here
    // leaves the earlier remembered choice as it was.
    if (dialog->exec() != QDialog::Accepted || dialog->textValue().isEmpty())
        return QString();
    const QVariant none;
    const QString chosen = entries.valueOf(dialog->textValue(), &none)->toString();
    // Also written when the caller named a product, so the next call with an empty id starts from
    // this choice.
    settings.setValue(QLatin1String(kLastProductKey), chosen);
    return chosen;
}
