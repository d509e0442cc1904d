#include "components/api/Identities.h"
#include "customization/HelpTopics.h"
#include "res/ids/About.h"
#include "res/ids/Admin.h"
#include "res/ids/Pictures.h"
#include "res/ids/Wizards.h"
#include "tests/harness/Harness.h"
#include "tests/harness/HelpViewer.h"
#include "tests/harness/ImportPatch.h"
#include "tests/harness/Practice.h"

#include <cpl.h>

#include <deque>
#include <sstream>

namespace {

using testing::_;
using testing::Pair;

/// The entry as the module declares it: its result is as wide as a pointer.
using Entry = LONG_PTR APIENTRY(HWND, UINT, LPARAM, LPARAM);

/// The module as built, loaded afresh for each test, so that what one start leaves in force stays with it.
class Applet : NonCopyable {
public:
    Applet() : module_(LoadLibraryA(BuiltFile("TVQORCPL.CPL").c_str()))
    {
        entry_ = FindExport<Entry>(module_.get(), "CPlApplet");
        if (!entry_)
            throw std::runtime_error("The module has no CPlApplet.");
        WatchModule(module_.get());
        Send(CPL_INIT);
    }

    ~Applet() { Send(CPL_EXIT); }

    [[nodiscard]] HMODULE Module() const noexcept { return module_.get(); }

    LONG_PTR Send(UINT message, LPARAM first = 0, LPARAM second = 0) const
    {
        return entry_(nullptr, message, first, second);
    }

    /// A start as a home-banking program makes it. Null is no string at all.
    LONG_PTR Start(const char* parameters) const
    {
        return Send(CPL_STARTWPARMSA, 0, reinterpret_cast<LPARAM>(parameters));
    }

private:
    UniqueModule module_;
    Entry* entry_ = nullptr;
};

/// The product family's own administrator, which answers each request with the next of its answers.
class FakeContactList : public practice::ComObject<IQorContactList> {
public:
    std::deque<std::string> answers;
    std::vector<std::pair<LONG, std::string>> requests;

