// A module that leaves a trace when its code runs.
#include "framework/Win32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*)
{
    return SetEnvironmentVariableA("TVQOR_TRACER", "ran");
}
