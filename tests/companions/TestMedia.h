// Security media for the tests that link the practice components in.
#pragma once

#include "companions/security/Crypto.h"
#include "companions/security/Media.h"
#include "companions/security/Packing.h"
#include "companions/security/Slot.h"
#include "components/Security.h"

[[nodiscard]] inline qor::Security AsMedium(const ComPtr<IUnknown>& object)
{
    return qor::Unknown(object.get()).As<qor::Security>();
}

[[nodiscard]] inline practice::MediumAccess AccessTo(const qor::Security& medium)
{
    return practice::MediumAccess(ComPtr<IQorSecurity>(medium.get()));
}

/// As a key file or card was written while it held only one user: the rounds, the salt and the slots,
/// sealed with the file's signature.
[[nodiscard]] inline std::string OlderFile(const practice::Slots& slots, std::string_view passPhrase)
{
    const std::string salt = practice::NewSalt();
    const practice::SealingKey key(passPhrase, salt, practice::stretchingRounds);
    const std::string body = practice::Packer()
                                 .PutNumber(practice::stretchingRounds)
                                 .PutText(salt)
                                 .PutText(key.Seal(practice::EncodeSlots(slots), "TVQORKEY"))
                                 .Packed();
    return "TVQORKEY" + practice::Sha256(body) + body;
}
