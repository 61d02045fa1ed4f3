#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/save/AesContainer.h"

namespace platform {

// The decryption step of the AES file container alone: the plain document, for readers that
// read it in their own way instead of through AesContainer::Read's JSON tree.
class ContainerDecrypt {
public:
    struct Result {
        AesContainer::Error error = AesContainer::Error::None;
        std::string document;
        bool ok() const { return error == AesContainer::Error::None; }
    };

    // TooShort, BadLength or BadPadding (with an empty document) when the bytes do not decrypt.
    static Result Decrypt(std::span<const std::uint8_t> bytes, std::string_view password);
};

}  // namespace platform
