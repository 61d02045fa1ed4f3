// libFuzzer program for the designer data readers: the first byte picks one of the game's data
// files, the rest is its content. Every reader must give a record (its defaults where the file
// is wrong), never a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>

#include "FuzzFolder.h"
#include "board/_BallSettingsParam.h"
#include "board/_FileLevel.h"
#include "board/_TubeSettingsParam.h"
#include "board/templates/_DataTemplateBall.h"
#include "board/templates/_DataTemplateTube.h"
#include "data/_DataConfigRandomBackGround.h"
#include "data/_DataConfigRandomBall.h"
#include "data/_DataConfigRandomGift.h"
#include "data/_DataConfigRandomGiftCoinReceived.h"
#include "data/_DataConfigRandomTube.h"
#include "data/_DataInitGame.h"
#include "data/_DataPopupCompleteLevel.h"
#include "data/_DataPopupRate.h"
#include "data/_ThemeBackGround.h"
#include "data/_ThemeTube.h"

namespace {
using Reader = void (*)(const std::filesystem::path&);

template <class Record>
void Read(const std::filesystem::path& file) {
    (void)Record::Load(file);
}

constexpr Reader kReaders[] = {
    Read<_DataInitGame>,
    Read<_DataConfigRandomGift>,
    Read<_DataConfigRandomGiftCoinReceived>,
    Read<_DataConfigRandomBall>,
    Read<_DataConfigRandomTube>,
    Read<_DataConfigRandomBackGround>,
    Read<_DataPopupRate>,
    Read<_DataPopupCompleteLevel>,
    Read<_ThemeTube>,
    Read<_ThemeBackGround>,
    Read<_BallSettingsParam>,
    Read<_TubeSettingsParam>,
    Read<_FileLevel>,
    Read<_DataTemplateBall>,
    Read<_DataTemplateTube>,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::filesystem::path file = FuzzFolder::Fresh() / "Data.json";
    FuzzFolder::Write(file, data + 1, size - 1);
    kReaders[data[0] % std::size(kReaders)](file);
    return 0;
}
