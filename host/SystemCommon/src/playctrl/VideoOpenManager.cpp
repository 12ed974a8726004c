/*
 * Counts the live VideoOpenManager objects: construction adds one, destruction takes it off, and
 * Instances reads the count.
 */
#include <SystemCommon/VideoOpenManager.h>

namespace {
int g_instances = 0; // GUI thread only
} // namespace

VideoOpenManager::VideoOpenManager(QObject *parent)
    : QObject(parent)
{
    ++g_instances;
}

VideoOpenManager::~VideoOpenManager()
{
    --g_instances;
}

int VideoOpenManager::Instances()
{
    return g_instances;
}
