/*
 * Checks where customized texts come from: the user's registry value before the machine's, under
 * the customization name in force. That name is kept between calls, so the order of the
 * `ChooseCustomizationName` calls matters.
 */
#include "customization/Customization.h"

#include "tests/harness/Harness.h"

namespace {

// Writes the bytes exactly as given, without a terminator, and so can store types and sizes that
// are not proper text.
void SetRawUserValue(const char* name, DWORD type, std::string_view bytes)
{
    ASSERT_EQ(SHSetValueA(HKEY_CURRENT_USER, kProductKey, name, type, bytes.data(),
                          static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
}

TEST(Customization, TheUsersValueWinsUnlessItHoldsNoBytes)
{
    TheSandbox().SetMachineValue("Copyright1", "Maschine");
    EXPECT_EQ(GetCopyright1(), "Maschine");
    TheSandbox().SetUserValue("Copyright1", "Benutzer");
    EXPECT_EQ(GetCopyright1(), "Benutzer");
    // An empty text still hides the machine's value, as does the number below, which reads as
    // empty. Only the value of zero bytes lets "Maschine" through.
    TheSandbox().SetUserValue("Copyright1", "");
    EXPECT_EQ(GetCopyright1(), "");
    SetRawUserValue("Copyright1", REG_BINARY, "");
    EXPECT_EQ(GetCopyright1(), "Maschine");
    // The explicit length keeps the zero bytes, at which the literal would otherwise end.
    SetRawUserValue("Copyright1", REG_DWORD, std::string("\1\0\0\0", 4));
    EXPECT_EQ(GetCopyright1(), "");
}

TEST(Customization, ReadsALongValueWholeAndIgnoresOneThatIsNoText)
{
    TheSandbox().SetUserValue("Copyright1", std::string(5000, 'x'));
    EXPECT_EQ(GetCopyright1(), std::string(5000, 'x'));
    SetRawUserValue("Copyright2", REG_BINARY, std::string(300, 'x'));
    EXPECT_EQ(GetCopyright2(), "");
}

TEST(Customization, TheNameComesFromTheCallerOrElseTheRegistryAndStaysInForce)
{
    TheSandbox().SetUserValue("CustomizeUI", "Bank");
    TheSandbox().SetUserValue("Copyright1", "allgemein");
    TheSandbox().SetUserValue("Copyright1", "der Bank", "Bank");

    // The 25 characters are cut to 20, and the null that follows doesn't replace them. Nothing is
    // stored under that name, and "allgemein" does not step in.
    ChooseCustomizationName("1234567890123456789012345");
    ChooseCustomizationName(nullptr);
    EXPECT_EQ(CustomizationName(), "12345678901234567890");
    EXPECT_EQ(GetCopyright1(), "");

    // An empty name hands the choice back to the registry, where "CustomizeUI" says "Bank".
    ChooseCustomizationName("");
    EXPECT_EQ(GetCopyright1(), "der Bank");
}

TEST(Customization, AnyTextHidesTheCopyrightLine)
{
    EXPECT_TRUE(IsCopyrightShown());
    // Even "1" hides the line: what counts is that there is text, not what it says.
    TheSandbox().SetUserValue("ShowCopyright", "1");
    EXPECT_FALSE(IsCopyrightShown());
}

} // namespace
