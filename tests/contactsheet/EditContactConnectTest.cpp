/*
 * Checks the connection tab of the contact sheet: which fields suit the kind of address, which
 * questions are asked before saving, and what is written to the contact and its medium. The proxy
 * is kept inside the contact's address text, with its password encoded, and the medium gets the
 * address without it. The tests read the journals to see that refused input writes nothing, and
 * reopen the sheet to see that stored values come back.
 */
#include "contactsheet/ProxyPassword.h"
#include "tests/contactsheet/SheetRun.h"

namespace {

// Both questions about an unusual address must come with these buttons and this icon.
constexpr UINT kQuestion = MB_YESNO | MB_ICONEXCLAMATION;

// The suffix depends on the address: for a URL, 64 stands for the Base64 box, while for a host the
// same property holds the port.
const Properties kPinTan{{"SecurityMediaType", "4"},
                         {"CommunicationsService", "3"},
                         {"CommunicationsAddress", "https://bank.example/fints"},
                         {"CommunicationsAddressSuffix", "64"}};

TEST(EditContactConnect, OffersPortAndProxyForAHostAndBase64ForAUrl)
{
    const SheetRun run;
    User user = run.Open();
    user.OpenTab("Verbindung");
    // Asks the window anew at each call, in the order port, Base64, proxy, proxy password.
    const auto usable = [&] {
        return std::vector{user.CanUse(IDC_CONNECT_PORT), user.CanUse(IDC_CONNECT_BASE64),
                           user.CanUse(IDC_CONNECT_USE_PROXY), user.CanUse(IDC_CONNECT_PROXY_PASSWORD)};
    };
    EXPECT_EQ(user.Text(IDC_CONNECT_PORT), "3000");
    EXPECT_THAT(usable(), ElementsAre(true, false, true, false));

    user.Click(IDC_CONNECT_USE_PROXY);
    // The port is filled in as soon as the proxy is switched on.
    EXPECT_EQ(user.Text(IDC_CONNECT_PROXY_PORT), "1080");
    EXPECT_THAT(usable(), ElementsAre(true, false, true, true));

    // Capitals do not keep the address from being taken for a URL. The proxy is still ticked at
    // this point, but can no longer be used.
    user.Type(IDC_CONNECT_ADDRESS, "HTTPS://bank.example");
    EXPECT_THAT(usable(), ElementsAre(false, true, false, false));
    user.Click(IDC_CONNECT_BASE64);
    user.Click(IDOK);
    // A URL is unusual for a contact with keys and has to be confirmed. Only then comes the offer
    // to update the medium.
    user.Answer(IDS_CONFIRM_URL_FOR_HBCI, IDYES, kQuestion);
    user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDNO);
    // The address is written without a proxy part, although the proxy had been switched on before.
    EXPECT_THAT(run.contact->journal,
                ElementsAre("Put CommunicationsAddress=HTTPS://bank.example", "Put CommunicationsService=3",
                            "Put CommunicationsAddressSuffix=64"));
}

TEST(EditContactConnect, WritesNothingWhenAnUnusualAddressIsNotConfirmed)
{
    const SheetRun run(kPinTan);
    User user = run.Open();
    user.OpenTab("Verbindung");
    EXPECT_TRUE(user.IsChecked(IDC_CONNECT_BASE64));
    user.Type(IDC_CONNECT_ADDRESS, "hbci.bank.example");
    user.Type(IDC_CONNECT_PORT, "3001");
    user.Click(IDOK);
    // No ends the sheet, and neither the address nor the changed port is kept.
    user.Answer(IDS_CONFIRM_HOST_FOR_PIN_TAN, IDNO, kQuestion);
    user.IsDone();
    EXPECT_THAT(run.contact->journal, IsEmpty());
}

TEST(EditContactConnect, KeepsTheProxyPasswordEncodedAndAwayFromTheMedium)
{
    const SheetRun run;
    {
        User user = run.Open();
        user.OpenTab("Verbindung");
        user.Type(IDC_CONNECT_PORT, "3001");
        user.Click(IDC_CONNECT_USE_PROXY);
        user.Type(IDC_CONNECT_PROXY_HOST, "proxy.example");
        user.Type(IDC_CONNECT_PROXY_USER, "anna");
        user.Type(IDC_CONNECT_PROXY_PASSWORD, "ge:heim");
        user.Click(IDOK);
        user.Answer(IDS_OFFER_MEDIUM_UPDATE, IDYES);
    }
    // The colon in "ge:heim" does not appear in the stored text, as the password stands there
    // encoded.
    EXPECT_EQ(run.contact->properties["CommunicationsAddress"],
              "hbci.bank.example@socks5:proxy.example:1080:anna:" + EncodeProxyPassword("ge:heim"));
    // The medium gets the bare host and the port, with no trace of the proxy, its user or its
    // password.
    EXPECT_THAT(run.medium->journal,
                ElementsAre("Put CommunicationsService=2", "Put CommunicationsAddress=hbci.bank.example",
                            "Put CommunicationsAddressSuffix=3001"));

    User user = run.Open();
    user.OpenTab("Verbindung");
    EXPECT_EQ(user.Text(IDC_CONNECT_ADDRESS), "hbci.bank.example");
    EXPECT_EQ(user.Text(IDC_CONNECT_PROXY_HOST), "proxy.example");
    EXPECT_EQ(user.Text(IDC_CONNECT_PROXY_USER), "anna");
    EXPECT_EQ(user.Text(IDC_CONNECT_PROXY_PASSWORD), "ge:heim");

    // The medium has no part in the proxy, and is not asked about.
    user.Click(IDC_CONNECT_USE_PROXY);
    user.Click(IDOK);
    // Only the proxy has changed, so the sheet closes without the offer made above.
    user.IsDone();
    EXPECT_EQ(run.contact->properties["CommunicationsAddress"], "hbci.bank.example");
}

