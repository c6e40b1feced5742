#include "config/configtoberead.h"

namespace {

bool g_active = false;

} // namespace

ConfigToBeRead::ConfigToBeRead()
    : m_outer(g_active)
{
    g_active = true;
}

ConfigToBeRead::~ConfigToBeRead()
{
    g_active = m_outer;
}

bool ConfigToBeRead::isActive()
{
    return g_active;
}
