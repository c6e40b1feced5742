/*
 * Ties the preferences under the root node to an object's scope: the constructor creates them and
 * the destructor destroys them.
 */
#include "writerpreferences.h"

#include "config/preferences.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

using namespace hmi::param;

namespace corpuswriter {

WriterPreferences::WriterPreferences()
{
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
}

WriterPreferences::~WriterPreferences()
{
    destroyPreferences();
}

} // namespace corpuswriter
