#include "platform/backend/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/save/FileWriter.h"

namespace platform {

namespace {

// An SDL stream that appends what is written to a text, so that the encoded picture reaches the
// file through the engine's own writer rather than through SDL's.
std::size_t AppendToText(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

int CloseTextStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The stream can only be written: it has no size, no place to seek to and nothing to read.
Sint64 NoSize(SDL_RWops*) { return -1; }
Sint64 NoSeek(SDL_RWops*, Sint64, int) { return -1; }
std::size_t NoRead(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

// The picture as PNG bytes; empty when it cannot be encoded.
std::string EncodePng(SDL_Surface* surface) {
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return bytes;
    // SDL_AllocRW sets only the stream's type: every operation is given here.
    stream->size = NoSize;
    stream->seek = NoSeek;
    stream->read = NoRead;
    stream->write = AppendToText;
    stream->close = CloseTextStream;
    stream->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) bytes.clear();
    return bytes;
}

}  // namespace

std::optional<RgbaImage> PngCodec::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error(Cat("image ", file.string(), " cannot be read: ", IMG_GetError()));
        return std::nullopt;
    }
    // Palette, grey and RGB files all become four bytes a pixel here, which the copy below relies
    // on. The source surface is freed before the check, so the failure path does not leak it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);  // bytes r, g, b, a in memory
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(Cat("image ", file.string(), " cannot be converted: ", SDL_GetError()));
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are located by pitch, which may include padding, and written packed.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.pixels()[static_cast<size_t>(y) * rgba->w], row, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool PngCodec::Save(const std::filesystem::path& file, const RgbaImage& image) {
    if (image.empty()) {
        Log::Error(Cat("image ", file.string(), " not written: the picture is empty"));
        return false;
    }
    static_assert(sizeof(Rgba8) == 4);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba8*>(image.pixels().data()), image.width(), image.height(), 32, image.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(Cat("image ", file.string(), " not written: ", SDL_GetError()));
        return false;
    }
    const std::string png = EncodePng(surface);
    SDL_FreeSurface(surface);
    if (png.empty()) {
        Log::Error(Cat("image ", file.string(), " not written: ", IMG_GetError()));
        return false;
    }
    FileWriter writer = FileWriter::Open(file, RegularFile::WriteMode::Replace);
    if (writer.Write(png) && writer.Close()) return true;
    Log::Error(Cat("image ", file.string(), " ", writer.problem()));
    return false;
}

}  // namespace platform
