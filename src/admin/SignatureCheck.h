// Whether a module bears an intact code signature of the product's own signer.
#pragma once

#include "framework/Handles.h"

#include <string>

#include <wincrypt.h>

enum class SignatureResult { NotCheckable = 0, Trusted = 1, NotTrusted = 2 };

namespace detail {
void FreeCertificate(PCCERT_CONTEXT certificate) noexcept;
} // namespace detail

using UniqueCertificate = UniqueHandle<PCCERT_CONTEXT, detail::FreeCertificate>;

/// The DER certificate in a resource of the type "FILES"; empty when there is none.
[[nodiscard]] UniqueCertificate LoadReferenceCertificate(HMODULE module, UINT resourceId) noexcept;

/// What Windows makes of a file's signature, whoever the signer is. It shows nothing and asks for no
/// revocation lists. `signer`, when given, gets the signer's certificate if there is one to be had.
[[nodiscard]] SignatureResult VerifyFile(const std::wstring& path, UniqueCertificate* signer = nullptr);

/// As VerifyFile, but trusted only when the signer has the issuer and the key of `reference`. With a null
/// reference any signer will do.
[[nodiscard]] SignatureResult CompareSigners(const std::string& path, PCCERT_CONTEXT reference);
