#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An encrypted file that stores one text under a key.
// Layout: bytes 0-15 the initialisation vector, then AES-128-CBC (PKCS#7 padding) over a
// compact JSON object with one member per key, e.g. {"K":"T"}. The AES key is
// PBKDF2-HMAC-SHA1(password, salt = the IV, 100 iterations, 16 bytes).
// The password and the derived key are never logged.
class AesContainer {
public:
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;
    using Bytes = std::vector<std::uint8_t>;
    using Iv = std::array<std::uint8_t, kIvSize>;

    enum class Error {
        None,
        TooShort,        // fewer bytes than an IV and one cipher block
        BadLength,       // the cipher text is not a whole number of blocks
        BadPadding,      // decryption failed: wrong password or damaged bytes
        NotOurDocument,  // decrypted, but not a JSON object
        MissingKey,      // our document, without the key asked for
        WrongType,       // the key holds something other than a text
        Unreadable,      // file helpers: the file could not be read
    };

    // Either the whole text (error None) or an error and an empty text, never a part.
    struct ReadResult {
        Error error = Error::None;
        std::string text;
        bool ok() const { return error == Error::None; }
    };

    // Encrypts {key: text} under a fresh random IV. Throws std::invalid_argument when the
    // key or text is not valid UTF-8 (it could not be stored as JSON without changing it).
    static Bytes Write(std::string_view key, std::string_view text, std::string_view password);
    static Bytes Write(std::string_view key, std::string_view text, std::string_view password,
                       const Iv& iv);

    static ReadResult Read(std::span<const std::uint8_t> bytes, std::string_view key,
                           std::string_view password);

    // One text under a key in an encrypted file at a path, written atomically (a kill leaves
    // the old file or the new one). False, with a log line naming the path, on failure.
    static bool WriteFile(const std::filesystem::path& path, std::string_view key, std::string_view text,
                          std::string_view password);
    static ReadResult ReadFile(const std::filesystem::path& path, std::string_view key,
                               std::string_view password);

    static const char* ErrorName(Error error);
};

}  // namespace platform
