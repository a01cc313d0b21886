/*
 * Exports a version number set at build time, zero by default.
 */
#ifndef RESOURCE_VERSION
#define RESOURCE_VERSION 0
#endif

#ifndef NO_VERSION_EXPORT
extern "C" __declspec(dllexport) unsigned long GetResDllVersion()
{
    return RESOURCE_VERSION;
}
#endif
