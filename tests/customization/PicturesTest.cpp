/*
 * Checks which image wins for the wizard and the about box: the caller's module, a customisation's
 * file or the applet's own bitmap. An import patch diverts LoadImageA to a hook that notes what
 * was asked for and then makes the real call, so loads succeed or fail as usual and the fallbacks
 * behind them really run. The fixture empties the record and sets that patch anew for each test.
 * One test adds a second hook, on LoadLibraryExA, to see how often a module is looked for.
 */
#include "customization/Pictures.h"

#include "customization/Customization.h"
#include "res/ids/Pictures.h"
#include "tests/harness/BitmapFile.h"
#include "tests/harness/Harness.h"
#include "tests/harness/ImportPatch.h"
#include "tests/support/Canvas.h"

#include <algorithm>
#include <optional>

namespace {

/// What the picture controls have loaded, in order: "file <path>", "own <id>" or "other <id>".
std::vector<std::string> loaded;
std::optional<ImportPatch> loadImage;

HANDLE WINAPI NoteImage(HINSTANCE module, LPCSTR name, UINT type, int width, int height, UINT flags)
{
    // The flag has to be tested first: with it the name is a path, without it the pointer may be a
    // bare number that must not be read as text.
    if (flags & LR_LOADFROMFILE)
        loaded.push_back(std::string("file ") + name);
    else if (IS_INTRESOURCE(name))
        loaded.push_back((module == ThisModule() ? "own " : "other ") +
                         std::to_string(reinterpret_cast<UINT_PTR>(name)));
    return loadImage->Original<decltype(LoadImageA)>()(module, name, type, width, height, flags);
}

class Pictures : public testing::Test {
protected:
    Pictures()
    {
        loaded.clear();
        loadImage.emplace("LoadImageA", NoteImage);
        canvas.Add(picture);
    }

    // The patch is held in a global, which would otherwise outlast the test.
    ~Pictures() override { loadImage.reset(); }

    // One pixel of 24 bits takes three bytes, and bitmap rows are padded to a multiple of four,
    // hence the four zero bytes.
    [[nodiscard]] std::string Picture() const
    {
        return TheSandbox().WriteFile("Bild.bmp", BitmapFile({.biWidth = 1, .biHeight = 1, .biBitCount = 24},
                                                             "", std::string(4, '\0')));
    }

    Canvas canvas;
    CStaticImageCtrl picture;
};

TEST_F(Pictures, ACustomisationsFileReplacesTheAppletsOwnOnlyWhileItsNameIsSet)
{
    const std::string file = Picture();
    TheSandbox().SetUserValue("ImgNewContact", file);
    TheSandbox().SetUserValue("ImgAbout", file, "Bank");
    TheSandbox().SetUserValue("ImgNewContact", TheSandbox().Path("Fehlt.bmp"), "Bank");

    // No name is chosen yet, so the file set without "Bank" is not even tried. Under "Bank" the
    // missing file is tried first, and the applet's own bitmap follows.
    SetNewContactImage(picture);
    ChooseCustomizationName("Bank");
    SetAboutImage(picture);
    SetNewContactImage(picture);
    EXPECT_THAT(loaded, ElementsAre("own " + std::to_string(IDB_WIZARD_HEADER), "file " + file,
                                    "file " + TheSandbox().Path("Fehlt.bmp"),
                                    "own " + std::to_string(IDB_WIZARD_HEADER)));
}

TEST_F(Pictures, TheCallersModuleWinsAndGivesWayWhenItCannotBeHad)
{
    const std::string file = Picture();
    TheSandbox().SetUserValue("ImgNewContact", file, "Bank");
    ChooseCustomizationName("Bank");
    // The applet's module has bitmaps of the same numbers, but is not the one that is running here.
    const std::string program = BuiltFile("TVQORCPL.CPL");

    // A module without the bitmap still leaves an "other" entry before the file, while a module
    // that cannot be loaded leaves none.
    const struct {
        std::string module;
        int bitmap;
        std::vector<std::string> loaded;
    } cases[] = {
        {program, IDB_ABOUT, {"other " + std::to_string(IDB_ABOUT)}},
        {program, 4711, {"other 4711", "file " + file}},
        {TheSandbox().Path("Fehlt.dll"), IDB_ABOUT, {"file " + file}},
    };
    for (const auto& example : cases) {
        loaded.clear();
        SetNewContactImageSource(example.module, example.bitmap);
        SetNewContactImage(picture);
        EXPECT_EQ(loaded, example.loaded) << example.module << " " << example.bitmap;
    }
}

std::vector<std::string> modulesLoaded;
std::optional<ImportPatch> loadModule;

HMODULE WINAPI NoteModule(const char* path, HANDLE file, DWORD flags)
{
    // Noted before the real call, so that failed attempts count as well.
    modulesLoaded.emplace_back(path);
    return loadModule->Original<decltype(LoadLibraryExA)>()(path, file, flags);
}

TEST_F(Pictures, TheCallersModuleIsLoadedOnceButAMissingOneIsLookedForAgain)
{
    const std::string program = BuiltFile("TVQORCPL.CPL");
    const std::string missing = TheSandbox().Path("Fehlt.dll");
    modulesLoaded.clear();
    loadModule.emplace("LoadLibraryExA", NoteModule);
    // Three pages for each module give one load of the program and three attempts at the missing
    // one, four entries in all.
    for (const std::string& module : {program, missing}) {
        SetNewContactImageSource(module, IDB_ABOUT);
        for (int page = 0; page < 3; ++page)
            SetNewContactImage(picture);
    }
    loadModule.reset();

    EXPECT_THAT(modulesLoaded, ElementsAre(program, missing, missing, missing));
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "other " + std::to_string(IDB_ABOUT)), 3);
}

} // namespace
