/*
 * Checks the encrypted container that stores one text under a key: a 16-byte IV followed by the
 * AES-128-CBC encryption of a small JSON object. Write and Read are tested against each other,
 * against a fixed byte vector and against a separate encryptor built directly on OpenSSL. That
 * encryptor also produces documents Write cannot, to reach the later checks in Read. Failures come
 * back as an error code with empty text, whereas unsuitable input to Write throws.
 */
#include "platform/save/AesContainer.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "platform/save/TempFolder.h"

using namespace platform;
using Error = AesContainer::Error;

namespace {

const std::string kPassword = "ABCDEFGHIJKLMNOP";

// A fixed IV makes the output repeatable, which the pinned bytes and the damage cases depend on.
AesContainer::Iv CountingIv() {
    AesContainer::Iv iv;
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i);
    return iv;
}

std::string Hex(const std::uint8_t* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        // High half first, so the byte 0x0f prints as "0f".
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Encrypts any plain text the way the container does, written independently from it so that
// the tests can build documents the container itself would never write.
AesContainer::Bytes EncryptRaw(const std::string& plain, const std::string& password,
                               const AesContainer::Iv& iv) {
    std::uint8_t key[16];
    // The IV doubles as the salt of the key derivation, so a different IV also means a different
    // AES key. The 100 rounds, SHA-1 and 16-byte key must match the container's, or it could not
    // read these documents.
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), iv.data(), 16, 100,
                      EVP_sha1(), 16, key);
    AesContainer::Bytes out(iv.begin(), iv.end());
    // Padding adds 1 to 16 bytes, so one spare block after the IV and the text is enough; the
    // final resize trims what was not used.
    out.resize(16 + plain.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, iv.data());
    EVP_EncryptUpdate(context, out.data() + 16, &written,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    // The final call writes the padded last block, so it must continue right where the update
    // stopped.
    EVP_EncryptFinal_ex(context, out.data() + 16 + written, &last);
    EVP_CIPHER_CTX_free(context);
    out.resize(16 + static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

TEST(AesContainerTest, MatchesThePinnedVector) {
    AesContainer::Bytes bytes = AesContainer::Write("k", "v", kPassword, CountingIv());
    // The JSON {"k":"v"} is 9 bytes, padded to one block of 16, after the 16 bytes of IV.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(Hex(bytes.data(), 16), "000102030405060708090a0b0c0d0e0f");
    EXPECT_EQ(Hex(bytes.data() + 16, 16), "b192d214999061c83eddd4aad65e7d38");
    // Comparing with the independent encryptor also pins the plain text: compact JSON with no
    // spaces.
    EXPECT_EQ(bytes, EncryptRaw(R"({"k":"v"})", kPassword, CountingIv()));

    AesContainer::ReadResult read = AesContainer::Read(bytes, "k", kPassword);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.text, "v");
}

TEST(AesContainerTest, RoundTripsAnyTextUnderAFreshIv) {
    // Quotes, the backslash, the tab and the newline need JSON escapes, the two bytes C3 A9 form
    // one UTF-8 character, and the long tail spans many cipher blocks.
    const std::string text = "{\"data\":[1,2]}\n\"quoted\" \\ tab\t caf\xC3\xA9 " + std::string(5000, 'x');
    AesContainer::Bytes first = AesContainer::Write("levels", text, kPassword);
    AesContainer::Bytes second = AesContainer::Write("levels", text, kPassword);
    // The IV is stored in front, so differing first 16 bytes show that each write draws its own.
    EXPECT_NE(std::vector(first.begin(), first.begin() + 16), std::vector(second.begin(), second.begin() + 16));
    for (const auto& bytes : {first, second}) {
        AesContainer::ReadResult read = AesContainer::Read(bytes, "levels", kPassword);
        ASSERT_TRUE(read.ok()) << AesContainer::ErrorName(read.error);
        EXPECT_EQ(read.text, text);
    }
    EXPECT_EQ(AesContainer::Read(AesContainer::Write("k", "", kPassword), "k", kPassword).text, "");
}

TEST(AesContainerTest, RefusesTextThatIsNotUtf8) {
    // The byte FF cannot occur in UTF-8, so the text has no valid JSON form and Write refuses it
    // instead of altering it.
    EXPECT_THROW(AesContainer::Write("k", "bad \xFF byte", kPassword), std::invalid_argument);
}

TEST(AesContainerTest, ReportsEachFailureWithoutAPartialText) {
    // The fixed IV keeps the outcomes steady: decrypting with a wrong key yields noise that could
    // by chance end in valid padding. The JSON here is 13 bytes, so the whole container is 32.
    const AesContainer::Bytes good = AesContainer::Write("k", "value", kPassword, CountingIv());
    auto truncated = [&](std::size_t size) { return AesContainer::Bytes(good.begin(), good.begin() + size); };
    auto flipped = [&](std::size_t index) {
        AesContainer::Bytes bytes = good;
        bytes[index] ^= 0x01;
        return bytes;
    };
    AesContainer::Bytes lengthened = good;
    lengthened.push_back(0);

    struct Case {
        const char* name;
        AesContainer::Bytes bytes;
        std::string key;
        std::string password;
        Error expected;
    };
    // The cases follow the order in which Read can fail: size, padding, JSON shape, key, value
    // type. At least 32 bytes are needed, so 31 is too short while 33 has a bad length. A flipped
    // IV byte would normally disturb one byte of the first block, but as the salt it changes the
    // key and ruins the padding too.
    const Case cases[] = {
        {"empty", {}, "k", kPassword, Error::TooShort},
        {"iv only", truncated(16), "k", kPassword, Error::TooShort},
        {"part of a block", truncated(31), "k", kPassword, Error::TooShort},
        {"not whole blocks", lengthened, "k", kPassword, Error::BadLength},
        {"flipped last byte", flipped(good.size() - 1), "k", kPassword, Error::BadPadding},
        {"flipped iv byte", flipped(3), "k", kPassword, Error::BadPadding},
        {"wrong password", good, "k", "ABCDEFGHIJKLMNOQ", Error::BadPadding},
        {"wrong key", good, "K", kPassword, Error::MissingKey},
        {"not json", EncryptRaw("plain words", kPassword, CountingIv()), "k", kPassword, Error::NotOurDocument},
        {"json array", EncryptRaw(R"(["k","v"])", kPassword, CountingIv()), "k", kPassword, Error::NotOurDocument},
        {"number under key", EncryptRaw(R"({"k":5})", kPassword, CountingIv()), "k", kPassword, Error::WrongType},
        {"object under key", EncryptRaw(R"({"k":{"a":"b"}})", kPassword, CountingIv()), "k", kPassword, Error::WrongType},
    };
    for (const Case& c : cases) {
        AesContainer::ReadResult read = AesContainer::Read(c.bytes, c.key, c.password);
        EXPECT_EQ(read.error, c.expected) << c.name << ": got " << AesContainer::ErrorName(read.error);
        // A caller that overlooks the error must not be handed half-read text.
        EXPECT_TRUE(read.text.empty()) << c.name;
    }
}

TEST(AesContainerTest, ReadsOneKeyOfADocumentHoldingSeveral) {
    AesContainer::Bytes bytes = EncryptRaw(R"({"a":"first","b":"second"})", kPassword, CountingIv());
    // Asking for the second key shows that the lookup goes by name and does not simply take the
    // first entry.
    EXPECT_EQ(AesContainer::Read(bytes, "b", kPassword).text, "second");
}

TEST(AesContainerTest, FileHelpersStoreOneTextAtAPath) {
    TempFolder folder;
    const auto path = folder / "Resources" / "FileMap" / "level0_99.bytes";
    // The test makes none of the folders on this path itself; WriteFile has to cope with that.
    ASSERT_TRUE(AesContainer::WriteFile(path, "k", "first", kPassword));
    ASSERT_TRUE(AesContainer::WriteFile(path, "k", "second", kPassword));
    // The second write replaces the file's content rather than adding to it.
    EXPECT_EQ(AesContainer::ReadFile(path, "k", kPassword).text, "second");
    EXPECT_EQ(AesContainer::ReadFile(path, "k", "another password").error, Error::BadPadding);
    EXPECT_EQ(AesContainer::ReadFile(folder / "missing.bytes", "k", kPassword).error, Error::Unreadable);
}
