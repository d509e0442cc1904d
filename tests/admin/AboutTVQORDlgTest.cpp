/*
 * Opens the administration sheet for a simulated user and checks its page with the maker's
 * details, the list of components and the switch for the log. The component tests load a renamed
 * applet or redirect the registry, and compare rows made of name, version, description, verdict
 * and path. The log tests follow the trace setting of the banking object and the log file in the
 * sandbox's documents folder. The last tests check the texts, pictures and link, as built in and
 * as a customisation sets them.
 */
#include "admin/HBCIAdminDlg.h"
#include "customization/Customization.h"
#include "framework/Files.h"
#include "framework/Guid.h"
#include "framework/Registry.h"
#include "online/Synchronise.h"
#include "res/ids/About.h"
#include "res/ids/Wizards.h"
#include "tests/harness/BitmapFile.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OnlineWindow.h"
#include "tests/harness/Practice.h"
#include "wizards/newcontact/NewWizard.h"

#include <cpl.h>

namespace {

using testing::_;
using testing::Contains;
using testing::StartsWith;

constexpr const char* kTab = "Herstellerhinweis";

/// Somebody who has opened the sheet and turned to the page.
struct Reader : User {
    // The result is written only once the sheet has closed, so a test must wait for IsDone before
    // reading it, and the integer must outlive the run.
    explicit Reader(int* result = nullptr)
        : User([result] {
              const int ended = CHBCIAdminDlg(nullptr).DoModal();
              if (result)
                  *result = ended;
          })
    {
        // The contacts page can put up this notice from a timer while the test is busy with
        // another page. Accepting it keeps it from disturbing the steps.
        Tolerates(IDS_SYNCHRONISATION_NOTICE);
        OpenTab(kTab);
    }

    [[nodiscard]] COLORREF LogoColor() const { return GetPixel(CClientDC(Control(IDC_ABOUT_LOGO)), 0, 0); }

    void ClickLink()
    {
        Do("click the link",
           [link = Control(IDC_ABOUT_LINK)] { SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, 0); });
    }

    /// Whether anything is written to the left of the sheet's buttons.
    [[nodiscard]] bool SeesCopyrightLine() const
    {
        RECT client{};
        GetClientRect(Front(), &client);
        // Positions in a window's device context count from the corner of the whole window,
        // caption included. With a frame and caption of 26 pixels, bottom + 8 therefore lies 18
        // pixels above the lower edge of the client area, beside the buttons.
        const CWindowDC dc(Front());
        // One row of pixels is enough: any colour other than the plain background between 10 and
        // 89 counts as writing.
        for (int x = 10; x < 90; ++x) {
            if (GetPixel(dc, x, client.bottom + 8) != GetSysColor(COLOR_BTNFACE))
                return true;
        }
        return false;
    }
};

/// While it lives, the page sees these servers and no others. COM does not notice.
class Servers : NonCopyable {
public:
    Servers()
    {
        // The override affects only this process, where lookups under HKEY_CLASSES_ROOT now end in
        // this key of the current user.
        RegCreateKeyA(HKEY_CURRENT_USER, "Classes", root_.put());
        RegOverridePredefKey(HKEY_CLASSES_ROOT, root_.get());
    }

    // A null key restores the predefined one. This happens before root_ is closed, because members
    // are destroyed after the destructor's body has run.
    ~Servers() { RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr); }

    void Register(REFCLSID classId, const std::string& path)
    {
        WriteRegistryText(root_.get(), "CLSID\\" + GuidToText(classId) + "\\InprocServer32", nullptr, path);
    }

private:
    UniqueRegistryKey root_;
};

std::string TraceSetting()
{
    return qor::CreateBankingObject().GetSetting(setting::kIsTraceOn);
}

std::string LogFile()
{
    return JoinPath(TheSandbox().Documents(), "HBCILOG.TXT");
}

