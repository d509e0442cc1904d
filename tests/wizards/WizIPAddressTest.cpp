/*
 * Checks how an address line is split and how the page IDD_WIZ_IP_ADDRESS proposes, questions and
 * stores it. The proposal is settled as the page opens, so medium, files and directory entries
 * must be in place before StartOn. On Next the line is parsed, doubtful input is put to the user,
 * and only the properties that differ are written to the medium.
 */
#include "res/ids/NewContact.h"
#include "tests/harness/BankFiles.h"
#include "tests/wizards/WizardRun.h"
#include "wizards/newcontact/AddressLine.h"

namespace {

constexpr UINT kQuestion = MB_YESNO | MB_ICONEXCLAMATION;
const std::string kKomFile = KomFile("kom.example", "3001");

// Sets both fields together, because IsPinTan has to agree with the type of medium.
void Choose(WizardState& state, MediaType type)
{
    state.SecurityMediaType = type;
    state.IsPinTan = type == MediaType::PinTan;
}

TEST(AddressLine, IsTakenApartIntoServiceAddressAndSuffix)
{
    // The last colon splits off the suffix, so "a:b:" gives "a:b" and an empty one. A colon behind
    // an @ belongs to the proxy and stays in the address, as does the port of a URL. For URLs the
    // suffix depends on isPinTan instead: "64" with it, empty without.
    const struct {
        const char* line;
        bool isPinTan;
        Communications parsed;
    } cases[] = {
        {"bank.example", false, {"2", "bank.example", ""}},
        {"bank.example:3001", true, {"2", "bank.example", "3001"}},
        {"a:b:", false, {"2", "a:b", ""}},
        {"bank.example@socks5:proxy:1080", false, {"2", "bank.example@socks5:proxy:1080", ""}},
        {"HTTPS://bank.example:443/x", true, {"3", "HTTPS://bank.example:443/x", "64"}},
        {"http://bank.example", false, {"3", "http://bank.example", ""}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(ParseAddressLine(example.line, example.isPinTan), example.parsed) << example.line;
}

TEST(WizIPAddress, ProposesWhatTheMediumThenAFileBesideItThenTheDirectorySays)
{
    const Sandbox& sandbox = TheSandbox();
    sandbox.WriteFile("beside.kom", kKomFile);
    // An address on the medium wins, and service "1" leaves the line empty without trying file or
    // directory. Port 3000 is not shown, while 3001 from the file is. The dot in "UserName=a.b"
    // must not be taken for the start of the extension, and a path beyond MAX_PATH is passed over
    // in favour of the directory. A chip card ignores the file beside it.
    const struct {
        MediaType type;
        Communications onMedium;
        std::string location;
        bool inDirectory;
        const char* proposed;
    } cases[] = {
        {MediaType::KeyFile, {"2", "medium.example", "3000"}, "beside.rdh", true, "medium.example"},
        {MediaType::KeyFile, {"4", "http://medium.example", "64"}, "", true, "http://medium.example"},
        {MediaType::KeyFile, {"1", "btx", ""}, "beside.rdh", true, ""},
        {MediaType::KeyFile, {}, "beside.rdh", true, "kom.example:3001"},
        {MediaType::KeyFile, {}, "beside.key?UserName=a.b", true, "kom.example:3001"},
        {MediaType::KeyFile, {}, "beside.kom" + std::string(MAX_PATH, 'x') + ".rdh", true, "host.example"},
        {MediaType::ChipCard, {}, "beside.rdh", true, "host.example"},
        {MediaType::KeyFile, {}, "alone.rdh", false, ""},
        {MediaType::PinTan, {}, "", true, "https://url.example"},
        {MediaType::PinTan, {}, "", false, "https://"},
    };
    for (const auto& example : cases) {
        WizardRun run;
        Choose(run.state, example.type);
        run.medium->properties = {{"CommunicationsService", example.onMedium.service},
                                  {"CommunicationsAddress", example.onMedium.address},
                                  {"CommunicationsAddressSuffix", example.onMedium.suffix}};
        run.state.SecurityMediaID = sandbox.Path(example.location);
        run.state.DirectoryHbciAddress = example.inDirectory ? "host.example" : "";
        run.state.DirectoryPinTanUrl = example.inDirectory ? "https://url.example" : "";

        User user = run.StartOn(IDD_WIZ_IP_ADDRESS);
        EXPECT_EQ(user.Text(IDC_IP_ADDRESS), example.proposed) << example.location;
        EXPECT_EQ(user.CanUse(kWizardNext), *example.proposed != '\0');
        user.Click(IDCANCEL);
    }
}

TEST(WizIPAddress, ReportsAGarbledFileAndCanImportAnother)
{
    WizardRun run;
    Choose(run.state, MediaType::KeyFile);
    run.state.SecurityMediaID = TheSandbox().Path("keys.rdh");
    run.state.DirectoryHbciAddress = "host.example";
    // Announces 99 bytes of data that do not follow. It lies beside keys.rdh under the same name,
    // so the page finds it while opening, reports it and falls back to the directory.
    TheSandbox().WriteFile("keys.kom", "HIKOM:1:2+@99@");

    User user = run.StartOn(IDD_WIZ_IP_ADDRESS);
    EXPECT_EQ(TheSandbox().messageStyle, UINT{MB_ICONERROR});
    user.Dismiss();
    EXPECT_EQ(user.Text(IDC_IP_ADDRESS), "host.example");

    EXPECT_FALSE(user.IsVisible(IDC_IP_ADDRESS_IMPORT));
    // The import button is hidden on this page, so the test shows it before it can be clicked.
    ShowWindow(user.Control(IDC_IP_ADDRESS_IMPORT), SW_SHOW);
    user.Click(IDC_IP_ADDRESS_IMPORT);
    user.ChooseFile(TheSandbox().WriteFile("other.kom", kKomFile));
    EXPECT_EQ(user.Text(IDC_IP_ADDRESS), "kom.example:3001");
    user.Click(IDCANCEL);
}

TEST(WizIPAddress, QuestionsTheAddressAndWritesOnlyWhatHasChanged)
{
    WizardRun run;
    Choose(run.state, MediaType::KeyFile);
    run.medium->properties = {{"CommunicationsService", "2"}, {"CommunicationsAddress", "bank.example"}};
    User user = run.StartOn(IDD_WIZ_IP_ADDRESS);

    // One line has a port but no host, the other is a single character over the limit.
    for (const std::string& line : {std::string(":3000"), std::string(kMaxAddressLength + 1, 'x')}) {
        user.Type(IDC_IP_ADDRESS, line);
        user.Next();
        user.Answer(IDS_ADDRESS_INVALID, IDOK, MB_ICONERROR);
    }
    user.Type(IDC_IP_ADDRESS, "https://bank.example");
    user.Next();
    user.Answer(IDS_CONFIRM_URL_FOR_HBCI, IDNO, kQuestion);

    user.Type(IDC_IP_ADDRESS, "bank.example:3001");
    user.Next();
    // Going back and on again must write nothing more, as the medium already holds the new suffix.
    user.Back();
    user.Next();
    user.SeesPage(IDD_WIZ_BANK_KEYS);
    user.Click(IDCANCEL);
    // Service and host equal what was on the medium, so the suffix is the only entry from two
    // passes through Next.
    EXPECT_THAT(run.medium->journal, ElementsAre("Put CommunicationsAddressSuffix=3001"));
}

TEST(WizIPAddress, LetsPinTanInsistOnAHostAndLeadsPastTheKeys)
{
    WizardRun run;
    Choose(run.state, MediaType::PinTan);
    User user = run.StartOn(IDD_WIZ_IP_ADDRESS);
    user.Type(IDC_IP_ADDRESS, "bank.example");
    user.Next();
    // Where No keeps the user on the page, Yes lets the unusual address through. It is stored as a
    // host, with service "2", and the wizard skips the pages for keys.
    user.Answer(IDS_CONFIRM_HOST_FOR_PIN_TAN, IDYES, kQuestion);
    user.SeesPage(IDD_WIZ_SAVE_CONTACT);
    user.Click(IDCANCEL);
    EXPECT_EQ(run.state.CommunicationsService, "2");
}

TEST(WizIPAddress, GoesNoFurtherWithAnAddressThatTheMediumRefused)
{
    WizardRun run;
    Choose(run.state, MediaType::PinTan);
    run.medium->properties = {{"CommunicationsService", "3"},
                              {"CommunicationsAddress", "https://old.example"},
                              {"CommunicationsAddressSuffix", "64"}};
    // The service is "3" before and after, so the address is the first thing to be written and the
    // failure leaves the journal empty.
    run.medium->failures["Put CommunicationsAddress"] = E_FAIL;

    User user = run.StartOn(IDD_WIZ_IP_ADDRESS);
    user.Type(IDC_IP_ADDRESS, "https://new.example");
    user.Next();
    user.ClickBehind(kWizardNext);
    user.Answer(kFakeFailure, IDOK, MB_ICONERROR);

    user.IsDone();
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_THAT(run.medium->journal, IsEmpty());
    EXPECT_THAT(run.state.PageHistory, IsEmpty());
}

} // namespace
