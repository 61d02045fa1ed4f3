/*
 * Decrypts a container made of an IV followed by AES-128-CBC data. Decrypt checks the length
 * first, as DecryptWithKey relies on it to find the IV and at least one cipher block. Bad input
 * comes back as an error in the Result, while a failed key derivation or context allocation
 * throws.
 */
#include "platform/crypto/ContainerDecrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Both values belong to the format: changing either derives another key, and existing containers
// no longer decrypt.
constexpr int kKeyDerivationIterations = 100;
constexpr std::size_t kKeySize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key is derived from the password with the IV as salt, and wiped once used.
bool DecryptWithKey(std::span<const std::uint8_t> bytes, std::string_view password, std::string& plain) {
    std::array<std::uint8_t, kKeySize> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytes.data(),
                          static_cast<int>(AesContainer::kIvSize), kKeyDerivationIterations, EVP_sha1(),
                          static_cast<int>(key.size()), key.data()) != 1)
        throw std::runtime_error("AES container: key derivation failed");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("AES container: no cipher context");
    const std::uint8_t* cipher = bytes.data() + AesContainer::kIvSize;
    const int cipherSize = static_cast<int>(bytes.size() - AesContainer::kIvSize);
    // OpenSSL asks for a spare block of output room beyond the input size.
    plain.resize(static_cast<std::size_t>(cipherSize) + AesContainer::kBlockSize);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    const bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), bytes.data()) == 1 &&
                    EVP_DecryptUpdate(context.get(), out, &written, cipher, cipherSize) == 1 &&
                    EVP_DecryptFinal_ex(context.get(), out + written, &last) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        // Blocks decrypted before the padding check failed are wiped, so no partial text gets out.
        OPENSSL_cleanse(plain.data(), plain.size());
        plain.clear();
        return false;
    }
    // Drops the padding: 32 cipher bytes holding 20 bytes of text give 16 from the update and 4
    // from the final call.
    plain.resize(static_cast<std::size_t>(written + last));
    return true;
}

}  // namespace

ContainerDecrypt::Result ContainerDecrypt::Decrypt(std::span<const std::uint8_t> bytes, std::string_view password) {
    using Error = AesContainer::Error;
    // Padding always adds at least one byte, so even an empty document fills one block.
    if (bytes.size() < AesContainer::kIvSize + AesContainer::kBlockSize) return {Error::TooShort, {}};
    if ((bytes.size() - AesContainer::kIvSize) % AesContainer::kBlockSize != 0) return {Error::BadLength, {}};
    Result result;
    if (!DecryptWithKey(bytes, password, result.document)) result.error = Error::BadPadding;
    return result;
}

}  // namespace platform
