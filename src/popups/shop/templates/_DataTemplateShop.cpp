/*
 * Loads the layout data of the shop's templates, corrects column counts that no grid could use,
 * and picks the list data of a page.
 */
#include "popups/shop/templates/_DataTemplateShop.h"

#include "board/templates/_DesignerDataFile.h"
#include "platform/engine/AssetRoot.h"

const _DataListShop& _DataTemplateShop::List(_TypeTabButtonShop kind) const {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return listBall;
        case _TypeTabButtonShop::Tube: return listTube;
        case _TypeTabButtonShop::Theme: break;
    }
    return listTheme;
}

_DataTemplateShop _DataTemplateShop::Load(const std::filesystem::path& file) {
    _DataTemplateShop data;
    // Returns a new object instead of data, so nothing a failed read may already have written gets
    // out.
    if (!_DesignerDataFile::Read(file, data)) return _DataTemplateShop{};
    for (_DataListShop* list : {&data.listBall, &data.listTube, &data.listTheme}) {
        // Only the column count is replaced; the list's other values stay as read.
        if (list->numColumn >= 1) continue;
        _DesignerDataFile::LogMemberFallback(file, "numColumn", "at least 1");
        list->numColumn = 1;
    }
    return data;
}

std::filesystem::path _DataTemplateShop::AssetPath() {
    return platform::AssetRoot::DataFile("TemplateShop.json");
}
