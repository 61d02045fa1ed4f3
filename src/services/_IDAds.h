#pragma once
#include <string>

// Designer asset: the ad-unit identifiers of one ad source.
struct _IDAds {
    std::string IdApp;  // the application at the ad network; not read by the game
    std::string IdBanner;
    std::string IdInter;
    std::string IdVideo;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("IdApp", IdApp);
        v.Field("IdBanner", IdBanner);
        v.Field("IdInter", IdInter);
        v.Field("IdVideo", IdVideo);
    }
};
