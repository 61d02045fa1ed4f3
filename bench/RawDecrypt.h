/*
 * Derives an AES-128 key from a password with PBKDF2 and decrypts a buffer in CBC mode. The first
 * 16 bytes of the buffer act as both salt and initialization vector, and the ciphertext follows,
 * so the input must be longer than 16 bytes.
 */
#pragma once
// The container's decryption done with OpenSSL called directly: the baseline that pack reads
// are measured against.
#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline std::string RawDecrypt(const std::vector<std::uint8_t>& bytes, std::string_view password) {
    unsigned char key[16];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytes.data(), 16, 100, EVP_sha1(), 16, key);
    // Large enough for any result, since padding makes the plain text shorter than the ciphertext.
    // The final resize trims it: 48 input bytes hold 32 of ciphertext and give 16 to 31 of text.
    std::string plain(bytes.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, bytes.data());
    EVP_DecryptUpdate(context, out, &written, bytes.data() + 16, static_cast<int>(bytes.size() - 16));
    EVP_DecryptFinal_ex(context, out + written, &last);
    EVP_CIPHER_CTX_free(context);
    plain.resize(static_cast<std::size_t>(written + last));
    return plain;
}
