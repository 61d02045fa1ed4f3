/*
 * Puts generated packs on disk as encrypted pack files, each with a proof file beside it, and
 * writes the list that names them. ListFor is the one source of names: Write uses it to clear out
 * old packs, to place each new file and to fill the list.
 */
#include "tools/content/_ContentFiles.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "tools/content/_ContentRandom.h"
#include "tools/content/_LevelPackWriter.h"
#include "tools/content/_LevelProofFile.h"

// The last number is inclusive: first entry 100 with 100 entries gives Levels/level100_199.bytes.
std::string _ContentFiles::PackResourcePath(int firstEntry, int entryCount) {
    return platform::Cat(kPackFolder, "/level", firstEntry, '_', firstEntry + entryCount - 1, kPackExtension);
}

std::filesystem::path _ContentFiles::ProofPathFor(const std::filesystem::path& packFile) {
    std::filesystem::path proof = packFile;
    return proof.replace_extension(kProofExtension);
}

_FileLevel _ContentFiles::ListFor(const std::vector<_GeneratedPack>& packs) {
    _FileLevel list;
    // Running sum of the counts so far, so the ranges join without a gap even when packs differ in
    // length.
    int first = 0;
    for (const _GeneratedPack& pack : packs) {
        const int count = static_cast<int>(pack.levels.data.size());
        list.pathFileLevel.push_back(PackResourcePath(first, count));
        list.listLengthFileLevel.push_back(count);
        first += count;
    }
    return list;
}

bool _ContentFiles::Write(const std::vector<_GeneratedPack>& packs, const std::filesystem::path& assetDir,
                          std::string_view key, std::uint64_t seed) {
    const std::filesystem::path resources = assetDir / "Resources";
    const _FileLevel list = ListFor(packs);
    std::error_code error;
    // The error code is not looked at here; a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(resources / kPackFolder, error);
    std::filesystem::create_directories(assetDir / "data", error);
    RemoveOldPacks(resources / kPackFolder, list);
    for (std::size_t p = 0; p < packs.size(); ++p) {
        const std::filesystem::path file = resources / list.pathFileLevel[p];
        // Mixing in the pack index gives each pack its own random source, so its IV does not
        // depend on how many packs come before it.
        _ContentRandom random(seed ^ (0xA5A5A5A5A5A5A5A5ull + p));
        platform::AesContainer::Iv iv;
        for (std::uint8_t& byte : iv) byte = static_cast<std::uint8_t>(random.Next() >> 56);
        const platform::AesContainer::Bytes bytes = _LevelPackWriter::Bytes(packs[p].levels, key, iv);
        if (!platform::AtomicFile::Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                         platform::AtomicFile::Backup::None))
            return false;
        if (!platform::AtomicFile::Write(ProofPathFor(file), _LevelProofFile::Write(packs[p].proofs),
                                         platform::AtomicFile::Backup::None))
            return false;
    }
    // Comes last, so the list is replaced only after every pack and proof it names has been
    // written.
    return platform::AtomicFile::Write(assetDir / "data" / "FileLevel.json", list.ToJsonText(),
                                       platform::AtomicFile::Backup::None);
}

// After a run of ten 100-level packs, a run of eight removes level800_899 and level900_999 with
// their proofs.
void _ContentFiles::RemoveOldPacks(const std::filesystem::path& folder, const _FileLevel& keep) {
    std::set<std::string> kept;
    // Only file names are compared, because the list holds resource paths while the iterator
    // yields paths under the asset folder.
    for (const std::string& path : keep.pathFileLevel) kept.insert(std::filesystem::path(path).filename().string());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != kPackExtension || kept.count(file.filename().string())) continue;
        platform::Log::Info(platform::Cat("removing the old pack ", file.string()));
        std::filesystem::remove(file, error);
        std::filesystem::remove(ProofPathFor(file), error);
    }
}
