#include "companions/security/Crypto.h"

#include "companions/server/ComObject.h"
#include "framework/SystemLibrary.h"
#include "framework/Text.h"
#include "support/Hex.h"

#include <cstring>

namespace practice {

namespace {

constexpr size_t kSaltSize = 16;
constexpr size_t kAesKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr std::string_view kPublicExponent{"\x01\x00\x01", 3};

// Each by its name without "BCrypt", which it would otherwise be written out three times. The name is
// declared, so it cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define TVQOR_CNG_FUNCTION(name) decltype(&BCrypt##name) name = Find<decltype(BCrypt##name)>("BCrypt" #name)

/// CNG's functions. Only keys, PINs and TANs need them, which most uses of the components never touch, so
/// the library is loaded when they are first needed, and from the system folder alone.
struct CngFunctions {
    template <class Function>
    Function* Find(const char* name) noexcept
    {
        Function* function = library ? FindExport<Function>(library, name) : nullptr;
        complete = complete && function;
        return function;
    }

    HMODULE library = LastingSystemLibrary("bcrypt.dll");
    bool complete = true;
    TVQOR_CNG_FUNCTION(CloseAlgorithmProvider);
    TVQOR_CNG_FUNCTION(CreateHash);
    TVQOR_CNG_FUNCTION(Decrypt);
    TVQOR_CNG_FUNCTION(DeriveKeyPBKDF2);
    TVQOR_CNG_FUNCTION(DestroyHash);
    TVQOR_CNG_FUNCTION(DestroyKey);
    TVQOR_CNG_FUNCTION(Encrypt);
    TVQOR_CNG_FUNCTION(ExportKey);
    TVQOR_CNG_FUNCTION(FinalizeKeyPair);
    TVQOR_CNG_FUNCTION(FinishHash);
    TVQOR_CNG_FUNCTION(GenRandom);
    TVQOR_CNG_FUNCTION(GenerateKeyPair);
    TVQOR_CNG_FUNCTION(GenerateSymmetricKey);
    TVQOR_CNG_FUNCTION(HashData);
    TVQOR_CNG_FUNCTION(ImportKeyPair);
    TVQOR_CNG_FUNCTION(OpenAlgorithmProvider);
    TVQOR_CNG_FUNCTION(SetProperty);
    TVQOR_CNG_FUNCTION(SignHash);
    TVQOR_CNG_FUNCTION(VerifySignature);
};

#undef TVQOR_CNG_FUNCTION

const CngFunctions& Cng()
{
    static const CngFunctions functions;
    if (!functions.complete)
        throw Error("Die Kryptographie von Windows ist nicht vollständig vorhanden.");
    return functions;
}

void Check(NTSTATUS status)
{
    if (!BCRYPT_SUCCESS(status))
        throw Error(Format("Eine kryptographische Funktion von Windows ist fehlgeschlagen (%08lX).",
                           static_cast<unsigned long>(status)));
}

// CNG declares even what it only reads as writable.
PUCHAR Data(std::string_view bytes)
{
    return reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data()));
}

ULONG Size(std::string_view bytes)
{
    return static_cast<ULONG>(bytes.size());
}

std::string ToHex(std::string_view bytes)
{
    return BytesToHex(AsBytes(bytes));
}

std::string FromHex(std::string_view text)
{
    return AsText(HexToBytes(text));
}

cng::Algorithm OpenAlgorithm(const wchar_t* name, ULONG flags = 0)
{
    cng::Algorithm algorithm;
    Check(Cng().OpenAlgorithmProvider(algorithm.put(), name, nullptr, flags));
    return algorithm;
}

void DestroyHash(BCRYPT_HASH_HANDLE hash) noexcept
{
    Cng().DestroyHash(hash);
}

