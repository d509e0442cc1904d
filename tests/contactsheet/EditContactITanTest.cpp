/*
 * Checks which TAN procedures the last page of a PIN/TAN contact offers, how it names them and
 * which one it stores. The allowed codes come from the contact, their names from the "HITANS"
 * segment in the bank parameter data. `Allowing` prepares the contact and `Offered` reads back the
 * radio buttons in use.
 */
#include "tests/contactsheet/SheetRun.h"
#include "tests/harness/Practice.h"

namespace {

const std::string kClassic = "klassisches PIN/TAN Verfahren";

// `codes` is a comma-separated list; `preferred` is the stored choice, empty for none.
SheetRun Allowing(const std::string& codes, const std::string& preferred)
{
    return SheetRun(
        {{"SecurityMediaType", "4"}, {"ITANVerfahren", codes}, {"Sicherheitsfunktion", preferred}});
}

// Counts through the control IDs, so these must be consecutive and in display order.
std::vector<std::string> Offered(const User& user)
{
    std::vector<std::string> names;
    for (UINT radio = IDC_ITAN_FIRST; radio <= IDC_ITAN_LAST; ++radio) {
        if (user.IsVisible(radio))
            names.push_back(user.Text(radio));
    }
    return names;
}

TEST(EditContactITan, OffersTheAllowedProceduresUnderTheBanksNames)
{
    // Number 4 is left out on purpose: the search for names ends at the gap, and 930 at number 5
    // counts as unknown. An empty name, as for 920, is shown as it is.
    const auto hitans = Make<FakeSegment>("HITANS", Properties{{"5,Sicherheitsfunktion1", "900"},
                                                               {"5,TANVerfahrenName1", "iTAN"},
                                                               {"5,Sicherheitsfunktion2", "910"},
                                                               {"5,TANVerfahrenName2", "Push & Go"},
                                                               {"5,Sicherheitsfunktion3", "920"},
                                                               {"5,TANVerfahrenName3", ""},
                                                               {"5,Sicherheitsfunktion5", "930"},
                                                               {"5,TANVerfahrenName5", "nach dem Ende"}});
    // The classic procedure, 999, is added at the end unless the list already places it. A
    // trailing comma adds nothing, and the ampersand is doubled so that the button doesn't take it
    // for a mnemonic.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"910,900,", {"Push && Go", "iTAN", kClassic}},
        {"999,900", {kClassic, "iTAN"}},
        {"930,920", {"Unbekanntes Verfahren: 930", "", kClassic}},
    };
    for (const auto& [codes, names] : cases) {
        const SheetRun run = Allowing(codes, "");
        run.bpd->segments = {hitans->Wrapped()};
        User user = run.Open(StartOn::MoreActions);
        EXPECT_EQ(Offered(user), names);
        user.Click(IDCANCEL);
    }
}

TEST(EditContactITan, HasRoomForElevenProcedures)
{
    const std::string ten = "1,2,3,4,5,6,7,8,9,10";
    // Ten codes plus the added 999 fill the eleven buttons exactly. Of twelve codes the first
    // eleven fit, so the last button means "11", and both "12" and 999 drop out.
    for (const auto& [codes, last] : {std::pair{ten, "999"}, {ten + ",11,12", "11"}}) {
        const SheetRun run = Allowing(codes, "2");
        User user = run.Open(StartOn::MoreActions);
        EXPECT_TRUE(user.IsChecked(IDC_ITAN_FIRST + 1));
        user.Click(IDC_ITAN_LAST);
        user.Click(IDOK);
        EXPECT_EQ(run.contact->properties["Sicherheitsfunktion"], last);
    }
}

TEST(EditContactITan, DropsAPreferenceThatIsNoLongerAllowed)
{
    const SheetRun run = Allowing("900", "910");
    run.Open(StartOn::MoreActions).Click(IDOK);
    // The stale 910 is cleared by a plain OK, without the user choosing anything.
    EXPECT_THAT(run.contact->journal, ElementsAre("Put Sicherheitsfunktion="));
}

TEST(EditContactITan, FindsTheNamesOfThePracticeBank)
{
    User user = OpenSheet(SynchronisedPinTanContact(kTwoStepBank), StartOn::MoreActions);
    EXPECT_GT(Offered(user).size(), 1U);
    EXPECT_FALSE(user.Reads("Unbekanntes Verfahren"));
    user.Click(IDCANCEL);
}

} // namespace
