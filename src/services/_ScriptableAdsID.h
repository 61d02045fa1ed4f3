#pragma once
#include <filesystem>

#include "platform/di/AssetInstaller.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "services/_IDAds.h"

// Designer asset holding the ads settings; it binds them for the ads facade unless an earlier
// installer already bound a settings record.
class _ScriptableAdsID : public platform::AssetInstaller {
public:
    struct IdAds {
        // Test mode: both ad sources use the ad network's test identifiers, and the engine log is on.
        bool isTestAds = true;
        _IDAds idAdmob1;
        _IDAds idAdmob2;
        // The player's consent for the mediated second ad network.
        bool isMediationConsent = true;

        template <class Visitor>
        void Fields(Visitor& v) {
            v.Field("isTestAds", isTestAds);
            v.Field("idAdmob1", idAdmob1);
            v.Field("idAdmob2", idAdmob2);
            v.Field("isMediationConsent", isMediationConsent);
        }
    };

    IdAds _idAdsSettings;

    void InstallBindings() override { BindInstanceIfUnbound(_idAdsSettings); }

    // Problems are logged and keep the defaults (test mode, no identifiers).
    void Load(const std::filesystem::path& file) { platform::JsonAssetFile::Read(file, _idAdsSettings); }

    // assets/data/ScriptableAdsID.json
    static std::filesystem::path AssetPath() {
        return platform::AssetRoot::DataFile("ScriptableAdsID.json");
    }
};