std::string Stretch(std::string_view secret, std::string_view salt, std::uint32_t rounds)
{
    const cng::Algorithm hmac = OpenAlgorithm(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    std::string key(kAesKeySize, '\0');
    Check(Cng().DeriveKeyPBKDF2(hmac.get(), Data(secret), Size(secret), Data(salt), Size(salt), rounds,
                                Data(key), Size(key), 0));
    return key;
}

std::string ExportKey(const cng::Key& key, const wchar_t* kind)
{
    ULONG size = 0;
    Check(Cng().ExportKey(key.get(), nullptr, kind, nullptr, 0, &size, 0));
    std::string blob(size, '\0');
    Check(Cng().ExportKey(key.get(), nullptr, kind, Data(blob), size, &size, 0));
    blob.resize(size);
    return blob;
}

std::string ModulusOf(const std::string& blob)
{
    BCRYPT_RSAKEY_BLOB head{};
    std::memcpy(&head, blob.data(), sizeof head);
    return blob.substr(sizeof head + head.cbPublicExp, head.cbModulus);
}

std::string PublicBlob(std::string_view modulus)
{
    const BCRYPT_RSAKEY_BLOB head{BCRYPT_RSAPUBLIC_MAGIC, Size(modulus) * 8, Size(kPublicExponent),
                                  Size(modulus)};
    return std::string(reinterpret_cast<const char*>(&head), sizeof head)
        .append(kPublicExponent)
        .append(modulus);
}

BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO GcmParameters(std::string_view nonce, std::string_view tag,
                                                    std::string_view context)
{
    return {.cbSize = sizeof(BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO),
            .dwInfoVersion = BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO_VERSION,
            .pbNonce = Data(nonce),
            .cbNonce = Size(nonce),
            .pbAuthData = Data(context),
            .cbAuthData = Size(context),
            .pbTag = Data(tag),
            .cbTag = Size(tag)};
}

} // namespace

// A handle comes only from CNG, so CNG is there when one is given back.
void cng::CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) noexcept
{
    Cng().CloseAlgorithmProvider(algorithm, 0);
}

void cng::DestroyKey(BCRYPT_KEY_HANDLE key) noexcept
{
    Cng().DestroyKey(key);
}

