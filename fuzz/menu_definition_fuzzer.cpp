// The menu definition of the parameter editors, as start-up reads it: the
// input is parsed, its sections are expanded with fixed replacements
// and their flags written into a small tree. Parse and expansion errors are
// the expected ends; anything else that escapes is a fault.
#include "fuzzenvironment.h"

#include "gui/menudefinition/menudefinition.h"
#include "gui/menudefinition/menurowflags.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"

#include <QStringList>

#include <stdexcept>

using hmi::gui::MenuDefinition;
using hmi::param::Param;

namespace {

// Expansions are bounded one by one; this bounds the rows that one input
// walks in all, an expansion that fails counting as one of the largest.
const int kRowBudget = MenuDefinition::maxExpandedRows;

// "menu/file" with a configuration of a few nodes and a group entry, which
// rows starting with "%FILE%" or "%SCAN%" reach.
void makeMenuTree()
{
    hmi::param::ParamLocker locker;
    Param *root = hmi::param::ParamSys::rootNode();
    if (root->findChild(QStringLiteral("menu")))
        return;
    auto *file = new Param(new Param(root, QStringLiteral("menu")), QStringLiteral("file"));
    auto *config = new Param(file, QStringLiteral("config"));
    new Param(config, QStringLiteral("inspection"));
    new Param(new Param(config, QStringLiteral("scans")), QStringLiteral("scan0"));
    auto *entry = new Param(new Param(file, QStringLiteral("misc")), QStringLiteral("inspection_digitizer"));
    entry->setTag(Param::MenuGroupEntryTag);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    makeMenuTree();
    MenuDefinition definition;
    try {
        definition.parse(fuzzBytes(data, size), QStringLiteral("fuzz.txt"));
    } catch (const HException &) {
    } catch (const std::runtime_error &) {
    }
    int budget = kRowBudget;
    for (const QString &section : definition.sectionNames()) {
        if (budget <= 0)
            break;
        try {
            const QVector<hmi::gui::MenuRow> rows =
                definition.expandSection(section, QStringLiteral("menu/file"), QStringLiteral("%SCAN%"),
                                         QStringLiteral("menu/file/config/scans/#0"));
            hmi::gui::applyMenuRowFlags(rows);
            budget -= rows.size() + 1;
        } catch (const std::runtime_error &) {
            budget -= MenuDefinition::maxExpandedRows;
        }
    }
    return 0;
}
