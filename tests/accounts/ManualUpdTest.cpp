/*
 * Drives the dialog that builds a UPD by hand, on a fake contact whose UPD is fake as well. A
 * simulated user runs BuildManualUpd, and the tests then look at the journals of both fakes and at
 * the segments left in the UPD. For the last test the banking class is replaced by one whose
 * segments also note the type of each value, so that integers and texts can be told apart.
 */
#include "accounts/ManualUpd.h"

#include "accounts/AccountFields.h"
#include "res/ids/Accounts.h"
#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"

namespace {

/// Notes how each field is addressed and what it is given, with texts in quotes and integers without.
class TypedSegment : public FakeSegment {
public:
    using FakeSegment::FakeSegment;

    std::vector<std::string> writes;

    // Notes the write and then passes it on, so the value is also stored and can be read back as
    // from the plain fake.
    HRESULT STDMETHODCALLTYPE PutField(VARIANT element, VARIANT component, VARIANT value) override
    {
        writes.push_back(Describe(element) + ' ' + Describe(component) + '=' + Describe(value));
        return FakeSegment::PutField(element, component, value);
    }

private:
    // The text 280 comes out as "280" and the integer 1 as a bare 1, so a number passed as text
    // would fail the comparison. A value of another type appears with its type number.
    static std::string Describe(const VARIANT& value)
    {
        if (V_VT(&value) == VT_I4)
            return std::to_string(V_I4(&value));
        if (V_VT(&value) == VT_BSTR)
            return '"' + BstrToText(V_BSTR(&value)) + '"';
        return Format("(type %d)", V_VT(&value));
    }
};

/// Makes segments of the kind above, and notes the name and version of each.
class SegmentMaker : public FakeBanking {
public:
    std::vector<std::string> made;

    // The detach hands the wrapper's reference to the caller, as COM expects of an out parameter.
    HRESULT STDMETHODCALLTYPE CreateSegment(BSTR name, LONG version, IQorSegment** segment) override
    {
        made.push_back(BstrToText(name) + ' ' + std::to_string(version));
        *segment = qor::Segment(Make<TypedSegment>(BstrToText(name)).get()).detach();
        return S_OK;
    }
};

class ManualUpd : public testing::Test {
protected:
    ManualUpd()
    {
        contact->properties = {{"BankCode", "90000002"}, {"UserID", "anna"}};
        contact->upd = upd->Wrapped();
        // Differs from the contact's "anna" on purpose, so the finished segments tell which of the
        // two ids was taken.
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
    // Everything but the account number is proposed, so OK becomes usable as soon as that is
    // typed.
    User user = Start();
    EXPECT_TRUE(user.IsChecked(IDC_ACCOUNT_EURO));
    EXPECT_FALSE(user.CanUse(IDOK));
    user.Type(IDC_ACCOUNT_NUMBER, "4711");
    user.Click(IDOK);

    EXPECT_EQ(result, IDOK);
    // An assertion rather than an expectation, because accounts.at(0) below throws if no account
    // was added.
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
    // The contact's own customer id is proposed here. Without one, as in the test before, the user
    // id "anna" takes its place.
    EXPECT_EQ(user.Text(IDC_ACCOUNT_CUSTOMER_ID), "K1");
    user.Type(IDC_ACCOUNT_NUMBER, "4711");
    user.Click(IDCANCEL);

    EXPECT_EQ(result, IDCANCEL);
    EXPECT_THAT(upd->journal, IsEmpty());
    EXPECT_THAT(contact->journal, IsEmpty());
}

TEST_F(ManualUpd, MakesItsSegmentsInTheContactsVersionWithNumbersAsIntegers)
{
    const auto banking = Make<SegmentMaker>();
    const ReplacedClass replaced(clsid::kBanking, banking);
    // A contact without a stored version gets segments of version 201, while a stored 300 is used
    // as it is.
    const std::pair<std::string, std::string> versions[] = {{"", "201"}, {"300", "300"}};
    for (const auto& [stored, version] : versions) {
        contact->properties["HBCIVersion"] = stored;
        banking->made.clear();
        // Taken away so that the second round has to make a HIUPA of its own in version 300.
        upd->hiupa.reset();
        User user = Start();
        user.Type(IDC_ACCOUNT_NUMBER, "4711");
        user.Click(IDOK);
        user.IsDone();
        EXPECT_THAT(banking->made, ElementsAre("HIUPA " + version, "HIUPD " + version));
    }

    const auto writes = [](const qor::Segment& segment) {
        // The cast holds only because SegmentMaker made both segments, and it makes no other kind.
        return static_cast<TypedSegment*>(segment.get())->writes;
    };
    EXPECT_THAT(writes(upd->hiupa), ElementsAre(R"("Benutzerkennung1" 1="anna-upd")", R"("UPDVersion1" 1=0)",
                                                R"("UPDVerwendung1" 1=1)"));
    // The second round's account. The customer id, currency, name and product are written twice:
    // first as proposals, then by OK together with the number the user typed.
    EXPECT_THAT(writes(upd->accounts.at(1)),
                ElementsAre(R"("Kontoverbindung1" "Laenderkennzeichen1"="280")",
                            R"("Kontoverbindung1" "Kreditinstitutcode1"="90000002")",
                            R"("Kundenid1" 1="anna")", R"("Kontowaehrung1" 1="EUR")",
                            R"("NameEins1" 1="Kundenname")", R"("Kontoproduktbezeichnung1" 1="Konto")",
                            R"("Kontoverbindung1" "Kontonummer1"="4711")", R"("Kundenid1" 1="anna")",
                            R"("Kontowaehrung1" 1="EUR")", R"("NameEins1" 1="Kundenname")",
                            R"("Kontoproduktbezeichnung1" 1="Konto")"));
}

} // namespace
