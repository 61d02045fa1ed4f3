/*
 * Turns mono float samples into the bytes of a WAV file and back. Encode builds the whole image in
 * memory, a 44-byte header followed by the samples, and Write puts that image on disk. Read looks
 * for each header field at the fixed offset where Encode puts it, so the two must change together.
 */
#include "tools/art/_WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Low byte first, as WAV stores its numbers: 0x01020304 goes out as 04 03 02 01.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (static_cast<uint32_t>(in[at + 3]) << 24);
}
uint16_t Get16(const std::vector<uint8_t>& in, size_t at) { return static_cast<uint16_t>(in[at] | (in[at + 1] << 8)); }

}  // namespace

std::vector<uint8_t> _WavFile::Encode(const Sound& sound) {
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 samples
    // give 200 data bytes and a value of 236.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sound.sampleRate));
    Put32(out, static_cast<uint32_t>(sound.sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // Clamping comes before scaling, so a sample of 1.5 becomes 32767 instead of wrapping round to
    // a negative value.
    for (float sample : sound.samples)
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

bool _WavFile::Write(const std::filesystem::path& file, const Sound& sound) {
    const std::vector<uint8_t> bytes = Encode(sound);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<_WavFile::Sound> _WavFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test has to come first, since every later header read uses a fixed offset below 44.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0 ||
        std::memcmp(bytes.data() + 12, "fmt ", 4) != 0 || std::memcmp(bytes.data() + 36, "data", 4) != 0)
        return std::nullopt;
    if (Get16(bytes, 20) != 1 || Get16(bytes, 22) != 1 || Get16(bytes, 34) != 16) return std::nullopt;
    const uint32_t dataBytes = Get32(bytes, 40);
    if (dataBytes > bytes.size() - 44) return std::nullopt;
    Sound sound;
    sound.sampleRate = static_cast<int>(Get32(bytes, 24));
    // An odd last byte is dropped: with 3 data bytes only the sample at 44 is read.
    for (size_t at = 44; at + 1 < 44 + static_cast<size_t>(dataBytes); at += 2)
        sound.samples.push_back(static_cast<int16_t>(Get16(bytes, at)) / 32767.0f);
    return sound;
}
