/*
 * Drives the wizard page on which a slot of a medium is chosen, and checks what the list shows,
 * which slots are refused and what reaches the medium. A test prepares a fake medium and the
 * wizard's state, starts a WizardRun on a page, acts as the user and compares the journal, the
 * state or the result. Rows count from 0 but slots from 1, so a click on row 2 means ContactIndex
 * 3. Filling the list writes to the medium too, so a test that compares the whole journal has to
 * clear it once the page is open.
 */
#include "components/Banking.h"
#include "res/ids/NewContactMedia.h"
#include "tests/wizards/WizardRun.h"

namespace {

/// Shows the properties of the slot that it was last told to address.
class MediumWithSlots : public FakeMedium {
public:
    struct Slot {
        std::string bankCode;
        std::string userId;
        std::string service;
    };

    explicit MediumWithSlots(std::vector<Slot> slots) : slots_(std::move(slots))
    {
        // Taken from the vector, so that a page listing this many slots never addresses one for
        // which at() would throw.
        properties["ContactCapacity"] = std::to_string(slots_.size());
    }

    // Loads the addressed slot into the properties, where later reads find it, and leaves the rest
    // to the base class. The index counts from 1: "2" gives slots_[1], while 0 or a number past
    // the capacity makes at() throw. Loading comes first, so the properties change even if the
    // base call returns a failure.
    HRESULT STDMETHODCALLTYPE PutProperty(BSTR name, BSTR value) override
    {
        if (BstrToText(name) == "ContactIndex") {
            const Slot& slot = slots_.at(ToInt(BstrToText(value)) - 1);
            properties["BankCode"] = slot.bankCode;
            properties["UserID"] = slot.userId;
            properties["CommunicationsService"] = slot.service;
        }
        return FakeMedium::PutProperty(name, value);
    }

private:
    std::vector<Slot> slots_;
};

TEST(WizSelContact, ListsTheSlotsAndAsksBeforeOneForBtxIsOverwritten)
{
    // Slot 1 is listed as free although it has a bank code of zeros and a service. Slot 3 shows no
    // bank code for 20202020 and TCP/IP for its empty service, and slot 5 shows nothing for
    // service 7.
    const auto medium = Make<MediumWithSlots>(std::vector<MediumWithSlots::Slot>{{"00000000", "", "2"},
                                                                                 {"10020030", "anna", "1"},
                                                                                 {"20202020", "ben", ""},
                                                                                 {"10020040", "", "4"},
                                                                                 {"10020050", "cleo", "7"}});
    // Set directly and not through PutProperty, so no slot is loaded and nothing is journaled. The
    // page takes it as the choice: Next works below without a click on a row.
    medium->properties["ContactIndex"] = "2";
    WizardRun run;
    run.state.SecurityMedium = medium->Wrapped();
    run.state.SecurityMediaType = MediaType::ChipCard;

    User user = run.StartOn(IDD_WIZ_SEL_CONTACT);
    EXPECT_EQ(user.Rows(IDC_SLOT_LIST), (User::Table{{"1", "", "-- frei --", ""},
                                                     {"2", "10020030", "anna", "BTXFiF"},
                                                     {"3", "", "ben", "TCP/IP"},
                                                     {"4", "10020040", "", "HTTP"},
                                                     {"5", "10020050", "cleo", ""}}));
    EXPECT_FALSE(user.CanUse(kWizardBack));
    user.Click(IDHELP);
    EXPECT_THAT(TheSandbox().helpTopics, ElementsAre("Speicherplatz.htm"));

    // Drops what filling the list has written. The two entries expected below then also show that
    // the Next answered with Cancel wrote nothing.
    medium->journal.clear();
    user.Next();
    user.Answer(IDS_CONFIRM_OVERWRITE_BTX_SLOT, IDCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    user.Next();
    user.Answer(IDS_CONFIRM_OVERWRITE_BTX_SLOT, IDOK);
    user.SeesPage(IDD_WIZ_BANK_ID);
    EXPECT_THAT(medium->journal, ElementsAre("Put ContactIndex=2", "Put PepareNewContact=1"));
    EXPECT_EQ(run.state.SecurityMediaID, "2");
    user.Click(IDCANCEL);
}

TEST(WizSelContact, AddsTheSlotToAKeyFilesLocationOnceItIsStored)
{
    // The slot joins the location as a query: after a ? if there is none yet, after an & if there
    // is.
    for (const auto& [before, after] :
         {std::pair{"A:\\a.sec", "A:\\a.sec?ContactIndex=3"},
          {"A:\\a.fst?UserName=bob", "A:\\a.fst?UserName=bob&ContactIndex=3"}}) {
        WizardRun run;
        run.medium->properties["ContactCapacity"] = "3";
        // Makes the first Next fail. The location must not have grown by then, or the second Next
        // would append ContactIndex twice.
        run.medium->failures["Put PepareNewContact"] = E_FAIL;
        run.state.SecurityMediaType = MediaType::KeyFile;
        run.state.SecurityMediaID = before;

        User user = run.StartOn(IDD_WIZ_SEL_CONTACT);
        EXPECT_FALSE(user.CanUse(kWizardNext));
        user.ClickRow(IDC_SLOT_LIST, 2);
        user.Next();
        user.Answer(kFakeFailure);
        run.medium->failures.clear();
        user.Next();
        EXPECT_EQ(run.state.SecurityMediaID, after);
        user.Click(IDCANCEL);
    }
}

TEST(WizSelContact, IsSkippedWithoutAChoiceAndEndsTheWizardWithoutAList)
{
    const struct {
        const char* capacity;
        bool skipped;
    } cases[] = {{"", true}, {"0", true}, {"1", true}, {"2", false}};
    for (const auto& example : cases) {
        WizardRun run;
        run.medium->properties["ContactCapacity"] = example.capacity;
        // Set for every capacity: a skipped page addresses no slot and never meets this failure,
        // while with a capacity of 2 listing the slots runs into it and the wizard ends.
        run.medium->failures["Put ContactIndex"] = E_FAIL;

        User user = run.StartOn(IDD_WIZ_PIN_ENTRY);
        user.Next();
        if (example.skipped) {
            user.SeesPage(IDD_WIZ_BANK_ID);
            user.Click(IDCANCEL);
        } else {
            user.Answer(kFakeFailure);
        }
        user.IsDone();
        EXPECT_EQ(run.result, IDCANCEL);
    }
}

TEST(WizSelContact, RefusesASlotThatAContactHas)
{
    // The media ids have the form that the page stores: the bare number for a card, the path with
    // ContactIndex for a key file. Bert's user id is not the one in the slot, so it is the
    // location that gives his contact away.
    for (const auto& [name, userId, type, medium] :
         {std::tuple{"Anna", "anna", MediaType::ChipCard, "2"},
          {"Bert", "bert", MediaType::KeyFile, R"(A:\a.sec?ContactIndex=2)"}}) {
        const qor::Customer contact =
            qor::CreateBankingObject().CreateContact(kCountryGermany, "10020030", userId);
        contact.PutProperty(prop::kContact, name);
        contact.PutProperty(prop::kSecurityMediaType, std::to_string(static_cast<int>(type)));
        contact.PutProperty(prop::kSecurityMediaID, medium);
    }

    const struct {
        MediaType type;
        const char* location;
        int row;
        const char* owner; ///< none: the page goes on
    } cases[] = {
        {MediaType::ChipCard, "", 1, "Anna"},
        // Anna's bank code and user id in another slot, or on another card: nobody's contact.
        {MediaType::ChipCard, "", 2, nullptr},
        {MediaType::KeyFile, R"(A:\a.sec)", 1, "Bert"},
        {MediaType::KeyFile, R"(A:\a.sec)", 2, nullptr},
    };
    for (const auto& example : cases) {
        // Slots 2 and 3 hold the same bank code and user id, so only the slot's number can tell
        // them apart. Row 1 of A:\a.sec becomes A:\a.sec?ContactIndex=2, which is Bert's, and row
        // 2 becomes ContactIndex=3, which is nobody's.
        const auto medium = Make<MediumWithSlots>(std::vector<MediumWithSlots::Slot>{
            {"", "", "2"}, {"10020030", "anna", "2"}, {"10020030", "anna", "2"}});
        WizardRun run;
        run.state.SecurityMedium = medium->Wrapped();
        run.state.SecurityMediaType = example.type;
        run.state.SecurityMediaID = example.location;

        User user = run.StartOn(IDD_WIZ_SEL_CONTACT);
        user.ClickRow(IDC_SLOT_LIST, example.row);
        user.Next();
        if (example.owner) {
            user.Answer(Format(LoadText(IDS_SLOT_OF_CONTACT).c_str(), example.owner), IDOK,
                        MB_ICONEXCLAMATION);
            user.SeesPage(IDD_WIZ_SEL_CONTACT);
            // The owner has to be looked for before the slot is prepared, because the contact
            // still uses it.
            EXPECT_THAT(medium->journal, Not(testing::Contains("Put PepareNewContact=1"))) << example.owner;
        } else {
            user.SeesPage(IDD_WIZ_BANK_ID);
        }
        user.Click(IDCANCEL);
    }
}

} // namespace
