/*
 * Runs the content commands: generating packs, dumping one as JSON, and checking packs given as
 * paths or through a list. Both checks follow one route: read each pack, hand it to CheckPack with
 * its proof, and let Finish print the result. Files that cannot be read gather in readFailures_
 * while the checker keeps the problems it finds, and Finish adds the two together for the exit
 * code.
 */
#include "tools/content/_ContentTool.h"

#include <algorithm>
#include <chrono>

#include "board/_FileLevel.h"
#include "board/_KeySaveLevelDataJson.h"
#include "board/_LevelPackJson.h"
#include "board/_LevelPackReader.h"
#include "platform/save/AtomicFile.h"
#include "tools/content/_ContentFiles.h"
#include "tools/content/_ContentGenerator.h"
#include "tools/content/_PackSummary.h"

namespace {
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int _ContentTool::Generate(std::uint64_t seed, int packCount, const std::filesystem::path& assetDir) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<_GeneratedPack> packs;
    // An exception from the generator ends here as a message and exit code 1, before anything is
    // written to disk.
    try {
        packs = _ContentGenerator(seed, packCount).Generate();
    } catch (const std::exception& e) {
        out_ << "generation failed: " << e.what() << '\n';
        return 1;
    }
    // Measured before the files are written, so the reported time covers generation only.
    const double generated = SecondsSince(start);
    if (!_ContentFiles::Write(packs, assetDir, _KeySaveLevelDataJson::Current(), seed)) {
        out_ << "writing the packs under " << assetDir.string() << " failed\n";
        return 1;
    }
    // The same function names the files inside Write, so the paths printed here match those on
    // disk.
    const _FileLevel list = _ContentFiles::ListFor(packs);
    for (std::size_t p = 0; p < packs.size(); ++p)
        out_ << list.pathFileLevel[p] << ": " << _PackSummary::Describe(packs[p].levels) << '\n';
    out_ << "generated " << packs.size() << " packs from seed " << seed << " in " << generated << " s\n";
    return 0;
}

// A pack that cannot be read gives exit code 1 and no JSON.
int _ContentTool::Dump(const std::filesystem::path& packFile, int indent) {
    const std::optional<_ListDataLevel> pack = _LevelPackReader::ReadFile(packFile);
    if (!pack) return 1;
    out_ << _LevelPackJson::Write(*pack, indent) << '\n';
    return 0;
}

// Folders are first expanded into their pack files, then everything is checked in one pass with a
// single checker, so the totals cover all the paths together. Files keep the order of the
// arguments.
int _ContentTool::CheckPaths(const std::vector<std::filesystem::path>& paths) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : paths) {
        std::error_code error;
        // A path that does not exist is not a directory either, so it is kept as a file and
        // reported when reading it fails.
        if (!std::filesystem::is_directory(path, error)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::filesystem::path> inFolder;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            if (entry.path().extension() == _ContentFiles::kPackExtension) inFolder.push_back(entry.path());
        // An empty folder counts as a failure; otherwise a wrong folder name would end in "no
        // problems" with 0 levels checked.
        if (inFolder.empty()) readFailures_.push_back(path.string() + ": holds no pack");
        // Directory order is unspecified, so sorting keeps the report the same from run to run.
        // The order is by text: level1000_1099 comes before level200_299.
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    const _LevelSolver solver;
    _PackChecker checker(solver);
    for (const std::filesystem::path& file : files) {
        const std::optional<_ListDataLevel> pack = _LevelPackReader::ReadFile(file);
        if (!pack) {
            // One bad file does not stop the run; the rest are still checked and the exit code
            // becomes 1.
            readFailures_.push_back(file.string() + ": cannot be read as a valid pack");
            continue;
        }
        CheckPack(checker, file.string(), *pack, file);
    }
    return Finish(checker, SecondsSince(start));
}

// Packs are reported under their listed resource path, while the proof is looked up beside the
// real file under resourcesRoot. A list that cannot be loaded returns 1 at once, without a
// summary.
int _ContentTool::CheckList(const std::filesystem::path& listFile, const std::filesystem::path& resourcesRoot) {
    const auto start = std::chrono::steady_clock::now();
    const std::optional<_FileLevel> list = _FileLevel::Load(listFile);
    if (!list) return 1;
    const platform::Resources resources(resourcesRoot);
    const _LevelSolver solver;
    _PackChecker checker(solver);
    for (int p = 0; p < list->PackCount(); ++p) {
        const std::optional<_ListDataLevel> pack = _LevelPackReader::ReadListed(*list, p, resources);
        if (!pack) {
            readFailures_.push_back(list->pathFileLevel[p] + ": cannot be read as the listed pack");
            continue;
        }
        CheckPack(checker, list->pathFileLevel[p], *pack, resourcesRoot / list->pathFileLevel[p]);
    }
    return Finish(checker, SecondsSince(start));
}

void _ContentTool::CheckPack(_PackChecker& checker, const std::string& name, const _ListDataLevel& pack,
                             const std::filesystem::path& packFile) {
    const std::optional<_LevelProofFile::Proofs> proofs = ReadProof(packFile);
    // The checker gets a null pointer when there are no proofs. Otherwise the pointer refers to
    // the local above and must not be kept after this method returns.
    checker.Check(name, pack, proofs ? &*proofs : nullptr);
    out_ << name << ": " << _PackSummary::Describe(pack) << (proofs ? ", with proof" : "") << '\n';
}

// A missing proof file is allowed and returns nullopt quietly. One that exists but cannot be read
// or parsed also returns nullopt, yet is recorded as a failure, so the pack is still checked and
// the run still fails.
std::optional<_LevelProofFile::Proofs> _ContentTool::ReadProof(const std::filesystem::path& packFile) {
    const std::filesystem::path proofFile = _ContentFiles::ProofPathFor(packFile);
    std::error_code error;
    if (!std::filesystem::exists(proofFile, error)) return std::nullopt;
    const std::optional<std::string> text = platform::AtomicFile::ReadWhole(proofFile);
    // This text stands when the file cannot be read at all, as Parse is then never called.
    std::string problem = "cannot be read";
    std::optional<_LevelProofFile::Proofs> proofs = text ? _LevelProofFile::Parse(*text, problem) : std::nullopt;
    if (!proofs) readFailures_.push_back(proofFile.string() + ": " + problem);
    return proofs;
}

// Prints the read failures before the checker's problems, whatever order they arose in, and
// returns 0 only when both lists are empty.
int _ContentTool::Finish(const _PackChecker& checker, double seconds) {
    for (const std::string& failure : readFailures_) out_ << failure << '\n';
    for (const std::string& problem : checker.problems()) out_ << problem << '\n';
    const std::size_t problems = readFailures_.size() + checker.problems().size();
    out_ << "checked " << checker.levelsChecked() << " levels in " << seconds << " s: ";
    if (problems == 0) {
        out_ << "no problems\n";
        return 0;
    }
    out_ << problems << " problems\n";
    return 1;
}
