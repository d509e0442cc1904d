#include "framework/PropertySheet.h"

#include "res/ids/Admin.h"
#include "res/ids/Wizards.h"
#include "tests/harness/Harness.h"

namespace {

/// A page whose every hook is the test's.
class Page : public CPropertyPage {
public:
    explicit Page(PageId id) : CPropertyPage(id, HelpButton::Enabled) {}

    using CPropertyPage::EndDialog;

    std::function<void()> onInit = [] {};
    std::function<void()> onNew = [] {};
    std::function<bool()> onSetActive = [] { return true; };
    int oks = 0;
    int helps = 0;

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map{on::Click(IDC_CONTACTS_NEW, &Page::OnNew)};
        return map;
    }

    void OnNew() { onNew(); }
    void OnInitDialog() override { onInit(); }
    bool OnSetActive() override { return onSetActive(); }
    void OnOK() override { ++oks; }
    void OnHelpTopic() override { ++helps; }
};

struct Sheet : CPropertySheet {
    explicit Sheet(HWND parent = nullptr, DWORD flags = 0)
        : CPropertySheet("Blatt", parent, flags | PSH_HASHELP)
    {
        AddPage(first);
        AddPage(second);
    }

    Page first{IDD_CONTACTS};
    Page second{IDD_WIZ_HBCI_VERSION};
};

void FailLikeAComponent()
{
    const auto medium = Make<FakeMedium>();
    medium->failures["Get"] = E_ACCESSDENIED;
    (void)medium->Wrapped().GetProperty(prop::kUserID);
}

TEST(PropertySheet, AHandlersErrorReachesTheCallerWithTheSheetClosedAndItsParentEnabled)
{
    for (const auto hook : {&Page::onNew, &Page::onInit}) {
        Sheet outer;
        std::string description;
        outer.first.onNew = [&] {
            Sheet inner(outer.first.Handle());
            inner.first.*hook = FailLikeAComponent;
            try {
                inner.DoModal();
            } catch (const _com_error& error) {
                description = DescribeError(error);
                EXPECT_EQ(inner.Handle(), nullptr);
                EXPECT_TRUE(IsWindowEnabled(outer.Handle()));
            }
        };

        User user([&] { outer.DoModal(); });
        user.Click(IDC_CONTACTS_NEW);
        if (hook == &Page::onNew) {
            EXPECT_FALSE(IsWindowEnabled(outer.Handle()));
            user.Click(IDC_CONTACTS_NEW);
        }
        EXPECT_EQ(description, kFakeFailure);
        user.Click(IDCANCEL);
        user.IsDone();
    }
}

TEST(PropertySheet, EndsWithOkCancelOrAResultOfThePagesChoice)
{
    const struct {
        UINT button;
        int result;
        int oks;
    } cases[] = {{IDOK, IDOK, 1}, {IDCANCEL, IDCANCEL, 0}, {IDC_CONTACTS_NEW, IDRETRY, 0}};

    for (const auto& example : cases) {
        Sheet sheet;
        sheet.first.onNew = [&] { sheet.first.EndDialog(IDRETRY); };
        int result = 0;
        User user([&] { result = sheet.DoModal(); });
        user.Click(example.button);
        user.IsDone();

        EXPECT_EQ(result, example.result);
        EXPECT_EQ(sheet.first.oks, example.oks);
        EXPECT_EQ(sheet.second.oks, 0) << "a page that was never shown takes no part";
    }
}

TEST(PropertySheet, HelpReachesTheActivePageOnceFromWhereverItIsAsked)
{
    Sheet sheet;
    User user([&] { sheet.DoModal(); });
    user.OpenTab("Neuer Homebanking Kontakt: HBCI Version");
    user.Click(IDHELP);
    user.PressF1(IDC_VERSION_201);
    user.PressF1(IDOK);
    user.Click(IDCANCEL);

    EXPECT_EQ(sheet.first.helps, 0);
    EXPECT_EQ(sheet.second.helps, 3);
}

TEST(PropertySheet, AWizardThatIsEndedActivatesNoFurtherPage)
{
    Sheet wizard(nullptr, PSH_WIZARD);
    wizard.first.onSetActive = [&] {
        wizard.first.EndDialog(IDCANCEL);
        return false;
    };
    wizard.second.onSetActive = [] {
        ADD_FAILURE();
        return true;
    };
    User([&] { wizard.DoModal(); }).IsDone();
}

TEST(PropertySheet, AQuitMessageClosesItAndIsLeftForTheHost)
{
    Sheet sheet;
    User user([&] { sheet.DoModal(); });
    user.Do("quit", [] { PostQuitMessage(7); });
    user.IsDone();

    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7U);
}

} // namespace