TEST(AboutTVQORDlg, TheAppletAsBuiltListsItselfWhereverItLiesAndTheComponentsAsGenuine)
{
    // The copy has another file name, and the TVQORCPL row must give this very path. The applet
    // thus has to find itself by its loaded module and not by a fixed name.
    const std::string path =
        TheSandbox().WriteFile("Umbenannt.cpl", ReadWholeFile(BuiltFile("TVQORCPL.CPL")));
    // Declared before the user and so unloaded after it, since the code that shows the sheet lies
    // in this module.
    const UniqueModule applet(LoadLibraryA(path.c_str()));
    const auto entry = FindExport<std::remove_pointer_t<APPLET_PROC>>(applet.get(), "CPlApplet");
    ASSERT_TRUE(entry);

    User user([&] {
        // The calls a control panel would make, in their order; the sheet opens during CPL_DBLCLK.
        for (const UINT message : {CPL_INIT, CPL_DBLCLK, CPL_EXIT})
            entry(nullptr, message, 0, 0);
    });
    user.OpenTab(kTab);
    // Version and description depend on the Windows at hand, so anything passes there. The empty
    // text is the verdict, which system modules do not get.
    const auto system = [](const char* name) {
        return ElementsAre(name, _, _, "", StartsWith(SystemFolder()));
    };
    EXPECT_THAT(
        user.Rows(IDC_ABOUT_COMPONENTS),
        ElementsAre(
            system("MSXML   "), system("OLEAUT32"), system("SHELL32 "), system("SHLWAPI "),
            ElementsAre("TVQOR   ", "1.0.0.0", HasSubstr("Übungskomponenten"), "OK", BuiltFile("TVQOR.DLL")),
            ElementsAre("TVQORCPL", "1.0.0.0", "Administrator für Homebanking Kontakte", "OK", path),
            system("WINHTTP"), system("WININET ")));
    user.Click(IDOK);
    user.IsDone();
}

TEST(AboutTVQORDlg, ExposesForgedModulesWithoutRunningThem)
{
    std::string changed = ReadWholeFile(BuiltFile("TVQOR.DLL"));
    // Flips a single bit in the middle. The length stays the same and the version can still be
    // read, yet the verdict has to be "Error".
    changed[changed.size() / 2] ^= 1;

    Servers servers;
    servers.Register(clsid::kBanking, TheSandbox().WriteFile("Changed.dll", changed));
    servers.Register(clsid::OfModule(1), BuiltFile("Unsigned.dll"));
    // A bare name without a folder, which the page must resolve: the row expected below has the
    // full path.
    servers.Register(clsid::OfModule(2), "Impostor.dll");
    servers.Register(clsid::OfModule(3), TheSandbox().Path("Missing.dll"));
    servers.Register(clsid::OfModule(19), BuiltFile("Unsigned.dll"));

    Reader user;
    const User::Table rows = user.Rows(IDC_ABOUT_COMPONENTS);
    user.Click(IDOK);

    const std::string tracer = "Hinterlässt eine Spur";
    EXPECT_THAT(rows,
                Contains(ElementsAre("TVQOR   ", "1.0.0.0", _, "Error", TheSandbox().Path("Changed.dll"))));
    EXPECT_THAT(rows,
                Contains(ElementsAre("TVQORTCP", "1.0.0.0", tracer, "Error", BuiltFile("Unsigned.dll"))));
    EXPECT_THAT(rows,
                Contains(ElementsAre("TVQORRDH", "1.0.0.0", tracer, "Error", BuiltFile("Impostor.dll"))));
    // The same file that earns "Error" under TVQORTCP gets no verdict under this name, so the
    // verdict depends on the component as well as on the file.
    EXPECT_THAT(rows, Contains(ElementsAre("KOLTAR  ", "1.0.0.0", tracer, "", BuiltFile("Unsigned.dll"))));
    EXPECT_THAT(rows, Not(Contains(Contains("TVQORDTA"))));
    // Windows does not delete a DLL that is still loaded, so success shows that the page has let
    // go of the file.
    EXPECT_TRUE(DeleteFileA(TheSandbox().Path("Changed.dll").c_str()));

    // Loading the DLL here sets the variable to "ran". That proves the tracer works, and so that
    // its absence one line earlier means the page did not run the code.
    EXPECT_NE(ExpandVariables("%TVQOR_TRACER%"), "ran");
    const UniqueModule loaded(LoadLibraryA(BuiltFile("Unsigned.dll").c_str()));
    EXPECT_EQ(ExpandVariables("%TVQOR_TRACER%"), "ran");
}

