/*
 * Stores one text under a key as encrypted JSON, and reads it back. Write builds the document,
 * derives the AES key from the password and the IV, and puts the IV in front of the cipher text so
 * that a reader can derive the same key. Read leaves decryption to ContainerDecrypt and then
 * checks the document step by step, so each kind of failure gets its own error. The file helpers
 * add only the disk access through AtomicFile.
 */
#include "platform/save/AesContainer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <string>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/crypto/ContainerDecrypt.h"
#include "platform/save/AtomicFile.h"

namespace platform {
namespace {

// Iteration count and key size are part of the format: with other values the same password gives
// another key, and files already written no longer open.
constexpr int kKeyDerivationIterations = 100;
constexpr std::size_t kKeySize = 16;

// The derived key, wiped when it goes out of scope.
class DerivedKey {
public:
    DerivedKey(std::string_view password, const std::uint8_t* salt) {
        // The IV doubles as the salt, hence kIvSize as the salt length.
        int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt,
                                   static_cast<int>(AesContainer::kIvSize),
                                   kKeyDerivationIterations, EVP_sha1(),
                                   static_cast<int>(bytes_.size()), bytes_.data());
        if (ok != 1) throw std::runtime_error("AES container: key derivation failed");
    }
    // OPENSSL_cleanse is used because a compiler may drop a plain memset on memory that is about
    // to die.
    ~DerivedKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
    // Without copies there is a single buffer to wipe.
    DerivedKey(const DerivedKey&) = delete;
    DerivedKey& operator=(const DerivedKey&) = delete;
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    std::array<std::uint8_t, kKeySize> bytes_{};
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    // The unique_ptr frees the context on each way out, also when encryption throws.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("AES container: no cipher context");
    return context;
}

std::string Document(std::string_view key, std::string_view text) {
    nlohmann::json document = nlohmann::json::object();
    // The JSON library does the escaping, so a quote or line break in the text cannot break the
    // document.
    document[std::string(key)] = std::string(text);
    try {
        // dump() throws type_error on invalid UTF-8; it is turned into the exception the header
        // promises.
        return document.dump();
    } catch (const nlohmann::json::type_error&) {
        throw std::invalid_argument("AES container: key and text must be valid UTF-8");
    }
}

}  // namespace

AesContainer::Bytes AesContainer::Write(std::string_view key, std::string_view text,
                                        std::string_view password) {
    // A new IV for each call also means a new salt, so writing the same text twice gives different
    // bytes.
    Iv iv;
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
        throw std::runtime_error("AES container: no random bytes for the IV");
    return Write(key, text, password, iv);
}

// With the IV given, the same arguments give the same bytes.
AesContainer::Bytes AesContainer::Write(std::string_view key, std::string_view text,
                                        std::string_view password, const Iv& iv) {
    const std::string plain = Document(key, text);
    DerivedKey derived(password, iv.data());
    CipherContext context = NewContext();

    // Padding adds 1 to 16 bytes, so one extra block is always enough. {"K":"T"} is 9 bytes: the
    // buffer gets 16 + 9 + 16 = 41, the cipher text takes 16, and the resize below leaves 32.
    Bytes bytes(kIvSize + plain.size() + kBlockSize);
    std::copy(iv.begin(), iv.end(), bytes.begin());
    std::uint8_t* out = bytes.data() + kIvSize;
    int written = 0;
    int last = 0;
    // The chain stops at the first call that fails. EncryptUpdate writes whole blocks only;
    // EncryptFinal_ex adds the padded last block right behind them. For the 9 bytes above, written
    // is 0 and last is 16.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, derived.data(), iv.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + written, &last) != 1)
        throw std::runtime_error("AES container: encryption failed");
    bytes.resize(kIvSize + static_cast<std::size_t>(written + last));
    return bytes;
}

AesContainer::ReadResult AesContainer::Read(std::span<const std::uint8_t> bytes,
                                            std::string_view key, std::string_view password) {
    const ContainerDecrypt::Result plain = ContainerDecrypt::Decrypt(bytes, password);
    if (!plain.ok()) return {plain.error, {}};

    // The false turns exceptions off: text that is not JSON gives a discarded value, which fails
    // the object test below just as an array or a number does.
    nlohmann::json document = nlohmann::json::parse(plain.document, nullptr, false);
    if (!document.is_object()) return {Error::NotOurDocument, {}};
    auto member = document.find(key);
    if (member == document.end()) return {Error::MissingKey, {}};
    if (!member->is_string()) return {Error::WrongType, {}};
    // Moves the string out of the local document instead of copying it.
    return {Error::None, std::move(member->get_ref<std::string&>())};
}

bool AesContainer::WriteFile(const std::filesystem::path& path, std::string_view key, std::string_view text,
                             std::string_view password) {
    // Exceptions from encryption pass through to the caller; false stands for a failed file write
    // only.
    Bytes bytes = Write(key, text, password);
    // No backup is asked for, so the replaced file is not kept as ".bak".
    return AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             AtomicFile::Backup::None);
}

// A file that is missing, too large or not a regular file gives Unreadable. Unlike
// AtomicFile::Load, this tries no backup and moves nothing aside.
AesContainer::ReadResult AesContainer::ReadFile(const std::filesystem::path& path, std::string_view key,
                                                std::string_view password) {
    std::optional<std::string> content = AtomicFile::ReadWhole(path);
    if (!content) return {Error::Unreadable, {}};
    const auto* data = reinterpret_cast<const std::uint8_t*>(content->data());
    return Read(std::span<const std::uint8_t>(data, content->size()), key, password);
}

const char* AesContainer::ErrorName(Error error) {
    switch (error) {
        case Error::None: return "none";
        case Error::TooShort: return "too short";
        case Error::BadLength: return "bad length";
        case Error::BadPadding: return "bad padding or wrong password";
        case Error::NotOurDocument: return "not our document";
        case Error::MissingKey: return "missing key";
        case Error::WrongType: return "wrong type";
        case Error::Unreadable: return "unreadable file";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}

}  // namespace platform
