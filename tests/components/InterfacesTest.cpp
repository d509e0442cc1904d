/*
 * Pins the places of interface operations in their tables of virtual functions. PlaceOf works a
 * place out from a pointer to the operation, PlacesOf gathers the places in the order of its
 * arguments, and the test compares them with fixed numbers. Inserting, removing or moving an
 * operation ahead of a listed one shifts its number and fails the test. Gaps between the numbers
 * belong to operations that are not listed, which still take up their places.
 */
#include "components/api/BankingInterfaces.h"

#include "tests/harness/Harness.h"

namespace {

/// Where an operation stands among those that follow the standard ones, counted from 1.
template <class Interface, class Operation>
size_t PlaceOf(Operation Interface::*operation)
{
    // To GCC, a pointer to a virtual member is one more than its offset in the table.
    uintptr_t offset = 0;
    // A pointer to a member is larger than a plain pointer to GCC. Its first part holds the table
    // offset, and the copy takes that part alone.
    memcpy(&offset, &operation, sizeof offset);
    // IUnknown has three operations, and IDispatch adds four to them.
    const size_t standard = std::is_base_of_v<IDispatch, Interface> ? 7 : 3;
    // With pointers of 8 bytes, the first operation after those of IDispatch lies at offset 56,
    // and its pointer holds 57: (57 - 1) / 8 is 7, less 7 plus 1 gives place 1.
    return (offset - 1) / sizeof(void*) - standard + 1;
}

// The interface is deduced for each pointer on its own. A pointer to an inherited operation has
// the type of the interface that declares it, so name operations by the interface they belong to.
template <class... Operations>
std::vector<size_t> PlacesOf(Operations... operations)
{
    return {PlaceOf(operations)...};
}

// Other implementations of the components are compiled against these places.
TEST(Interfaces, KeepEveryOperationInItsPlace)
{
    using B = IQorBanking;
    // RemoveContact is ninth, not seventh: two operations that are not listed stand before it.
    EXPECT_THAT(PlacesOf(&B::CreateContact, &B::CreateSegment, &B::CreateDialog, &B::GetContacts,
                         &B::PutSetting, &B::GetSetting, &B::RemoveContact, &B::GetCardTerminal),
                ElementsAre(1, 2, 3, 4, 5, 6, 9, 10));
    using Cs = IQorContacts;
    EXPECT_THAT(PlacesOf(&Cs::GetCount, &Cs::GetItem, &Cs::IndexOf, &Cs::IndexOfName),
                ElementsAre(2, 3, 4, 5));
    using C = IQorContact;
    // GetDialogWithPin and GetDialog are separate operations, six places apart.
    EXPECT_THAT(PlacesOf(&C::GetCountry, &C::GetBankCode, &C::GetUserID, &C::GetUpd, &C::GetBpd,
                         &C::PutProperty, &C::GetProperty, &C::GetDialogWithPin, &C::OpenSecurity,
                         &C::GetDialog, &C::GetSecurity),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 16));
    using D = IQorDialog;
    EXPECT_THAT(PlacesOf(&D::Open, &D::Close, &D::SendPredefined, &D::SendJob, &D::Abort, &D::GetState,
                         &D::GetBankUserID, &D::PutHBCIVersion, &D::GetHBCIVersion, &D::GetParameters,
                         &D::GetSecurity),
                ElementsAre(1, 2, 4, 5, 6, 8, 20, 21, 22, 31, 32));
    using R = IQorResponse;
    EXPECT_THAT(PlacesOf(&R::GetJobs, &R::GetMessageReturn, &R::GetOtherReturns, &R::GetSegments),
                ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(PlacesOf(&IQorJobList::GetCount, &IQorJobList::GetItem), ElementsAre(2, 3));
    using J = IQorJobEntry;
    // GetReturnSegment stands between the two additional returns, so these must not be moved
    // together.
    EXPECT_THAT(PlacesOf(&J::GetJobSegment, &J::GetResultSegments, &J::GetAdditionalReturn1,
                         &J::GetReturnSegment, &J::GetAdditionalReturn2),
                ElementsAre(2, 3, 4, 5, 6));
    using S = IQorSegment;
    EXPECT_THAT(
        PlacesOf(&S::LoadFromFile, &S::Store, &S::PutField, &S::GetField, &S::GetName, &S::GetVersion),
        ElementsAre(1, 2, 7, 8, 11, 13));
    using Ss = IQorSegments;
    // Counting and getting an item come eighth and ninth here but second and third in the contacts
    // and the job list. Collections share no common layout.
    EXPECT_THAT(PlacesOf(&Ss::GetCount, &Ss::GetItem, &Ss::Remove, &Ss::Find), ElementsAre(8, 9, 11, 14));
    using U = IQorUpd;
    EXPECT_THAT(
        PlacesOf(&U::GetUserID, &U::GetAccounts, &U::SetHiupa, &U::GetHiupa, &U::AddAccount, &U::Reset),
        ElementsAre(7, 9, 10, 11, 12, 13));
    EXPECT_THAT(PlacesOf(&IQorBpd::GetSegments, &IQorBpd::Reset), ElementsAre(10, 12));
    // Holds that eighteen operations come before Refresh, though not which ones they are.
    EXPECT_THAT(PlacesOf(&IQorSepaAccounts::Refresh), ElementsAre(19));
    EXPECT_THAT(PlacesOf(&IQorSyntax::GetDescription, &IQorSegmentDescription::GetText), ElementsAre(1, 5));
    EXPECT_THAT(PlacesOf(&IQorBankDirectory::GetRecord, &IQorBankDirectory::GetValue), ElementsAre(1, 3));
    EXPECT_THAT(PlacesOf(&IQorContactList::Request), ElementsAre(6));
    EXPECT_THAT(PlacesOf(&IQorKeyUpgrade::SetContact, &IQorKeyUpgrade::Request), ElementsAre(19, 27));

    using M = IQorSecurity;
    // StoreKey follows Open only after four further places.
    EXPECT_THAT(PlacesOf(&M::PutProperty, &M::GetProperty, &M::Open, &M::StoreKey, &M::GetKeyAttribute,
                         &M::GenerateKey, &M::ActivateKey, &M::ChangePin),
                ElementsAre(1, 2, 3, 8, 9, 10, 11, 12));
    EXPECT_THAT(PlacesOf(&IQorSecurityKeys::ResetBankKey, &IQorSecurityKeys::ResetKey), ElementsAre(3, 4));
    EXPECT_THAT(PlacesOf(&IQorCardTerminalHolder::SetTerminal, &IQorCardTerminalHolder::GetTerminal),
                ElementsAre(1, 2));
    using T = IQorCardTerminal;
    EXPECT_THAT(PlacesOf(&T::Connect, &T::IsCardPresent, &T::Transmit, &T::HasKeypad),
                ElementsAre(3, 5, 7, 11));
    EXPECT_THAT(PlacesOf(&IQorKeypadPin::ChangePin, &IQorKeypadPin::VerifyPin), ElementsAre(3, 6));
}

} // namespace
