// Environment, DLL folder and the stdio table (see environment.h).
#include "platform/orvowin/environment.h"

#include "platform/os/osenv.h"

#include <string>

namespace {

std::string dllDirectory;
bool dllDirectorySet = false;

} // namespace

const KVT_STDIO_TABLE *KVT_STDIO_FCT = &osStdioFunctions;

const char *KVTGetEnv(const char *name)
{
    return osGetEnv(name);
}

int SetKVTDllDirectory(const char *folder)
{
    dllDirectorySet = folder != nullptr;
    dllDirectory = folder ? folder : "";
    return 1;
}

const char *KVTDllDirectory(void)
{
    return dllDirectorySet ? dllDirectory.c_str() : nullptr;
}

int KVTSetStdioFctPtr(const KVT_STDIO_TABLE *table)
{
    if (!table || table->count != KVT_STDIO_COUNT) {
        KVT_STDIO_FCT = osStdioTable();
        return 0;
    }
    KVT_STDIO_FCT = table;
    return 1;
}

const KVT_STDIO_TABLE *KVTDefaultStdioTable(void)
{
    return osStdioTable();
}