    HRESULT STDMETHODCALLTYPE Request(LONG flags, BSTR request, BSTR* answer) override
    {
        requests.emplace_back(flags, BstrToText(request));
        const std::string next = answers.empty() ? "" : answers.front();
        if (!answers.empty())
            answers.pop_front();
        *answer = next.empty() ? nullptr : Bstr(next).release();
        return S_OK;
    }
};

/// Where in a loaded module the data at a relative address lies.
template <class Data = char>
const Data* At(HMODULE module, DWORD address)
{
    return reinterpret_cast<const Data*>(reinterpret_cast<const BYTE*>(module) + address);
}

template <class Table>
const Table* DirectoryOf(HMODULE module, int entry)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return At<Table>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

/// The names of what a module exports, and the number of its exports, named or not.
std::pair<std::vector<std::string>, DWORD> ExportsOf(HMODULE module)
{
    const auto* exports = DirectoryOf<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    const auto* names = At<DWORD>(module, exports->AddressOfNames);

    std::vector<std::string> named;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        named.emplace_back(At(module, names[i]));
    return {named, exports->NumberOfFunctions};
}

/// The libraries that a module has Windows load with it, in small letters.
std::vector<std::string> ImportsOf(HMODULE module)
{
    std::vector<std::string> libraries;
    for (const auto* entry = DirectoryOf<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
         entry->Name != 0; ++entry) {
        std::string name = At(module, entry->Name);
        CharLowerA(name.data());
        libraries.push_back(name);
    }
    return libraries;
}

TEST(CPlApplet, AnswersTheControlPanel)
{
    const Applet applet;
    EXPECT_EQ(ExportsOf(applet.Module()), std::pair(std::vector<std::string>{"CPlApplet"}, DWORD{1}));
    const struct {
        UINT message;
        LPARAM second;
        LONG_PTR answer;
    } cases[] = {
        {CPL_GETCOUNT, 0, 1},
        {CPL_SELECT, 0, 1},
        {CPL_NEWINQUIRE, 0, 1},
        // A host with no record for the answer.
        {CPL_INQUIRE, 0, 1},
        {CPL_STOP, 0, 0},
        // A host that sends it ahead of a plain double click must get that double click.
        {CPL_STARTWPARMSW, 0, 0},
        {CPL_STARTWPARMSW, reinterpret_cast<LPARAM>(L"S1"), 1},
        {CPL_STARTWPARMSA, reinterpret_cast<LPARAM>("X"), 0},
        {0x4711, 0, 1},
    };
    for (const auto& example : cases)
        EXPECT_EQ(applet.Send(example.message, 0, example.second), example.answer) << example.message;

    CPLINFO info{-1, -1, -1, -1};
    EXPECT_EQ(applet.Send(CPL_INQUIRE, 0, reinterpret_cast<LPARAM>(&info)), 0);
    // The record is packed: its fields are copied before they are compared.
    EXPECT_EQ(std::tuple(info.idIcon, info.idName, info.idInfo, LONG_PTR{info.lData}),
              std::tuple(IDI_APPLET, IDS_APPLET_NAME, IDS_APPLET_DESCRIPTION, LONG_PTR{0}));
    std::array<char, 64> name{};
    LoadStringA(applet.Module(), IDS_APPLET_NAME, name.data(), static_cast<int>(name.size()));
    EXPECT_STREQ(name.data(), "Homebanking Kontakte");
    EXPECT_EQ(applet.Send(CPL_INIT), 1);
    EXPECT_EQ(applet.Send(CPL_EXIT), 0);
}

TEST(CPlApplet, LoadsTheLibrariesOfFilesRandomNumbersAndConnectionsOnlyWhenTheyAreNeeded)
{
    const Applet applet;
    // Neither loaded with what it imports nor started: only its headers are read.
    const UniqueModule components(
        LoadLibraryExA(BuiltFile("TVQOR.DLL").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    ASSERT_TRUE(components);
    using testing::AnyOf;
    using testing::Each;
    using testing::Not;
    for (HMODULE module : {applet.Module(), components.get()})
        EXPECT_THAT(ImportsOf(module), Each(Not(AnyOf("comdlg32.dll", "bcrypt.dll", "wininet.dll"))));
}

/// The activation contexts in which the applet has initialised the common controls.
std::vector<HANDLE> contextsOfInitialisation;

void WINAPI NoteInitialisation()
{
    HANDLE context = nullptr;
    GetCurrentActCtx(&context);
    contextsOfInitialisation.push_back(context);
    if (context)
        ReleaseActCtx(context);
}

TEST(CPlApplet, UsesTheCommonControlsOfItsOwnManifest)
{
    const Applet applet;
    HRSRC found = FindResourceA(applet.Module(), ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_TRUE(found);
    const std::string_view manifest(
        static_cast<const char*>(LockResource(LoadResource(applet.Module(), found))),
        SizeofResource(applet.Module(), found));
    EXPECT_THAT(std::string(manifest), testing::ContainsRegex("Common-Controls\" version=\"6\\.0"));

    contextsOfInitialisation.clear();
    const ImportPatch initialisation("InitCommonControls", NoteInitialisation, applet.Module());
    applet.Send(CPL_GETCOUNT);
    ASSERT_EQ(contextsOfInitialisation.size(), 1U);
    EXPECT_NE(contextsOfInitialisation[0], nullptr) << "Not in the module's own activation context.";
}

TEST(CPlApplet, GoesBetweenTheComponentsListAndItsOwnSheetWhileTheListAsksForIt)
{
    const auto list = Make<FakeContactList>();
    list->answers = {"<Antwort>RETRY</Antwort>", "RETRY"};
    const ReplacedClass replaced(clsid::kContactList, list);
    const Applet applet;

    LONG_PTR answer = -1;
    User user([&] { answer = applet.Send(CPL_DBLCLK); });
    user.Sees(LoadText(IDS_ADMIN_CAPTION));
    user.OpenTab("Herstellerhinweis");
    user.Click(IDC_ABOUT_SWITCH_ADMIN);
    user.Sees(LoadText(IDS_ADMIN_CAPTION));
    user.Click(IDOK);
    user.IsDone();

    EXPECT_EQ(answer, 0);
    EXPECT_THAT(list->requests,
                ElementsAre(Pair(0, "<OpenContactListDialogRq/>"), Pair(0, "<OpenContactListDialogRq/>")));
}

/// The topic of the help viewer that the user can see, if there is one.
std::string SeenHelp(const HelpViewer& viewer)
{
    return viewer.Window() ? viewer.Topic() : "no viewer in sight";
}

// Windows takes a window's own windows along when it is destroyed, and Wine's help viewer keeps the handle
// of a window destroyed that way as its own, to answer every later topic with.
TEST(CPlApplet, ShowsEveryHelpTopicAfterTheWizardThatFirstAskedForOneHasClosed)
{
    (void)NewPinTanContact(kClassicBank);
    const auto list = Make<FakeContactList>();
    list->answers = {"RETRY"};
    const ReplacedClass replaced(clsid::kContactList, list);
    const Applet applet;
    const HelpViewer viewer;

    User user([&] { applet.Send(CPL_DBLCLK); });
    user.Click(IDC_CONTACTS_NEW);
    user.Click(IDHELP);
    EXPECT_EQ(SeenHelp(viewer), topic::kWizWelcome);
    user.Dismiss();
    EXPECT_EQ(SeenHelp(viewer), topic::kWizWelcome) << "The main window owns the viewer, not the wizard.";
    user.Click(IDHELP);
    EXPECT_EQ(SeenHelp(viewer), topic::kContacts);
    user.ClickRow(IDC_CONTACTS_LIST, 0);
    user.Click(IDC_CONTACTS_EDIT);
    user.PressF1(IDOK);
    EXPECT_EQ(SeenHelp(viewer), topic::kEditContactContact);
    user.Click(IDCANCEL);
    user.Click(IDOK);
    user.IsDone();
}

TEST(CPlApplet, ShowsEveryHelpTopicAfterTheSwitchToTheNewAdministrator)
{
    const auto list = Make<FakeContactList>();
    list->answers = {"RETRY", "RETRY"};
    const ReplacedClass replaced(clsid::kContactList, list);
    const Applet applet;
    const HelpViewer viewer;

    User user([&] { applet.Send(CPL_DBLCLK); });
    user.OpenTab("Herstellerhinweis");
    user.Click(IDHELP);
    EXPECT_EQ(SeenHelp(viewer), topic::kAbout);
    user.Click(IDC_ABOUT_SWITCH_ADMIN);
    user.Sees(LoadText(IDS_ADMIN_CAPTION));
    user.Click(IDHELP);
    EXPECT_EQ(SeenHelp(viewer), topic::kContacts);
    user.Click(IDC_CONTACTS_NEW);
    user.Click(IDHELP);
    EXPECT_EQ(SeenHelp(viewer), topic::kWizWelcome);
    user.Dismiss();
    user.Click(IDOK);
    user.IsDone();
}

TEST(CPlApplet, EndsTheDoubleClickWhenTheListAsksForNothing)
{
    for (const char* answer : {"", "retry", "<Antwort>OK</Antwort>"}) {
        const auto list = Make<FakeContactList>();
        list->answers = {answer};
        const ReplacedClass replaced(clsid::kContactList, list);
        // A banking object without the interface asked for is no reason to stop.
        const ReplacedClass banking(clsid::kBanking, Make<FakeMedium>());

        EXPECT_EQ(Applet().Send(CPL_DBLCLK), 0) << answer;
        EXPECT_EQ(list->requests.size(), 1U) << answer;
    }
}

TEST(CPlApplet, SaysSoWhenTheComponentsAreMissing)
{
    // Not installed, or a contact list that is made but lacks its interface.
    const std::pair<CLSID, bool> cases[] = {
        {clsid::kBanking, false}, {clsid::kContactList, false}, {clsid::kContactList, true}};
    for (const auto& [missingClass, isMade] : cases) {
        const ReplacedClass missing =
            isMade ? ReplacedClass(missingClass, Make<FakeMedium>()) : ReplacedClass(missingClass);
        const Applet applet;
        LONG_PTR answer = -1;
        User user([&] { answer = applet.Send(CPL_DBLCLK); });
        EXPECT_EQ(user.Caption(), "Administrator für Homebanking Kontakte") << "The name given at CPL_INIT.";
        user.Answer(IDS_COMPONENTS_MISSING, IDOK, MB_ICONERROR);
        user.IsDone();
        EXPECT_EQ(answer, 0);
    }
}

TEST(CPlApplet, BrandsItselfWithTheCustomisationThatTheCallerNames)
{
    TheSandbox().SetUserValue("Copyright1", "allgemein");
    TheSandbox().SetUserValue("Copyright1", "der Bank", "Bank");
    TheSandbox().SetUserValue("Copyright1", "der Zweitbank", "Zweitbank");
    const auto list = Make<FakeContactList>();
    list->answers = {"RETRY", "RETRY"};
    const ReplacedClass replaced(clsid::kContactList, list);
    const Applet applet;
    const auto copyrightAfterDoubleClick = [&](const char* name) {
        User user([&] { applet.Send(CPL_DBLCLK, reinterpret_cast<LPARAM>(name)); });
        user.OpenTab("Herstellerhinweis");
        std::string copyright = user.Text(IDC_ABOUT_COPYRIGHT_1);
        user.Click(IDOK);
        user.IsDone();
        return copyright;
    };

    // A start that does nothing else names the customisation for the double click without a name.
    EXPECT_EQ(applet.Send(CPL_STARTWPARMSA, reinterpret_cast<LPARAM>("Bank"), reinterpret_cast<LPARAM>("X")),
              0);
    EXPECT_EQ(copyrightAfterDoubleClick(nullptr), "der Bank");
    EXPECT_EQ(copyrightAfterDoubleClick("Zweitbank"), "der Zweitbank");
}

/// The modules and the bitmaps that the applet has loaded.
std::vector<std::string> loadedModules;
std::vector<std::pair<HINSTANCE, UINT_PTR>> loadedBitmaps;

/// The modules that the applet loads from elsewhere than the system folder, where it finds only its own
/// helpers.
HMODULE WINAPI LoadModule(LPCSTR path, HANDLE file, DWORD flags)
{
    if (!(flags & LOAD_LIBRARY_SEARCH_SYSTEM32))
        loadedModules.push_back(std::string(path) + " " + std::to_string(flags));
    return LoadLibraryExA(path, file, flags);
}

HANDLE WINAPI LoadPicture(HINSTANCE module, LPCSTR name, UINT type, int width, int height, UINT flags)
{
    if (module && type == IMAGE_BITMAP && IS_INTRESOURCE(name))
        loadedBitmaps.emplace_back(module, reinterpret_cast<UINT_PTR>(name));
    return LoadImageA(module, name, type, width, height, flags);
}

/// Runs a start that opens the new-contact wizard, and cancels it. Returns the headers that its first
/// page tried to load.
std::vector<std::pair<HINSTANCE, UINT_PTR>> HeadersOfCancelledWizard(const Applet& applet,
                                                                     const char* parameters)
{
    loadedBitmaps.clear();
    LONG_PTR answer = -1;
    User user([&] { answer = applet.Start(parameters); });
    user.SeesPage(IDD_WIZ_WELCOME);
    user.Dismiss();
    user.IsDone();
    EXPECT_EQ(answer, 0) << "A wizard that was cancelled has created no contact.";
    return loadedBitmaps;
}

TEST(CPlApplet, TakesTheCallersHeaderPictureFromAModuleWhoseCodeDoesNotRun)
{
    const Applet applet;
    const ImportPatch modules("LoadLibraryExA", LoadModule, applet.Module());
    const ImportPatch pictures("LoadImageA", LoadPicture, applet.Module());
    const std::pair ownHeader(applet.Module(), UINT_PTR{IDB_WIZARD_HEADER});

    // Nothing is set by these, so the wizard keeps its own picture.
    for (const char* incomplete : {"C", "Cprogram.dll", "c,1,2", "Dprogram.dll,1,2"})
        EXPECT_EQ(applet.Start(incomplete), 0) << incomplete;
    EXPECT_THAT(HeadersOfCancelledWizard(applet, nullptr), ElementsAre(ownHeader));
    EXPECT_THAT(loadedModules, IsEmpty());

    // A copy of the applet stands in for the calling program's module, which has a bitmap 173.
    const std::string program =
        TheSandbox().WriteFile("Programm.dll", ReadWholeFile(BuiltFile("TVQORCPL.CPL")));
    EXPECT_EQ(applet.Start(("C" + program + ",173").c_str()), 0) << "No wizard without the third field.";
    EXPECT_THAT(loadedModules, IsEmpty());

    const auto headers = HeadersOfCancelledWizard(applet, "");
    ASSERT_THAT(headers, ElementsAre(testing::Field(&std::pair<HINSTANCE, UINT_PTR>::second, IDB_ABOUT)));
    EXPECT_NE(headers[0].first, applet.Module()) << "The picture comes from a module of its own.";
    EXPECT_THAT(loadedModules, ElementsAre(program + " 2"));

    // A module that lacks the bitmap gives way to the applet's own; the path is cut to MAX_PATH.
    loadedModules.clear();
    const std::string longPath = std::string(300, 'x');
    EXPECT_THAT(HeadersOfCancelledWizard(applet, ("C" + program + ",4711,0x10").c_str()),
                ElementsAre(Pair(_, 4711), ownHeader));
    EXPECT_THAT(HeadersOfCancelledWizard(applet, ("C" + longPath + ",173,0").c_str()),
                ElementsAre(ownHeader));
    EXPECT_THAT(loadedModules, ElementsAre(program + " 2", longPath.substr(0, MAX_PATH) + " 2"));
}

TEST(CPlApplet, SynchronisesTheContactAtTheAddressThatItIsGiven)
{
    const Applet applet;
    const auto contact = Make<FakeContact>();
    contact->failures["Get"] = E_OUTOFMEMORY;
    const auto address = reinterpret_cast<UINT_PTR>(static_cast<IQorContact*>(contact.get()));

    for (const std::string& number :
         {std::to_string(address), (std::ostringstream() << "0x" << std::hex << address).str()}) {
        LONG_PTR answer = -1;
        User user([&] { answer = applet.Start(("S" + number).c_str()); });
        user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
        user.IsDone();
        EXPECT_EQ(answer, 0) << number;
    }

    // Not a contact: the synchronisation has none, and says so.
    const auto medium = Make<FakeMedium>();
    const auto notAContact = reinterpret_cast<UINT_PTR>(static_cast<IQorSecurity*>(medium.get()));
    User user([&] { applet.Start(("S" + std::to_string(notAContact)).c_str()); });
    user.Answer(DescribeError(_com_error(E_POINTER)), IDOK, MB_ICONERROR);
    user.IsDone();

    // None of these is an address.
    for (const char* nothing : {"S", "S0", "S0x0", "Sabc", "s123"})
        EXPECT_EQ(applet.Start(nothing), 0) << nothing;
}

} // namespace
