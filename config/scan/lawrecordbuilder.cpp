/*
 * Keeps the installed law builder in a single file-local pointer, which install overwrites and
 * installed reads back.
 */
#include "config/scan/lawrecordbuilder.h"

namespace {

LawRecordBuilder *g_lawRecordBuilder = nullptr;

} // namespace

LawRecordBuilder::~LawRecordBuilder() = default;

void LawRecordBuilder::install(LawRecordBuilder *builder)
{
    g_lawRecordBuilder = builder;
}

LawRecordBuilder *LawRecordBuilder::installed()
{
    return g_lawRecordBuilder;
}
