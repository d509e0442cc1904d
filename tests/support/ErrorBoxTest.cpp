#include "support/ErrorBox.h"

#include "framework/Text.h"
#include "tests/harness/Harness.h"

namespace {

TEST(ErrorBox, ShowsTheComponentsDescriptionOnceInABoxWithoutOwner)
{
    const auto medium = Make<FakeMedium>();
    medium->failures["Get"] = E_OUTOFMEMORY;
    bool ranToItsEnd = true;

    User user([&] { ranToItsEnd = ReportComErrors([&] { (void)medium->Wrapped().GetProperty("Name"); }); });
    EXPECT_EQ(GetWindow(user.Front(), GW_OWNER), nullptr);
    EXPECT_EQ(user.Caption(), "Fehler");
    user.Answer(kFakeFailure, IDOK, MB_ICONERROR);
    user.IsDone();
    EXPECT_FALSE(ranToItsEnd);
}

TEST(ErrorBox, FallsBackOnTheSystemsTextAndThenOnTheCode)
{
    char systemText[200]{};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, E_OUTOFMEMORY, 0, systemText, sizeof systemText,
                   nullptr);
    EXPECT_EQ(DescribeError(_com_error(E_OUTOFMEMORY)), Trim(systemText));

    User user([] { ShowComError(_com_error(MAKE_HRESULT(SEVERITY_ERROR, 0x123, 0x4567))); });
    user.Answer("81234567");
    user.IsDone();
}

TEST(ErrorBox, LetsOtherExceptionsPass)
{
    EXPECT_THROW(ReportComErrors([] { throw std::bad_alloc(); }), std::bad_alloc);
}

} // namespace