std::string RandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    Check(Cng().GenRandom(nullptr, Data(bytes), Size(bytes), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
    return bytes;
}

std::string Sha256(std::string_view bytes)
{
    const cng::Algorithm sha256 = OpenAlgorithm(BCRYPT_SHA256_ALGORITHM);
    UniqueHandle<BCRYPT_HASH_HANDLE, DestroyHash> hash;
    std::string digest(kSha256Size, '\0');
    Check(Cng().CreateHash(sha256.get(), hash.put(), nullptr, 0, nullptr, 0, 0));
    Check(Cng().HashData(hash.get(), Data(bytes), Size(bytes), 0));
    Check(Cng().FinishHash(hash.get(), Data(digest), Size(digest), 0));
    return digest;
}

std::string NewSalt()
{
    return ToHex(RandomBytes(kSaltSize));
}

std::string SaltedHash(std::string_view secret, std::string_view salt)
{
    return ToHex(Stretch(secret, salt, stretchingRounds));
}

RsaKeyPair GenerateRsaKeyPair(int bits)
{
    const cng::Algorithm rsa = OpenAlgorithm(BCRYPT_RSA_ALGORITHM);
    cng::Key key;
    Check(Cng().GenerateKeyPair(rsa.get(), key.put(), static_cast<ULONG>(bits), 0));
    Check(Cng().FinalizeKeyPair(key.get(), 0));
    return {ToHex(ModulusOf(ExportKey(key, BCRYPT_RSAPUBLIC_BLOB))),
            ExportKey(key, BCRYPT_RSAFULLPRIVATE_BLOB)};
}

std::string RsaSign(std::string_view privateKey, std::string_view message)
{
    const cng::Algorithm rsa = OpenAlgorithm(BCRYPT_RSA_ALGORITHM);
    cng::Key key;
    Check(Cng().ImportKeyPair(rsa.get(), nullptr, BCRYPT_RSAFULLPRIVATE_BLOB, key.put(), Data(privateKey),
                              Size(privateKey), 0));

    BCRYPT_PKCS1_PADDING_INFO padding{BCRYPT_SHA256_ALGORITHM};
    const std::string digest = Sha256(message);
    ULONG size = 0;
    Check(
        Cng().SignHash(key.get(), &padding, Data(digest), Size(digest), nullptr, 0, &size, BCRYPT_PAD_PKCS1));
    std::string signature(size, '\0');
    Check(Cng().SignHash(key.get(), &padding, Data(digest), Size(digest), Data(signature), size, &size,
                         BCRYPT_PAD_PKCS1));
    return ToHex(signature);
}

bool RsaVerify(std::string_view modulus, std::string_view message, std::string_view signature)
{
    const cng::Algorithm rsa = OpenAlgorithm(BCRYPT_RSA_ALGORITHM);
    const std::string blob = PublicBlob(FromHex(modulus));
    cng::Key key;
    if (!BCRYPT_SUCCESS(Cng().ImportKeyPair(rsa.get(), nullptr, BCRYPT_RSAPUBLIC_BLOB, key.put(), Data(blob),
                                            Size(blob), 0)))
        return false;

    BCRYPT_PKCS1_PADDING_INFO padding{BCRYPT_SHA256_ALGORITHM};
    const std::string digest = Sha256(message);
    const std::string bytes = FromHex(signature);
    return BCRYPT_SUCCESS(Cng().VerifySignature(key.get(), &padding, Data(digest), Size(digest), Data(bytes),
                                                Size(bytes), BCRYPT_PAD_PKCS1));
}

SealingKey::SealingKey(std::string_view passPhrase, std::string_view salt, std::uint32_t rounds)
    : aes_(OpenAlgorithm(BCRYPT_AES_ALGORITHM))
{
    wchar_t mode[] = BCRYPT_CHAIN_MODE_GCM;
    Check(
        Cng().SetProperty(aes_.get(), BCRYPT_CHAINING_MODE, reinterpret_cast<PUCHAR>(mode), sizeof mode, 0));

    std::string secret = Stretch(passPhrase, salt, rounds);
    const NTSTATUS made =
        Cng().GenerateSymmetricKey(aes_.get(), key_.put(), nullptr, 0, Data(secret), Size(secret), 0);
    SecureZeroMemory(secret.data(), secret.size());
    Check(made);
}

// A key has to go before its algorithm does.
SealingKey& SealingKey::operator=(SealingKey&& other) noexcept
{
    key_ = std::move(other.key_);
    aes_ = std::move(other.aes_);
    return *this;
}

std::string SealingKey::Seal(std::string_view plain, std::string_view context) const
{
    const std::string nonce = RandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    std::string cipher(plain.size(), '\0');
    auto gcm = GcmParameters(nonce, tag, context);
    ULONG size = 0;
    Check(Cng().Encrypt(key_.get(), Data(plain), Size(plain), &gcm, nullptr, 0, Data(cipher), Size(cipher),
                        &size, 0));
    return nonce + tag + cipher;
}

std::optional<std::string> SealingKey::Unseal(std::string_view sealed, std::string_view context) const
{
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;

    const std::string_view cipher = sealed.substr(kNonceSize + kTagSize);
    std::string plain(cipher.size(), '\0');
    auto gcm = GcmParameters(sealed.substr(0, kNonceSize), sealed.substr(kNonceSize, kTagSize), context);
    ULONG size = 0;
    if (!BCRYPT_SUCCESS(Cng().Decrypt(key_.get(), Data(cipher), Size(cipher), &gcm, nullptr, 0, Data(plain),
                                      Size(plain), &size, 0)))
        return std::nullopt;
    return plain;
}

} // namespace practice
