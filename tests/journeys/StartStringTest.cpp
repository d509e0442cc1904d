/*
 * Starts the applet the way a calling program does, with a parameter string, and checks the
 * picture in the wizard's header and the contact handed back. To tell the caller's picture from
 * the applet's own, a copy of a built module is given a bitmap of a single colour, and one header
 * pixel is compared with it. The incomplete starts come first because the picture they set is
 * expected to last into the later ones.
 */
#include "applet/CPlApplet.h"
#include "framework/Files.h"
#include "framework/Gdi.h"
#include "tests/harness/BitmapFile.h"
#include "tests/journeys/NewContactSteps.h"

#include <cpl.h>

namespace {

constexpr int kCallersPicture = 12;
constexpr COLORREF kCallersColour = RGB(255, 0, 0);

/// A module of the calling program, whose picture is of one colour, and so is told apart from the applet's.
std::string CallersModule()
{
    std::string module = TheSandbox().WriteFile("Aufrufer.dll", ReadWholeFile(BuiltFile("TVQOR.DLL")));
    constexpr int kSide = 8;
    std::string pixels;
    // Pixels are stored as blue, green, red, so this is the red of kCallersColour. A row of 8
    // takes 24 bytes, a multiple of four, and needs no padding.
    for (int pixel = 0; pixel < kSide * kSide; ++pixel)
        pixels += {'\0', '\0', '\xFF'};
    const std::string file = BitmapFile({.biWidth = kSide, .biHeight = kSide, .biBitCount = 24}, "", pixels);
    // A bitmap resource is the file without its file header.
    const std::string_view resource = std::string_view(file).substr(sizeof(BITMAPFILEHEADER));

    // FALSE keeps the resources that the module already has.
    HANDLE update = BeginUpdateResourceA(module.c_str(), FALSE);
    EXPECT_TRUE(update &&
                UpdateResourceA(update, RT_BITMAP, MAKEINTRESOURCEA(kCallersPicture),
                                MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), const_cast<char*>(resource.data()),
                                static_cast<DWORD>(resource.size())));
    // The module on disk changes only here, so this has to succeed before its path is handed out.
    EXPECT_TRUE(EndUpdateResourceA(update, FALSE));
    return module;
}

COLORREF HeaderColour(const User& user)
{
    const HWND header = user.Control(IDC_WIZ_HEADER);
    const CWindowDC dc(header);
    return GetPixel(dc, 1, 1);
}

LONG_PTR Start(const std::string& parameters)
{
    // The result is zero or the address of a contact, which the caller then owns.
    return CPlApplet(nullptr, CPL_STARTWPARMSA, 0, reinterpret_cast<LPARAM>(parameters.c_str()));
}

TEST(StartString, ShowsTheCallersPictureAndHandsItTheContactWithOneReference)
{
    const std::string picture = "C" + CallersModule() + "," + std::to_string(kCallersPicture);

    // Without the last field the picture is taken, and nothing else happens.
    for (const std::string& incomplete : {std::string("C"), "C" + BuiltFile("TVQOR.DLL"), picture})
        EXPECT_EQ(Start(incomplete), 0) << incomplete;

    // A start without a string, like one with an empty string, keeps the picture.
    {
        User user([] { EXPECT_EQ(CPlApplet(nullptr, CPL_STARTWPARMSA, 0, 0), 0); });
        user.SeesPage(IDD_WIZ_WELCOME);
        EXPECT_EQ(HeaderColour(user), kCallersColour);
        user.Click(IDCANCEL);
        user.IsDone();
    }

    IQorCustomer* handedOver = nullptr;
    User user([&] { handedOver = reinterpret_cast<IQorCustomer*>(Start(picture + ",0x10")); });
    user.SeesPage(IDD_WIZ_WELCOME);
    EXPECT_EQ(HeaderColour(user), kCallersColour);
    user.Next();
    EXPECT_EQ(HeaderColour(user), kCallersColour);
    // TakePinTanRoad begins on the welcome page.
    user.Back();
    TakePinTanRoad(user, kClassicBank);
    user.IsDone();

    ASSERT_TRUE(handedOver);
    {
        // The wrapper lives in a block of its own so that its reference is given back before the
        // count below. Release then returns zero only if the applet handed over exactly one
        // reference.
        const qor::Customer contact(handedOver);
        EXPECT_EQ(contact.GetBankCode(), kClassicBank);
        EXPECT_EQ(contact.GetUserID(), "anna");
        EXPECT_FALSE(contact.IsSet(prop::kNeedSynchronisation));
    }
    EXPECT_EQ(handedOver->Release(), 0u);
}

} // namespace
