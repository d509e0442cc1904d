#include "accounts/ManualUpd.h"

#include "accounts/AccountFields.h"
#include "res/ids/Accounts.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"

namespace {

class ManualUpd : public testing::Test {
protected:
    ManualUpd()
    {
        contact->properties = {{"BankCode", "90000002"}, {"UserID", "anna"}};
        contact->upd = upd->Wrapped();
        upd->properties["UserID"] = "anna-upd";
    }

    User Start()
    {
        return User([this] { result = BuildManualUpd(contact->Wrapped()); });
    }

    ComPtr<FakeContact> contact = Make<FakeContact>();
    ComPtr<FakeUpd> upd = Make<FakeUpd>();
    int result = 0;
};

TEST_F(ManualUpd, BeginsTheUpdAndStoresTheProposedAccountOnceItHasANumber)
{
    User user = Start();
    EXPECT_TRUE(user.IsChecked(IDC_ACCOUNT_EURO));
    EXPECT_FALSE(user.CanUse(IDOK));
    user.Type(IDC_ACCOUNT_NUMBER, "4711");
    user.Click(IDOK);

    EXPECT_EQ(result, IDOK);
    ASSERT_THAT(upd->journal, ElementsAre("SetHiupa", "AddAccount", "Store"));
    EXPECT_THAT(contact->journal, ElementsAre("Put ManualUPD=1"));

    const auto read = [](const qor::Segment& segment, std::initializer_list<UpdField> fields) {
        std::string text = segment.GetName();
        for (const UpdField& field : fields)
            text += ' ' + field.Read(segment);
        return text;
    };
    using namespace hiupd;
    EXPECT_EQ(read(upd->hiupa, {hiupa::kUserId, hiupa::kVersion, hiupa::kUsage}), "HIUPA anna-upd 0 1");
    EXPECT_EQ(read(upd->accounts.at(0),
                   {kCountry, kBankCode, kAccountNumber, kCustomerId, kCurrency, kName1, kProductName}),
              "HIUPD 280 90000002 4711 anna EUR Kundenname Konto");
}

TEST_F(ManualUpd, KeepsTheBanksHiupaAndStoresNothingAfterCancel)
{
    upd->hiupa = Make<FakeSegment>("HIUPA")->Wrapped();
    contact->properties["CustomerID"] = "K1";

    User user = Start();
    EXPECT_EQ(user.Text(IDC_ACCOUNT_CUSTOMER_ID), "K1");
    user.Type(IDC_ACCOUNT_NUMBER, "4711");
    user.Click(IDCANCEL);

    EXPECT_EQ(result, IDCANCEL);
    EXPECT_THAT(upd->journal, IsEmpty());
    EXPECT_THAT(contact->journal, IsEmpty());
}

} // namespace
