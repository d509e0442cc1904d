// The cryptography of the practice components, all of it CNG's. Bytes travel in strings, and a failure of
// CNG itself is thrown as an Error.
#pragma once

#include "framework/Handles.h"

#include <bcrypt.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

inline constexpr std::uint32_t kStretchingRounds = 100'000;

/// The PBKDF2 rounds for whatever is protected from now on. A program that links the components in may
/// lower them to open files by the hundred, but only before it protects anything: the banks' hashes do not
/// name their rounds.
inline std::uint32_t stretchingRounds = kStretchingRounds;

inline constexpr size_t kSha256Size = 32;

[[nodiscard]] std::string RandomBytes(size_t count);
[[nodiscard]] std::string Sha256(std::string_view bytes);

/// A fresh salt, as hex text.
[[nodiscard]] std::string NewSalt();

/// What may be stored in place of a PIN or TAN, as hex text. It is slow on purpose.
[[nodiscard]] std::string SaltedHash(std::string_view secret, std::string_view salt);

/// The public exponent is always 65537.
struct RsaKeyPair {
    std::string modulus;    ///< as hex text
    std::string privateKey; ///< bytes that only RsaSign understands
};

[[nodiscard]] RsaKeyPair GenerateRsaKeyPair(int bits);

/// PKCS #1 over SHA-256. The signature is hex text.
[[nodiscard]] std::string RsaSign(std::string_view privateKey, std::string_view message);

/// False as well for a modulus that is none.
[[nodiscard]] bool RsaVerify(std::string_view modulus, std::string_view message, std::string_view signature);

namespace cng {
void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) noexcept;
void DestroyKey(BCRYPT_KEY_HANDLE key) noexcept;

using Algorithm = UniqueHandle<BCRYPT_ALG_HANDLE, CloseAlgorithm>;
using Key = UniqueHandle<BCRYPT_KEY_HANDLE, DestroyKey>;
} // namespace cng

/// An AES-256 key, derived from a pass phrase with PBKDF2, that encrypts and authenticates in GCM.
class SealingKey {
public:
    SealingKey(std::string_view passPhrase, std::string_view salt, std::uint32_t rounds);
    SealingKey(SealingKey&&) = default;
    SealingKey& operator=(SealingKey&& other) noexcept;

    /// `context` is not part of the result, but Unseal needs the very same.
    [[nodiscard]] std::string Seal(std::string_view plain, std::string_view context) const;

    /// Nothing when the key is another, or a byte has changed.
    [[nodiscard]] std::optional<std::string> Unseal(std::string_view sealed, std::string_view context) const;

private:
    cng::Algorithm aes_;
    cng::Key key_;
};

} // namespace practice
