/*
 * Tests the comparison of a file's signer with the certificate in the module's resources. The
 * later tests patch GetProcAddress or LoadLibraryExA to show that a system function that is
 * missing or fails gives NotCheckable, not a verdict on the file.
 */
#include "admin/SignatureCheck.h"

#include "framework/Text.h"
#include "res/ids/About.h"
#include "tests/harness/Harness.h"
#include "tests/harness/ImportPatch.h"

namespace {

using enum SignatureResult;

UniqueCertificate OwnCertificate()
{
    return LoadReferenceCertificate(ThisModule(), IDR_SIGNER_CERTIFICATE);
}

TEST(SignatureCheck, WithoutAReferenceAnyIntactSignatureWillDo)
{
    // The next resource number yields no certificate; with a null reference, as below, only the
    // signature itself is judged.
    EXPECT_FALSE(LoadReferenceCertificate(ThisModule(), IDR_SIGNER_CERTIFICATE + 1));
    EXPECT_EQ(CompareSigners(BuiltFile("Impostor.dll"), nullptr), Trusted);
    EXPECT_EQ(CompareSigners(BuiltFile("Unsigned.dll"), nullptr), NotTrusted);
    EXPECT_EQ(VerifyFile(ToWide(BuiltFile("Impostor.dll"))), Trusted);
}

TEST(SignatureCheck, TheRightKeyFromAnotherIssuerIsNotEnough)
{
    const UniqueCertificate own = OwnCertificate();
    ASSERT_TRUE(own);
    EXPECT_EQ(CompareSigners(BuiltFile("TVQORCPL.CPL"), own.get()), Trusted);

    CERT_INFO info = *own.get()->pCertInfo;
    // Shortens the issuer by one byte in a copy of the structure, so the key still matches while
    // the issuer does not. The copy still points into own's memory, so own has to outlive it.
    --info.Issuer.cbData;
    const CERT_CONTEXT otherIssuer{.pCertInfo = &info};
    EXPECT_EQ(CompareSigners(BuiltFile("TVQORCPL.CPL"), &otherIssuer), NotTrusted);
}

/// The export that the system is to lack, or to have in another form.
struct {
    std::string_view name;
    void* replacement;
    decltype(&GetProcAddress) lookUp;
} tampered;

FARPROC WINAPI LookUpTampered(HMODULE module, const char* name)
{
    return name == tampered.name ? reinterpret_cast<FARPROC>(tampered.replacement)
                                 : tampered.lookUp(module, name);
}

LONG WINAPI HaveNoProvider(HWND, GUID*, void*)
{
    return TRUST_E_PROVIDER_UNKNOWN;
}

void* WINAPI HaveNoState(HANDLE)
{
    return nullptr;
}

TEST(SignatureCheck, SaysNothingWhereItHasComparedNothing)
{
    const UniqueCertificate own = OwnCertificate();
    const ImportPatch patch("GetProcAddress", LookUpTampered);
    // Null makes an export look missing; the last two are found but report failure when called.
    const std::pair<const char*, void*> cases[] = {
        {"WTHelperGetProvCertFromChain", nullptr},
        {"CertFreeCertificateContext", nullptr},
        {"CertDuplicateCertificateContext", nullptr},
        {"WinVerifyTrust", reinterpret_cast<void*>(HaveNoProvider)},
        {"WTHelperProvDataFromStateData", reinterpret_cast<void*>(HaveNoState)},
    };
    for (const auto& [name, replacement] : cases) {
        // Filled in before the call, because LookUpTampered passes other names on to the original
        // through lookUp.
        tampered = {name, replacement, patch.Original<decltype(GetProcAddress)>()};
        EXPECT_EQ(CompareSigners(BuiltFile("TVQORCPL.CPL"), own.get()), NotCheckable) << name;
    }
}

HMODULE WINAPI RefuseToLoad(const char* name, HANDLE, DWORD flags)
{
    // Checked on each load: the flag must stand alone, as a further search flag would admit other
    // folders.
    EXPECT_EQ(flags, DWORD{LOAD_LIBRARY_SEARCH_SYSTEM32}) << name;
    return nullptr;
}

TEST(SignatureCheck, LooksForItsLibrariesInTheSystemFolderAlone)
{
    const ImportPatch patch("LoadLibraryExA", RefuseToLoad);
    EXPECT_EQ(CompareSigners(BuiltFile("TVQORCPL.CPL"), nullptr), NotCheckable);
    EXPECT_EQ(VerifyFile(ToWide(BuiltFile("TVQORCPL.CPL"))), NotCheckable);
}

} // namespace