TEST(EditContactConnect, KeepsAStoredProxyPasswordThatItCannotReadAsItWas)
{
    const std::string proxyWithPassword = "hbci.bank.example@socks5:proxy.example:1080:anna:";
    // userHasKey tells whether the key is put into the user's settings first, shown whether the
    // password field has any text after opening.
    const struct {
        const char* stored;
        bool userHasKey;
        bool shown;
    } cases[] = {
        // "Geheimnis" under the key below, read by a user who has no key yet. Cases of a user without a key
        // come first.
        {"95ef75331946096e293bd1c9813320a6", false, false},
        // The same with a changed byte that spoils its padding, and a text that is not whole blocks.
        {"95ef75331946097e293bd1c9813320a6", true, false},
        {"abc", true, false},
        // "Geheimnis" under another key, whose nonsense under the key below has a padding that passes.
        {"b38d23e0467824f5e0adc500cdd39ff3", true, true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.stored);
        if (example.userHasKey) {
            // The values stay for the cases that follow, which is why the order of the cases
            // matters.
            TheSandbox().SetUserValue("ProxyPasswordKey", "0023456789abcdef");
            TheSandbox().SetUserValue("ProxyPasswordKey2", "FEDCBA9876543210");
        }
        const SheetRun run({{"CommunicationsAddress", proxyWithPassword + example.stored}});
        {
            User user = run.Open();
            user.OpenTab("Verbindung");
            EXPECT_EQ(user.Text(IDC_CONNECT_PROXY_PASSWORD).empty(), !example.shown);
            // Nothing was typed, so the stored text must come back unchanged. Encoding the field
            // again would replace it with an empty password or with nonsense.
            user.Click(IDOK);
            user.IsDone();
        }
        // What may be read again where the user's key is stays as it was.
        EXPECT_EQ(run.contact->properties["CommunicationsAddress"], proxyWithPassword + example.stored);

        User user = run.Open();
        user.OpenTab("Verbindung");
        user.Type(IDC_CONNECT_PROXY_PASSWORD, "neu");
        user.Click(IDOK);
        user.IsDone();
        // Typing a password does replace the old text. The comparison works because the same
        // password and key give the same encoding.
        EXPECT_EQ(run.contact->properties["CommunicationsAddress"],
                  proxyWithPassword + EncodeProxyPassword("neu"));
    }
}

TEST(EditContactConnect, RefusesAColonInTheProxyBeforeAnyPageWrites)
{
    const SheetRun run;
    User user = run.Open();
    // A change on another page, which would be in the journal if that page were written before the
    // proxy is checked.
    user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
    user.OpenTab("Verbindung");
    user.Click(IDC_CONNECT_USE_PROXY);
    for (const UINT field : {IDC_CONNECT_PROXY_HOST, IDC_CONNECT_PROXY_PORT, IDC_CONNECT_PROXY_USER}) {
        user.Type(field, "1:2");
        user.Click(IDOK);
        user.Answer(IDS_PROXY_COLON, IDOK, MB_ICONERROR);
        // Puts the field right again, so that the next message can only be about the next field.
        user.Type(field, "1");
    }
    EXPECT_THAT(run.contact->journal, IsEmpty());

    // A colon is refused only while the proxy is in use: with the proxy switched off, "::1" does
    // no harm and the sheet closes.
    user.Type(IDC_CONNECT_PROXY_HOST, "::1");
    user.Click(IDC_CONNECT_USE_PROXY);
    user.Click(IDOK);
    user.IsDone();
}

TEST(EditContactConnect, NeverStoresAnEmptyAddress)
{
    const SheetRun run;
    User user = run.Open();
    user.OpenTab("Verbindung");
    user.Type(IDC_CONNECT_ADDRESS, "");
    // The tab itself blocks OK while the address is empty.
    EXPECT_FALSE(user.CanUse(IDOK));

    user.OpenTab("Kontakt");
    // Typing on another page makes OK usable again, with the address still empty.
    user.Type(IDC_CONTACT_DISPLAY_NAME, "Zweitbank");
    user.Click(IDOK);
    user.Answer(IDS_ADDRESS_INVALID, IDOK, MB_ICONERROR);
    user.IsDone();
    // The new name is stored in spite of the message, and the empty address is left out.
    EXPECT_THAT(run.contact->journal, ElementsAre("Put Contact=Zweitbank"));
}

} // namespace