TEST(AboutTVQORDlg, TheLogIsSwitchedOnWrittenByASynchronisationShownAndDeleted)
{
    const qor::Contact contact = NewKeyFileContact();
    {
        Reader user;
        user.Click(IDC_ABOUT_SHOW_LOG);
        user.Answer(IDS_LOG_NOT_FOUND, IDOK, MB_ICONEXCLAMATION);
        user.Click(IDC_ABOUT_TRACE);
        user.Answer(IDS_CONFIRM_TRACE_ON, IDOK, MB_OKCANCEL | MB_ICONEXCLAMATION);
        // Cancel does not take the switch back: the synchronisation that follows is logged all the
        // same, and the next sheet opens with the box checked.
        user.Click(IDCANCEL);
    }
    {
        User user([&] { Synchronise(contact, nullptr); });
        EnterPin(user);
        CloseOnlineWindow(user);
        user.IsDone();
    }
    EXPECT_THAT(ReadWholeFile(LogFile()), HasSubstr("HKIDN"));

    Reader user;
    EXPECT_TRUE(user.IsChecked(IDC_ABOUT_TRACE));
    user.Click(IDC_ABOUT_SHOW_LOG);
    // Two clicks on the button and two entries: the one that ended in the message about the
    // missing log counts as well.
    EXPECT_THAT(TheSandbox().opened, ElementsAre(LogFile(), LogFile()));
    user.Click(IDC_ABOUT_TRACE);
    user.Answer(IDS_CONFIRM_DELETE_LOG, IDYES, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_FALSE(FileExists(LogFile()));
    EXPECT_EQ(TraceSetting(), "0");
    user.Click(IDOK);
}

TEST(AboutTVQORDlg, SayingNoKeepsTheLogFileAndLeavesTheLogOff)
{
    TheSandbox().WriteFile("Documents\\HBCILOG.TXT", "alt");
    qor::CreateBankingObject().PutSetting(setting::kIsTraceOn, "1");

    Reader user;
    user.Click(IDC_ABOUT_TRACE);
    // No refuses only the deletion; the log is switched off either way.
    user.Answer(IDS_CONFIRM_DELETE_LOG, IDNO);
    EXPECT_TRUE(FileExists(LogFile()));
    EXPECT_EQ(TraceSetting(), "0");

    // Changed behind the page's back, whose box is still unchecked. The next click therefore asks
    // about switching on, and cancelling has to write "0" instead of leaving this "1" in force.
    qor::CreateBankingObject().PutSetting(setting::kIsTraceOn, "1");
    user.Click(IDC_ABOUT_TRACE);
    user.Answer(IDS_CONFIRM_TRACE_ON, IDCANCEL);
    EXPECT_FALSE(user.IsChecked(IDC_ABOUT_TRACE));
    EXPECT_EQ(TraceSetting(), "0");
    user.Click(IDOK);
}

TEST(AboutTVQORDlg, StaysUsableWithoutTheBankingComponent)
{
    User user([] { CHBCIAdminDlg(nullptr).DoModal(); });
    // Taken away only after the sheet has been started, because the contacts page reports missing
    // components itself when it opens without them.
    const ReplacedClass missing(clsid::kBanking);
    user.OpenTab(kTab);
    user.Answer("", IDOK, MB_ICONERROR);
    EXPECT_FALSE(user.IsChecked(IDC_ABOUT_TRACE));
    EXPECT_THAT(user.Rows(IDC_ABOUT_COMPONENTS), Not(IsEmpty()));

    user.Click(IDC_ABOUT_TRACE);
    user.Answer(IDS_CONFIRM_TRACE_ON, IDOK);
    user.Answer("", IDOK, MB_ICONERROR);
    // The box keeps its check mark although the setting could not be stored.
    EXPECT_TRUE(user.IsChecked(IDC_ABOUT_TRACE));
    user.Click(IDOK);
}

TEST(AboutTVQORDlg, NamesTheMakerOffersHelpAndHandsOverToTheOtherAdministrator)
{
    TheSandbox().SetUserValue("CopyrightLinkText", "Zum Hersteller");
    int result = 0;
    Reader user(&result);
    EXPECT_THAT(user.Text(IDC_ABOUT_COPYRIGHT_1), HasSubstr("Tallisvane Qorwerk"));
    EXPECT_THAT(user.Text(IDC_ABOUT_COPYRIGHT_2), HasSubstr("Tallisvane AG"));
    EXPECT_EQ(user.Text(IDC_ABOUT_LINK), "Zum Hersteller");
    EXPECT_TRUE(user.SeesCopyrightLine());
    user.ClickLink();
    user.Click(IDHELP);
    user.Click(IDC_ABOUT_SWITCH_ADMIN);
    user.IsDone();

    // The switch button closes the sheet with a result that is neither IDOK nor IDCANCEL, which
    // lets the caller tell the three ways out apart.
    EXPECT_EQ(result, 4);
    EXPECT_THAT(TheSandbox().opened, ElementsAre("https://www.tallisvane.example/"));
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Herstellerhinweis.htm"));
}

TEST(AboutTVQORDlg, WearsTheBrandOfTheCustomisation)
{
    // A 24-bit bitmap stores blue, green and red in that order, so 00 FF 00 is green, and the
    // fourth byte fills the row up to a multiple of four. The length is given because the data
    // begins with a null, which would otherwise end the text at once.
    const std::string greenDot =
        BitmapFile({.biWidth = 1, .biHeight = 1, .biBitCount = 24}, "", {"\0\xFF\0\0", 4});
    const std::pair<const char*, std::string> values[] = {
        {"ImgAbout", TheSandbox().WriteFile("Logo.bmp", greenDot)},
        {"ImgNewContact", TheSandbox().WriteFile("Kopf.bmp", greenDot)},
        {"Copyright1", "Musterbank Konto"},
        {"Copyright2", "© Muster & Söhne"},
        {"CopyrightLink", "https://musterbank.example/"},
        {"CopyrightLinkText", "Ihre Musterbank"},
        {"ShowCopyright", "1"},
    };
    // The values are filed under the customisation's name, and that name is chosen before the
    // first sheet opens.
    for (const auto& [name, text] : values)
        TheSandbox().SetUserValue(name, text, "Musterbank");
    ChooseCustomizationName("Musterbank");

    {
        Reader user;
        EXPECT_EQ(user.LogoColor(), RGB(0, 255, 0));
        EXPECT_EQ(user.Text(IDC_ABOUT_COPYRIGHT_1), "Musterbank Konto");
        EXPECT_EQ(user.Text(IDC_ABOUT_COPYRIGHT_2), "© Muster & Söhne");
        EXPECT_EQ(user.Text(IDC_ABOUT_LINK), "Ihre Musterbank");
        EXPECT_FALSE(user.SeesCopyrightLine());
        user.ClickLink();
        user.Click(IDOK);
    }
    EXPECT_THAT(TheSandbox().opened, ElementsAre("https://musterbank.example/"));

    // The wizard takes its header from the same customisation, through ImgNewContact.
    User wizard([] { (void)CNewWizard::RunNewContactWizard(nullptr); });
    EXPECT_EQ(GetPixel(CClientDC(wizard.Control(IDC_WIZ_HEADER)), 0, 0), RGB(0, 255, 0));
    wizard.Click(IDCANCEL);
}

} // namespace
