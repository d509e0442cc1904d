#include "admin/SignatureCheck.h"

#include "framework/Resources.h"
#include "framework/SystemLibrary.h"
#include "framework/Text.h"
#include "support/Bytes.h"

#include <algorithm>

#include <softpub.h>
#include <wintrust.h>

namespace {

struct TrustProvider {
    [[nodiscard]] bool IsComplete() const noexcept { return verify && dataOf && signerOf && certificateOf; }

    // From the system folder only: a library planted elsewhere would vouch for anything.
    SystemLibrary library{"wintrust.dll"};
    decltype(&WinVerifyTrust) verify = library.Find<decltype(WinVerifyTrust)>("WinVerifyTrust");
    decltype(&WTHelperProvDataFromStateData) dataOf =
        library.Find<decltype(WTHelperProvDataFromStateData)>("WTHelperProvDataFromStateData");
    decltype(&WTHelperGetProvSignerFromChain) signerOf =
        library.Find<decltype(WTHelperGetProvSignerFromChain)>("WTHelperGetProvSignerFromChain");
    decltype(&WTHelperGetProvCertFromChain) certificateOf =
        library.Find<decltype(WTHelperGetProvCertFromChain)>("WTHelperGetProvCertFromChain");
};

/// One file's verification, and the state that the provider keeps of it.
class Verification : NonCopyable {
public:
    Verification(const TrustProvider& provider, const std::wstring& path, bool keepState) noexcept
        : provider_(provider),
          file_{.cbStruct = sizeof file_, .pcwszFilePath = path.c_str()},
          code_(Run(keepState ? WTD_STATEACTION_VERIFY : WTD_STATEACTION_IGNORE))
    {}

    ~Verification()
    {
        if (data_.dwStateAction == WTD_STATEACTION_VERIFY)
            Run(WTD_STATEACTION_CLOSE);
    }

    [[nodiscard]] HRESULT Code() const noexcept { return code_; }

    /// Null, or a certificate that goes with the verification.
    [[nodiscard]] PCCERT_CONTEXT Signer() const noexcept
    {
        CRYPT_PROVIDER_DATA* state = provider_.dataOf(data_.hWVTStateData);
        CRYPT_PROVIDER_SGNR* signer = state ? provider_.signerOf(state, 0, FALSE, 0) : nullptr;
        const CRYPT_PROVIDER_CERT* first = signer ? provider_.certificateOf(signer, 0) : nullptr;
        return first ? first->pCert : nullptr;
    }

private:
    HRESULT Run(DWORD stateAction) noexcept
    {
        GUID policy = WINTRUST_ACTION_GENERIC_VERIFY_V2;
        data_.dwStateAction = stateAction;
        HWND noUser = static_cast<HWND>(INVALID_HANDLE_VALUE);
        return provider_.verify(noUser, &policy, &data_);
    }

    const TrustProvider& provider_;
    WINTRUST_FILE_INFO file_;
    WINTRUST_DATA data_{.cbStruct = sizeof data_,
                        .dwUIChoice = WTD_UI_NONE,
                        .fdwRevocationChecks = WTD_REVOKE_NONE,
                        .dwUnionChoice = WTD_CHOICE_FILE,
                        .pFile = &file_};
    HRESULT code_;
};

UniqueCertificate Duplicate(PCCERT_CONTEXT certificate) noexcept
{
    const SystemLibrary crypto("crypt32.dll");
    const auto duplicate =
        crypto.Find<decltype(CertDuplicateCertificateContext)>("CertDuplicateCertificateContext");
    return UniqueCertificate(duplicate && certificate ? duplicate(certificate) : nullptr);
}

bool AreEqual(const auto& left, const auto& right) noexcept
{
    return std::equal(left.pbData, left.pbData + left.cbData, right.pbData, right.pbData + right.cbData);
}

/// Not the whole certificate, so that one renewed for the same key still counts.
bool IsSameSigner(const CERT_INFO& left, const CERT_INFO& right) noexcept
{
    const CERT_PUBLIC_KEY_INFO& leftKey = left.SubjectPublicKeyInfo;
    const CERT_PUBLIC_KEY_INFO& rightKey = right.SubjectPublicKeyInfo;
    return AreEqual(left.Issuer, right.Issuer) &&
           AreEqual(leftKey.Algorithm.Parameters, rightKey.Algorithm.Parameters) &&
           AreEqual(leftKey.PublicKey, rightKey.PublicKey);
}

} // namespace

void detail::FreeCertificate(PCCERT_CONTEXT certificate) noexcept
{
    // Only the About page holds a certificate, so the library is not loaded with the applet.
    static const auto free = LastingSystemFunction<decltype(CertFreeCertificateContext)>(
        "crypt32.dll", "CertFreeCertificateContext");
    if (free)
        free(certificate);
}

UniqueCertificate LoadReferenceCertificate(HMODULE module, UINT resourceId) noexcept
{
    static const auto create = LastingSystemFunction<decltype(CertCreateCertificateContext)>(
        "crypt32.dll", "CertCreateCertificateContext");
    const ByteView encoded = AsBytes(ResourceBytes(module, MAKEINTRESOURCEA(resourceId), "FILES"));
    if (encoded.empty() || !create)
        return {};
    return UniqueCertificate(
        create(X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, encoded.data(), static_cast<DWORD>(encoded.size())));
}

SignatureResult VerifyFile(const std::wstring& path, UniqueCertificate* signer)
{
    if (signer)
        signer->reset();
    const TrustProvider provider;
    if (!provider.IsComplete())
        return SignatureResult::NotCheckable;

    const Verification verification(provider, path, signer != nullptr);
    if (verification.Code() == TRUST_E_PROVIDER_UNKNOWN)
        return SignatureResult::NotCheckable;
    if (signer && verification.Code() != TRUST_E_NOSIGNATURE)
        *signer = Duplicate(verification.Signer());
    return verification.Code() == S_OK ? SignatureResult::Trusted : SignatureResult::NotTrusted;
}

SignatureResult CompareSigners(const std::string& path, PCCERT_CONTEXT reference)
{
    const SystemLibrary crypto("crypt32.dll");
    if (!crypto.Find("CertCompareCertificate") || !crypto.Find("CertFreeCertificateContext"))
        return SignatureResult::NotCheckable;
    const std::wstring widePath = ToWide(path);
    if (widePath.empty())
        return SignatureResult::NotTrusted;

    UniqueCertificate signer;
    const SignatureResult result = VerifyFile(widePath, &signer);
    if (result != SignatureResult::Trusted || !reference)
        return result;
    // The signature is intact, but it could be anybody's.
    if (!signer)
        return SignatureResult::NotCheckable;
    return IsSameSigner(*signer.get()->pCertInfo, *reference->pCertInfo) ? SignatureResult::Trusted
                                                                         : SignatureResult::NotTrusted;
}
