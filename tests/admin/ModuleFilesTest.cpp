/*
 * Tests how a module's file is found by name and how its version strings are read. The first test
 * changes the current folder and PATH for the whole process, so it saves both and puts them back
 * at its end.
 */
#include "admin/ModuleFiles.h"

#include "framework/Files.h"
#include "tests/harness/Harness.h"

#include <filesystem>

namespace {

TEST(ModuleFiles, AModuleIsFoundOnTheSearchPathButNeverThroughTheCurrentFolder)
{
    const std::string planted =
        TheSandbox().WriteFile("Planted.dll", ReadWholeFile(BuiltFile("Unsigned.dll")));
    const std::filesystem::path currentFolder = std::filesystem::current_path();
    const std::string searchPath = ExpandVariables("%PATH%");
    SetCurrentDirectoryA(FolderOf(planted).c_str());

    // The dot, the empty entry and Temp\.. can each lead back to the current folder, where the
    // planted file lies.
    SetEnvironmentVariableA("PATH", ".;;Temp\\..");
    // The last two forms lack a root or a drive: C:\a\Planted.dll becomes C:Planted.dll and
    // \a\Planted.dll.
    for (const std::string& file : {std::string("Planted.dll"), std::string(".\\Planted.dll"),
                                    planted.substr(0, 2) + "Planted.dll", planted.substr(2)})
        EXPECT_EQ(FindModuleFile(file), std::nullopt) << file;

    SetEnvironmentVariableA("PATH", (".;" + FolderOf(planted)).c_str());
    EXPECT_EQ(FindModuleFile("Planted.dll"), planted);

    SetEnvironmentVariableA("PATH", searchPath.c_str());
    std::filesystem::current_path(currentFolder);
}

TEST(ModuleFiles, WhatIsMissingOrNoModuleHasNoPathAndNoVersion)
{
    const std::string text = TheSandbox().WriteFile("Text.dll", std::string(1000, 'x'));
    for (const std::string& file :
         {text, TheSandbox().Path("Missing.dll"), TheSandbox().Documents(), std::string()}) {
        EXPECT_EQ(FindModuleFile(file), std::nullopt) << file;
        EXPECT_EQ(GetFileVersionString(file, "FileVersion"), "") << file;
    }
    EXPECT_EQ(GetFileVersionString(BuiltFile("Unsigned.dll"), "Comments"), "");
}

} // namespace
